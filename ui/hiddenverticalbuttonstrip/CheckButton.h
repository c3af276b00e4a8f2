/*
 * Declares a two-state strip button whose state can change by click or from code, with a callback
 * for clicks.
 */
#pragma once

#include "ui/hiddenverticalbuttonstrip/Button.h"

#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

// A strip button that toggles (music, sounds): each click flips its state and its sprite.
class CheckButton final : public Button {
public:
    using CheckedEvent = std::function<void(CheckButton&, bool isChecked)>;

    // The image and button are plain pointers that this class does not delete, while the sprites
    // are shared. A null uiButton is looked up on the button's own object in onStart(), and a null
    // uiImage means no sprite is drawn.
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        std::shared_ptr<const Engine::Sprite> uiUncheckedSprite;
        std::shared_ptr<const Engine::Sprite> uiCheckedSprite;
        Engine::UI::Button* uiButton = nullptr;
        bool isNeedToCloseStrip = true;
    };

    explicit CheckButton(Parts parts, Settings settings = {});

    void onStart() override;
    bool getIsChecked() const { return isChecked_; }
    void setIsChecked(bool isChecked);
    void setCheckedEvent(CheckedEvent callback) { checkedEvent_ = std::move(callback); }

private:
    void applySprite();

    bool isChecked_ = false;
    Parts parts_;
    CheckedEvent checkedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip
