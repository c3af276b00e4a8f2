#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// The badge with the number of hints in stock.
class HintCount final : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Text* uiText = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteEnabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteDisabledBackground;
    };

    // The badge on the top right corner of a hint button of the given side.
    static Engine::Template stockTemplate(float buttonSide);

    explicit HintCount(Parts parts) : parts_(std::move(parts)) {}

    // Fits the number to the height of its text box.
    void layOut();
    void setCount(int count);
    void enable();
    void disable();
    bool getIsEnabled() const { return isEnabled_; }

private:
    Parts parts_;
    bool isEnabled_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
