#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine::UI {

// Triangles in a rectangle's local space, drawn through its canvas renderer (the letter
// ring's bands). Indices come in threes.
class Mesh {
public:
    void setVertices(const std::vector<Vector3>& vertices) { vertices_ = vertices; }
    void setTriangles(const std::vector<int>& triangles) { triangles_ = triangles; }
    const std::vector<Vector3>& getVertices() const { return vertices_; }
    const std::vector<int>& getTriangles() const { return triangles_; }
    void clear() {
        vertices_.clear();
        triangles_.clear();
    }
    bool isEmpty() const { return vertices_.empty() || triangles_.empty(); }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

} // namespace Engine::UI
