/*
 * Turns the object's rectangle through one full clockwise turn, a step per frame, and tells the
 * letters interface when the turn is over.
 */
#include "puzzle/ui/game/ring/LettersContainer.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/ILettersContainerToLetters.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void LettersContainer::startRotation() {
    rotationAngle_ = 0.0f;
    requiredRotationAngle_ = -360.0f;
    isRotating_ = true;
}

void LettersContainer::setRotation(float angle) {
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setLocalRotation(angle);
}

void LettersContainer::onUpdate(float deltaTime) {
    if (!isRotating_) return;
    float angle = rotationAngle_ - deltaTime * rotationSpeed_;
    // The completion test sees the angle before it is brought back into range.
    bool isDone = angle <= requiredRotationAngle_;
    // At 1080 degrees a second, a frame of 0.1 s takes -324 to -432; that already counts as done,
    // though the wrap makes it -72.
    if (angle < -360.0f) angle += 360.0f;
    else if (angle >= 360.0f) angle -= 360.0f;
    rotationAngle_ = angle;
    if (isDone) {
        rotationAngle_ = requiredRotationAngle_;
        setRotation(rotationAngle_);
        // The flag drops before the callback, so a startRotation made from inside it is not
        // undone.
        isRotating_ = false;
        if (lettersInterface_) lettersInterface_->onRotationCompleted();
        return;
    }
    setRotation(rotationAngle_);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
