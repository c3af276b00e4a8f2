#pragma once

#include "engine/core/Component.h"

namespace Korvalin::Lumetria::Game::Interfaces::Game {
class ILettersContainerToLetters;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// The ring's letters' parent: turns once clockwise about the ring's centre for a shuffle.
class LettersContainer : public Engine::Component {
public:
    explicit LettersContainer(float rotationSpeed = 1080.0f) : rotationSpeed_(rotationSpeed) {}

    void onUpdate(float deltaTime) override;

    // One full turn clockwise from 0.
    void startRotation();
    bool getIsRotating() const { return isRotating_; }
    float getRotationAngle() const { return rotationAngle_; }
    float getRotationSpeed() const { return rotationSpeed_; }
    void setLettersInterface(Interfaces::Game::ILettersContainerToLetters* letters) { lettersInterface_ = letters; }

private:
    void setRotation(float angle);

    Interfaces::Game::ILettersContainerToLetters* lettersInterface_ = nullptr;
    bool isRotating_ = false;
    float rotationSpeed_;
    float rotationAngle_ = 0.0f;
    float requiredRotationAngle_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
