#pragma once

#include <string>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Shop {

// The row of a bundle or watch-ad tile that shows what it gives: the amount and its picture,
// centred together in their area. The text and the picture are pinned to the area's left edge;
// the layout moves them.
struct ItemContent {
    // Of the reference width.
    static constexpr float gapShare = 0.0139f;
    // The part of the picture's width that counts: the coin is drawn inside a margin.
    static constexpr float imageWidthShare = 0.59574467f;

    Engine::UI::RectTransform* uiRectTransformContent = nullptr;
    Engine::UI::Text* uiTextContent = nullptr;
    Engine::UI::Image* uiImageContent = nullptr;

    void setText(const std::string& text) const;
    // The text as tall as its area (its font the height / 0.72), the picture square, both centred.
    void layOut() const;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
