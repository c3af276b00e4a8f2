/*
 * Builds, combines and inverts the affine maps that place rectangles, with depth carried along
 * separately from x and y.
 */
#include "engine/ui/Matrix2D.h"

#include <cmath>
#include <numbers>

namespace Engine::UI {

Matrix2D Matrix2D::trs(Vector3 translation, float rotationDegrees, Vector3 scale) {
    float cosA = 1.0f;
    float sinA = 0.0f;
    if (rotationDegrees != 0.0f) {
        double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
        cosA = static_cast<float>(std::cos(radians));
        sinA = static_cast<float>(std::sin(radians));
    }
    Matrix2D m;
    // (a, b) is where the x axis lands and (c, d) the y axis: 90 degrees with scale (2, 3) sends x
    // to (0, 2) and y to (-3, 0).
    m.a = cosA * scale.x;
    m.b = sinA * scale.x;
    m.c = -sinA * scale.y;
    m.d = cosA * scale.y;
    m.tx = translation.x;
    m.ty = translation.y;
    m.sz = scale.z;
    m.tz = translation.z;
    return m;
}

// The right operand is applied first, so a parent's matrix goes on the left of its child's.
Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    Matrix2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.sz = sz * o.sz;
    m.tz = sz * o.tz + tz;
    return m;
}

bool Matrix2D::inverse(Matrix2D& out) const {
    float det = a * d - b * c;
    // Also refuses NaN, infinity and near-zero areas: a uniform scale of 1e-7 has a determinant of
    // 1e-14.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    Matrix2D m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Undoes the translation through the already inverted axes, so m.a to m.d must be set first.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    // A flat depth scale keeps depth 0 rather than failing the whole conversion.
    m.sz = sz != 0.0f ? 1.0f / sz : 0.0f;
    m.tz = sz != 0.0f ? -tz / sz : 0.0f;
    out = m;
    return true;
}

} // namespace Engine::UI
