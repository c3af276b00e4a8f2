#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class ButtonBackground;
class PromoButton;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu

namespace Korvalin::Lumetria::Game::SceneControllers {

// The menu's round buttons: a face with a picture that says what the button does and, under
// it, a plate with a line of text (a countdown, a count). The daily-word and tournament
// buttons are built on it, and so are the backgrounds and promo buttons.
class MainMenuSceneButtons final {
public:
    static constexpr float faceSide = 180.0f;
    static constexpr float iconSide = 118.0f;
    static constexpr Engine::Vector2 plateSize{240.0f, 66.0f};

    struct RoundButton {
        std::shared_ptr<Engine::Object> object;
        // None for an element that takes its taps itself.
        Engine::UI::Button* button = nullptr;
        Engine::UI::RectTransform* iconPlace = nullptr;
        // None without a plate.
        Engine::UI::Text* text = nullptr;
    };

    // At anchor of the canvas; the picture goes under iconPlace. The caller adds the element.
    static RoundButton buildRoundButton(const std::shared_ptr<Engine::Object>& canvas, const std::string& name, Engine::Vector2 anchor,
                                        bool isPlate, bool isButton = true);
    // A picture filling the icon place.
    static Engine::UI::Image& addIcon(const RoundButton& button, const std::string& name, const char* sprite);

    // The backgrounds button: its picture and the "done/needed" plate.
    static UI::MainMenu::ButtonBackground& buildButtonBackground(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor);
    // A promo button whose picture takes taps too.
    static UI::MainMenu::PromoButton& buildPromoButton(const std::shared_ptr<Engine::Object>& canvas, const std::string& name,
                                                       Engine::Vector2 anchor);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
