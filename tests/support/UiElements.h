#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <utility>

namespace TestSupport {

// A clip that says started at 0 and ended at its length, with an optional mark between.
inline std::shared_ptr<Engine::Anim::AnimationClip> elementClip(const std::string& name, float length,
                                                                const std::string& mark = {}, float markAt = 0.0f) {
    auto clip = std::make_shared<Engine::Anim::AnimationClip>(name, length);
    clip->addStartedAndEnded();
    if (!mark.empty()) clip->addSignal(markAt, mark);
    return clip;
}

// An element object under parent at an anchored position (anchors and pivot in the middle)
// with a size, an animator running controller (none: no animator), and the component T.
template <typename T, typename... Args>
std::shared_ptr<T> makeElement(const std::shared_ptr<Engine::Object>& parent, const std::string& name, Engine::Vector2 position,
                               Engine::Vector2 size, std::shared_ptr<const Engine::Anim::AnimatorController> controller,
                               Args&&... args) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    if (controller) object->addComponent<Engine::Anim::Animator>()->setController(std::move(controller));
    return object->addComponent<T>(std::forward<Args>(args)...);
}

} // namespace TestSupport
