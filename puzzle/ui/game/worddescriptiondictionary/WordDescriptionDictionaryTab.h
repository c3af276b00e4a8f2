#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

// One of the dictionary's two tabs. The active tab shows its active image and takes no taps;
// the inactive one shows its other image and reports a tap through its click event.
class WordDescriptionDictionaryTab final : public Engine::Component {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageActive = nullptr;
        Engine::UI::Image* uiImageInactive = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    explicit WordDescriptionDictionaryTab(Parts parts) : parts_(parts) {}

    void onStart() override;

    void setText(const std::string& text);
    void setMaxFontSize(float size);
    void setClickEvent(ClickEvent callback) { clickEvent_ = std::move(callback); }
    void setIsActive(bool isActive);
    bool getIsActive() const { return isActive_; }
    void onClicked();

private:
    Parts parts_;
    ClickEvent clickEvent_;
    bool isActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
