#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Mesh.h"
#include "ui/anim/Screen.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Material;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class Letter;

// The orange bands between the selected letters and from the last one to the finger, all in
// one mesh of quads in the ring's space.
class LettersLines : public Anim::Screen {
public:
    static constexpr Engine::Color color{0.898f, 0.5843f, 0.1725f, 1.0f};
    static constexpr float widthFactor = 0.0615f;

    explicit LettersLines(std::shared_ptr<Engine::UI::Material> materialForMesh = nullptr, Settings settings = {});

    // For a ring of this diameter: the band width follows it.
    void init(float diameter);
    void begin(Letter& letter);
    void add(Letter& letter);
    void startPointer(Engine::Vector2 pos);
    void updatePointer(Engine::Vector2 pos);
    void endPointer();
    void cancelLast();
    void clear();

    float getHalfWidth() const { return halfWidth_; }
    bool getIsPointerStarting() const { return isPointerStarting_; }
    const std::vector<Letter*>& getUILetters() const { return uiLetters_; }
    const std::vector<Engine::Vector3>& getVertices() const { return vertices_; }
    const std::vector<int>& getTriangles() const { return triangles_; }

private:
    void appendBand(Engine::Vector2 a, Engine::Vector2 b);
    void writeBand(std::size_t first, Engine::Vector2 a, Engine::Vector2 b);
    void removeLastBand();
    void applyMesh();
    void resetRenderer();

    std::shared_ptr<Engine::UI::Material> materialForMesh_;
    std::vector<Letter*> uiLetters_;
    std::vector<Engine::Vector3> vertices_;
    std::vector<int> triangles_;
    float halfWidth_ = 0.0f;
    Engine::UI::Mesh mesh_;
    bool isPointerStarting_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
