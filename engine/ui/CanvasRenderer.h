#pragma once

#include "engine/ui/Behaviour.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"

#include <memory>

namespace Engine::UI {

// What the window draws for one element: a renderer alpha and tint that multiply the
// element's graphic (separate from a group's alpha and from the colour's own alpha), and an
// optional mesh with its material, drawn in the rectangle's local space.
class CanvasRenderer final : public Behaviour {
public:
    float getAlpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }

    const std::shared_ptr<Material>& getMaterial() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Copies the mesh's geometry; a later change of the mesh shows after another setMesh.
    void setMesh(const Mesh& mesh);
    const Mesh& getMesh() const { return mesh_; }
    bool hasMesh() const { return !mesh_.isEmpty(); }
    // Removes the geometry; alpha, tint and material stay.
    void clear() { mesh_.clear(); }

protected:
    void onAwake() override;
    void onRemove() override;

private:
    float alpha_ = 1.0f;
    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    Mesh mesh_;
};

} // namespace Engine::UI
