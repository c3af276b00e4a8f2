/*
 * Copies mesh geometry into the renderer's own mesh and registers the renderer in its rectangle's
 * parts, where the draw list looks it up.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void CanvasRenderer::setMesh(const Mesh& mesh) {
    mesh_.setVertices(mesh.getVertices());
    mesh_.setTriangles(mesh.getTriangles());
}

void CanvasRenderer::onAwake() { rectTransform()->parts().renderer = this; }

void CanvasRenderer::onRemove() {
    if (rectTransform()->parts().renderer == this) rectTransform()->parts().renderer = nullptr;
}

} // namespace Engine::UI
