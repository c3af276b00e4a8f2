/*
 * Supplies elements with the shared stock clips, their animation list and an animator that runs
 * them.
 */
#include "ui/anim/ElementClips.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "ui/StockClips.h"

namespace Korvalin::Lumetria::Game::UI::Anim {

std::shared_ptr<const Engine::Anim::AnimatorController> ElementClips::controller() {
    return UI::StockClips::elementController();
}

std::vector<Types::UI::Anim::AnimDesc> ElementClips::animations() {
    // Each name equals its clip, and both must match what the stock controller holds.
    return {{"Shown", "Shown", 0.0f}, {"Hidden", "Hidden", 0.0f}, {"Show", "Show", 0.0f}, {"Hide", "Hide", 0.0f}};
}

// Returns the animator ready to play, with its controller already set.
std::shared_ptr<Engine::Anim::Animator> ElementClips::addAnimator(const std::shared_ptr<Engine::Object>& object) {
    auto animator = object->addComponent<Engine::Anim::Animator>();
    animator->setController(controller());
    return animator;
}

} // namespace Korvalin::Lumetria::Game::UI::Anim
