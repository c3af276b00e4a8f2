#pragma once

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI {

// A plate that grows with the text inset in it (the text's rectangle stretched inside the
// plate, its insets the plate's padding): "Time is up" on a pill made for "23:59:59".
class TextPlate final {
public:
    TextPlate() = delete;

    // Widens or narrows the text's parent rectangle until the text shows whole at the size its
    // line fills, never below minWidth.
    static void fit(Engine::UI::Text& text, float minWidth);
    // The plate width that text needs.
    static float widthFor(const Engine::UI::Text& text);
};

} // namespace Korvalin::Lumetria::Game::UI
