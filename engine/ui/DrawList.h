#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class CanvasRenderer;
class Graphic;
class RectTransform;

// What the window draws this frame, back to front: every active element with a graphic or a
// mesh, with its map to screen pixels (origin lower-left, y upwards: the window flips y), the
// alpha of its renderer times its groups' alphas, its renderer's tint, and the screen-space
// clip of the masks above it. The graphic's own colour (and a text's glyph colours) still
// multiply with tint and alpha. An element whose alphas (groups, renderer, tint, colour)
// multiply to 0 shows nothing and is left out.
struct DrawItem {
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    const CanvasRenderer* renderer = nullptr;
    Matrix2D toScreen{};
    float alpha = 1.0f;
    Color tint = Color::white();
    bool isClipped = false;
    Rect clip{};
};

class DrawList {
public:
    // Rebuilds the list from the world's canvases; the storage is reused, so a steady frame
    // allocates nothing.
    void build(const World& world);
    const std::vector<DrawItem>& getItems() const { return items_; }

private:
    std::vector<DrawItem> items_;
};

} // namespace Engine::UI
