#pragma once

#include "data/types/ui/anim/AnimDesc.h"

#include <memory>
#include <vector>

namespace Engine {
class Object;
}
namespace Engine::Anim {
class Animator;
class AnimatorController;
} // namespace Engine::Anim

namespace Korvalin::Lumetria::Game::UI::Anim {

// The game's stock clips for screen elements ("Shown", "Hidden", "Show", "Hide") and the
// animation list that plays them by those names: elements take these unless a screen brings
// its own clips. The one place that knows where the stock clips come from.
class ElementClips {
public:
    ElementClips() = delete;
    static std::shared_ptr<const Engine::Anim::AnimatorController> controller();
    static std::vector<Types::UI::Anim::AnimDesc> animations();
    // Adds an animator running the stock clips to an element's object, before the element.
    static std::shared_ptr<Engine::Anim::Animator> addAnimator(const std::shared_ptr<Engine::Object>& object);
};

} // namespace Korvalin::Lumetria::Game::UI::Anim
