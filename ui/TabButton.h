#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {

// One half of a window's two-way choice: a tab or a toggle with its chosen look, its other
// look and a caption. Its kinds differ in what the chosen one does with a tap (the rating's
// period tabs and the dictionary's tabs take none, the rating's scale buttons count it).
class TabButton : public Engine::Component {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageActive = nullptr;
        Engine::UI::Image* uiImageInactive = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    // The click and the caption's largest font size (textMaxHeight / 0.72).
    void init(float textMaxHeight);
    void setText(const std::string& text);
    void setMaxFontSize(float size);
    bool getIsActive() const { return isActive_; }
    const Parts& getParts() const { return parts_; }

    // Both captions at one size, the largest at which each fits its box: two halves of one
    // choice read alike, whatever their lengths.
    static void matchCaptionSizes(TabButton& left, TabButton& right);

protected:
    explicit TabButton(Parts parts) : parts_(parts) {}

    // The button's taps reach onClicked from now on; once, however often it is called.
    void listenToButton();
    void setClickHandler(ClickEvent handler) { clickEvent_ = std::move(handler); }
    // Runs the click handler, when one is set.
    virtual void onClicked();
    // The chosen look or the other one.
    void showLook(bool isActive);

    Parts parts_;

private:
    ClickEvent clickEvent_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
    bool isActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI
