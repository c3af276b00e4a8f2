#pragma once

#include "engine/core/Math.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "ui/anim/Base.h"

#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {
class ImageColorChanger;
class TextColorChanger;
} // namespace Korvalin::Lumetria::Game::UI

namespace Korvalin::Lumetria::Game::Interfaces::Game {
class ILettersSelection;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// One letter of the ring: a circle with its letter, selected by a drag across it or a tap.
// It answers the pointer only within its hit radius, in reference units from its centre.
class Letter : public Anim::Base,
               public Engine::UI::PointerDownHandler,
               public Engine::UI::PointerClickHandler,
               public Engine::UI::BeginDragHandler,
               public Engine::UI::DragHandler,
               public Engine::UI::EndDragHandler {
public:
    static constexpr float colorTime = 0.1f;
    static constexpr float radiusFactor = 0.19f;
    // How far below the circle's middle a capital with a mark above it (Й, Ё) stands, in parts
    // of the font size, so the mark stays inside the circle.
    static constexpr float markedCapitalDrop = 0.15f;
    static bool isMarkedCapital(const std::string& letter);

    Letter(Engine::UI::Image* uiImage = nullptr, Engine::UI::Text* uiText = nullptr,
           TextColorChanger* uiTextColorChanger = nullptr, ImageColorChanger* uiImageColorChanger = nullptr,
           Settings settings = {});

    void onCreate() override;

    void setLetter(const std::string& letter);
    const std::string& getLetter() const { return letter_; }
    void setLettersSelectionInterface(Interfaces::Game::ILettersSelection* selection) { lettersSelectionInterface_ = selection; }

    // Colour tweens of the states.
    void toNormal();
    void toSelected();
    void toJustOpened();
    void toAlreadyOpen();
    void toNotFound();

    bool getIsPreSelected() const { return isPreSelected_; }
    void setIsPreSelected(bool isPreSelected) { isPreSelected_ = isPreSelected; }
    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool isSelected) { isSelected_ = isSelected; }
    bool getIsLockedInput() const { return isLockedInput_; }
    void setIsLockedInput(bool isLocked) { isLockedInput_ = isLocked; }
    bool getIsShuffleActive() const { return isShuffleActive_; }
    void setIsShuffleActive(bool isActive) { isShuffleActive_ = isActive; }
    Engine::Vector2 getSavedPos() const { return savedPos_; }
    void setSavedPos(Engine::Vector2 pos) { savedPos_ = pos; }
    bool getIsPointerDragging() const { return isPointerDragging_; }
    float getRadius() const { return radius_; }
    Engine::UI::Image* getUIImage() const { return uiImage_; }
    Engine::UI::Text* getUIText() const { return uiText_; }

    // A demonstrated selection of the level tutorials.
    void tutorialBegin();
    void tutorialAdd();

    void onPointerDown(const Engine::UI::PointerEvent& event) override;
    void onPointerClick(const Engine::UI::PointerEvent& event) override;
    bool onBeginDrag(const Engine::UI::PointerEvent& event) override;
    void onDrag(const Engine::UI::PointerEvent& event) override;
    void onEndDrag(const Engine::UI::PointerEvent& event) override;

    // The point in screen pixels is within the hit radius.
    bool checkHit(Engine::Vector2 screen) const;

private:
    bool isIgnoringInput() const { return isLockedInput_ || isShuffleActive_; }
    void tweenTo(Engine::Color text, Engine::Color area);
    // The letter whose circle the event's current target is, within its hit radius.
    static Letter* findUnderPointer(const Engine::UI::PointerEvent& event);

    Engine::UI::Image* uiImage_;
    Engine::UI::Text* uiText_;
    float radius_ = 0.0f;
    TextColorChanger* uiTextColorChanger_;
    ImageColorChanger* uiImageColorChanger_;
    Interfaces::Game::ILettersSelection* lettersSelectionInterface_ = nullptr;
    std::string letter_;
    bool isPreSelected_ = false;
    bool isSelected_ = false;
    bool isLockedInput_ = false;
    bool isShuffleActive_ = false;
    Engine::Vector2 savedPos_;
    bool isPointerDragging_ = false;
    bool isPointerWorking_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
