#pragma once

#include "engine/core/Math.h"

namespace Engine::UI {

// The placement of a rectangle on the canvas: a 2D affine map (rotation about the screen's
// normal, scale, translation) plus the depth's own scale and offset, which never mixes with x
// and y because rectangles only rotate about z.
struct Matrix2D {
    // x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;
    float sz = 1.0f;
    float tz = 0.0f;

    // Translate, then rotate by degrees counterclockwise, then scale (applied right to left).
    static Matrix2D trs(Vector3 translation, float rotationDegrees, Vector3 scale);

    Matrix2D operator*(const Matrix2D& o) const;
    Vector3 apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // False when the map squashes the plane (a scale of 0), and out is left as it was.
    bool inverse(Matrix2D& out) const;
};

} // namespace Engine::UI
