#pragma once

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SettingsOverride.h"

#include <memory>
#include <string>

namespace TestSupport {

// A headless host with a screen of the given size and one canvas "Canvas" laid out 1080 units
// wide and at least 1920 high; the settings come back as they were when the scene goes.
class UiScene {
public:
    explicit UiScene(int screenWidth = 1080, int screenHeight = 1920)
        : screen_([&](Engine::Settings& settings) {
              settings.screenWidth = screenWidth;
              settings.screenHeight = screenHeight;
              settings.layoutWidth = 1080.0f;
              settings.layoutMinHeight = 1920.0f;
          }) {
        host_ = std::make_unique<Engine::Host>();
        canvasObject_ = Engine::UI::Canvas::create("Canvas");
        driver_ = std::make_unique<Engine::UI::Driver>(*host_);
    }
    ~UiScene() {
        driver_.reset();
        host_.reset();
    }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    Engine::Host& host() { return *host_; }
    Engine::UI::Driver& driver() { return *driver_; }
    const std::shared_ptr<Engine::Object>& canvasObject() const { return canvasObject_; }
    Engine::UI::Canvas& canvas() const { return *canvasObject_->getComponent<Engine::UI::Canvas>(); }
    Engine::UI::RectTransform& canvasRect() const { return *Engine::UI::RectTransform::of(canvasObject_); }

    // An element under parent (the canvas when null) with anchors, anchored position and size delta.
    static Engine::UI::RectTransform& element(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                                              Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                              Engine::Vector2 position, Engine::Vector2 sizeDelta) {
        auto object = Engine::UI::RectTransform::createObject(name, parent);
        auto& rect = *Engine::UI::RectTransform::of(object);
        rect.setAnchors(anchorMin, anchorMax);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(sizeDelta);
        return rect;
    }
    Engine::UI::RectTransform& element(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                                       const std::shared_ptr<Engine::Object>& parent = nullptr) {
        return element(name, parent ? parent : canvasObject_, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    // The same with an image, so the pointer can hit it.
    Engine::UI::RectTransform& target(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                                      const std::shared_ptr<Engine::Object>& parent = nullptr) {
        auto& rect = element(name, position, size, parent);
        rect.getObject()->addComponent<Engine::UI::Image>();
        return rect;
    }

    void step(int frames = 1) { driver_->step(frames); }

private:
    SettingsOverride screen_;
    std::unique_ptr<Engine::Host> host_;
    std::shared_ptr<Engine::Object> canvasObject_;
    std::unique_ptr<Engine::UI::Driver> driver_;
};

} // namespace TestSupport
