/*
 * Keeps the chain of selected letters and a mesh with one quad for each joined pair, plus a last
 * quad that follows the pointer. A quad takes four vertices and six indices at the ends of the two
 * arrays, so undoing a link is a cut from the end. The pointer's quad is found by that position
 * alone, so endPointer has to come before add or cancelLast, and startPointer again after them.
 * Until init has set the half width, the bands have no thickness.
 */
#include "puzzle/ui/game/ring/LettersLines.h"

#include "engine/ui/CanvasRenderer.h"
#include "puzzle/ui/game/ring/Letter.h"

#include <cmath>

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::Vector2;

LettersLines::LettersLines(std::shared_ptr<Engine::UI::Material> materialForMesh, Settings settings)
    : Screen(std::move(settings)), materialForMesh_(std::move(materialForMesh)) {}

void LettersLines::resetRenderer() {
    if (auto* renderer = getCanvasRenderer()) {
        renderer->clear();
        renderer->setAlpha(1.0f);
        renderer->setColor(color);
        renderer->setMaterial(materialForMesh_);
    }
}

void LettersLines::init(float diameter) {
    uiLetters_.clear();
    vertices_.clear();
    triangles_.clear();
    isPointerStarting_ = false;
    halfWidth_ = diameter * widthFactor * 0.5f;
    resetRenderer();
}

// The corners are the two ends moved sideways by the half width. From (0, 0) to (10, 0) with a
// half width of 2 they are (0, 2), (10, 2), (10, -2) and (0, -2). The four slots from first on
// must already exist.
void LettersLines::writeBand(std::size_t first, Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float length = d.magnitude();
    // Ends that coincide have no direction; a fixed one avoids dividing by zero.
    d = length > 0.0f ? d * (1.0f / length) : Vector2{0.0f, 1.0f};
    Vector2 left{-d.y * halfWidth_, d.x * halfWidth_};
    Vector2 right{d.y * halfWidth_, -d.x * halfWidth_};
    vertices_[first] = Engine::Vector3(a + left);
    vertices_[first + 1] = Engine::Vector3(b + left);
    vertices_[first + 2] = Engine::Vector3(b + right);
    vertices_[first + 3] = Engine::Vector3(a + right);
}

void LettersLines::appendBand(Vector2 a, Vector2 b) {
    std::size_t first = vertices_.size();
    vertices_.resize(first + 4);
    writeBand(first, a, b);
    int k = static_cast<int>(first);
    // Two triangles share the diagonal from k to k + 2. The second band starts at k = 4 and gets
    // 4, 5, 6, 6, 7, 4.
    triangles_.insert(triangles_.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
}

void LettersLines::removeLastBand() {
    if (vertices_.size() >= 4) vertices_.resize(vertices_.size() - 4);
    if (triangles_.size() >= 6) triangles_.resize(triangles_.size() - 6);
}

void LettersLines::applyMesh() {
    mesh_.setVertices(vertices_);
    mesh_.setTriangles(triangles_);
    if (auto* renderer = getCanvasRenderer()) renderer->setMesh(mesh_);
}

void LettersLines::begin(Letter& letter) { uiLetters_.push_back(&letter); }

void LettersLines::add(Letter& letter) {
    Letter* previous = uiLetters_.empty() ? nullptr : uiLetters_.back();
    uiLetters_.push_back(&letter);
    if (previous) appendBand(previous->getPos(), letter.getPos());
    applyMesh();
}

void LettersLines::startPointer(Vector2 pos) {
    if (uiLetters_.empty()) return;
    isPointerStarting_ = true;
    appendBand(uiLetters_.back()->getPos(), pos);
    applyMesh();
}

void LettersLines::updatePointer(Vector2 pos) {
    if (!isPointerStarting_ || uiLetters_.empty() || vertices_.size() < 4) return;
    writeBand(vertices_.size() - 4, uiLetters_.back()->getPos(), pos);
    applyMesh();
}

void LettersLines::endPointer() {
    if (!isPointerStarting_) return;
    isPointerStarting_ = false;
    removeLastBand();
    applyMesh();
}

void LettersLines::cancelLast() {
    // A single letter has no band to an earlier one, so the mesh needs no change.
    if (uiLetters_.size() <= 1) {
        uiLetters_.clear();
        return;
    }
    uiLetters_.pop_back();
    removeLastBand();
    applyMesh();
}

void LettersLines::clear() {
    uiLetters_.clear();
    vertices_.clear();
    triangles_.clear();
    isPointerStarting_ = false;
    resetRenderer();
}

} // namespace Korvalin::Lumetria::Game::UI::Game
