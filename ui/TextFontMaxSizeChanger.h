#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI {

// Lets the text on its own object grow its automatic font size up to the screen height, so
// a tall screen is not held to a size chosen for a small one.
class TextFontMaxSizeChanger final : public Engine::Component {
public:
    void onCreate() override;

private:
    Engine::UI::Text* uiText_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI
