/*
 * Builds a clip whose events stay sorted by time and inside its length, which lets the animator
 * walk them with a single cursor.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Anim {

AnimationClip::AnimationClip(std::string name, float length, bool isLooping)
    : name_(std::move(name)), length_(length), isLooping_(isLooping) {
    if (!std::isfinite(length) || length < 0.0f) {
        throw std::invalid_argument("Engine::Anim::AnimationClip: clip \"" + name_ + "\" has an invalid length");
    }
}

AnimationClip& AnimationClip::addEvent(float time, ClipEvent::Kind kind, std::string name) {
    // A time that is not finite becomes 0, even positive infinity.
    float t = std::isfinite(time) ? std::clamp(time, 0.0f, length_) : 0.0f;
    // A new event goes behind those of equal time: with events at 0 and 1, another at 1 goes last.
    // A signal added at the clip's length after addStartedAndEnded therefore fires after ended.
    auto at = std::upper_bound(events_.begin(), events_.end(), t, [](float v, const ClipEvent& e) { return v < e.time; });
    events_.insert(at, ClipEvent{t, kind, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::addStartedAndEnded() {
    addEvent(0.0f, ClipEvent::Kind::started);
    return addEvent(length_, ClipEvent::Kind::ended);
}

AnimationClip& AnimationClip::addTrack(Track track) {
    tracks_.push_back(std::move(track));
    return *this;
}

} // namespace Engine::Anim
