/*
 * Plays skeleton animations on a fixed set of tracks and reports their events and ends through two
 * signals. onAwake registers the component with the AnimationSystem, whose step count decides when
 * a newly set entry may start moving. advanceAnimation then walks the tracks in index order, and
 * advanceTrack moves each entry's time and cursor, firing what was passed. Handlers run in the
 * middle of that walk and may change the tracks, so the step checks after a handler whether its
 * entry still stands.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine::Anim {
namespace {

// Bounds the handler calls one long step can cause on a short looping animation.
constexpr int maxPassesPerStep = 64;

std::string objectName(const Component& c) { return c.object() ? c.object()->getName() : std::string("?"); }

} // namespace

void SkeletonAnimation::onAwake() {
    Graphic::onAwake();
    if (isRegistered_ || !object()) return;
    // The system is given the owning pointer along with the interface, and that pointer is found
    // by searching the object's own component list for this instance.
    for (const auto& component : object()->getComponents()) {
        if (component.get() == this) {
            AnimationSystem::get().add(component, *this);
            isRegistered_ = true;
            return;
        }
    }
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Entries already playing go on with the old data, which they hold themselves, until the next
    // initialize or setAnimation resets the tracks.
    isInitialized_ = false;
}

void SkeletonAnimation::setStartingAnimation(std::string name, bool isLoop) {
    startingAnimation_ = std::move(name);
    isStartingLoop_ = isLoop;
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (isInitialized_ && !overwrite) return;
    // Set before the starting animation is played: setAnimation calls initialize while this is
    // false, so setting it later would recurse without end.
    isInitialized_ = true;
    for (auto& track : tracks_) track.reset();
    if (!data_) {
        Log::error("Engine::Anim::SkeletonAnimation: \"" + objectName(*this) + "\" has no skeleton data");
        return;
    }
    if (!startingAnimation_.empty()) setAnimation(0, startingAnimation_, isStartingLoop_);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::setAnimation(int track, std::string_view name, bool isLoop) {
    // An early call first plays the starting animation, then replaces it if it asked for track 0.
    // The later onStart finds the flag set and leaves the caller's choice running.
    if (!isInitialized_) initialize();
    if (track < 0 || track >= trackCount) {
        Log::error("Engine::Anim::SkeletonAnimation: track " + std::to_string(track) + " does not exist on \"" + objectName(*this) + "\"");
        return nullptr;
    }
    if (!data_) {
        Log::error("Engine::Anim::SkeletonAnimation: \"" + objectName(*this) + "\" has no skeleton data for \"" + std::string(name) + "\"");
        return nullptr;
    }
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    if (!animation) {
        Log::error("Engine::Anim::SkeletonAnimation: \"" + data_->getName() + "\" has no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto index = static_cast<std::size_t>(track);
    tracks_[index] = std::make_shared<TrackEntry>(data_, *animation, track, isLoop);
    AnimationSystem& system = AnimationSystem::get();
    // Marks an entry set from inside the stage with the current step. Without the mark, a handler
    // on track 0 that sets track 1 would see the new entry advanced by a delta that passed before
    // it existed.
    hasSkipStep_[index] = system.isStepping();
    skipStep_[index] = system.getStepCount();
    return tracks_[index];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::getCurrent(int track) const {
    if (track < 0 || track >= trackCount) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void SkeletonAnimation::clearTrack(int track) {
    if (track >= 0 && track < trackCount) tracks_[static_cast<std::size_t>(track)].reset();
}

void SkeletonAnimation::clearTracks() {
    for (auto& track : tracks_) track.reset();
}

SkeletonAnimation::HandlerId SkeletonAnimation::addCompleteHandler(CompleteHandler handler) {
    return completeEvent_.subscribe(std::move(handler));
}

bool SkeletonAnimation::removeCompleteHandler(HandlerId id) { return completeEvent_.unsubscribe(id); }

SkeletonAnimation::HandlerId SkeletonAnimation::addEventHandler(EventHandler handler) {
    return userEvent_.subscribe(std::move(handler));
}

bool SkeletonAnimation::removeEventHandler(HandlerId id) { return userEvent_.unsubscribe(id); }

void SkeletonAnimation::fireComplete(const TrackEntry& entry) { completeEvent_.emit(entry); }

void SkeletonAnimation::fireEvent(const TrackEntry& entry, const SkeletonData::Event& event) {
    userEvent_.emit(entry, event);
}

bool SkeletonAnimation::stillCurrent(std::size_t track, const std::shared_ptr<TrackEntry>& entry) const {
    // Compares entries by identity, so setting the same animation again also counts as a
    // replacement.
    return tracks_[track] == entry && isActiveAndEnabled();
}

void SkeletonAnimation::advanceAnimation(float deltaTime) {
    for (std::size_t track = 0; track < static_cast<std::size_t>(trackCount); ++track) advanceTrack(track, deltaTime);
}

void SkeletonAnimation::advanceTrack(std::size_t track, float deltaTime) {
    // Held by the step: a handler may replace or clear the track.
    std::shared_ptr<TrackEntry> entry = tracks_[track];
    if (!entry || entry->isComplete()) return;
    if (hasSkipStep_[track] && skipStep_[track] == AnimationSystem::get().getStepCount()) return;
    hasSkipStep_[track] = false;

    const SkeletonData::Animation& animation = entry->getAnimation();
    double duration = animation.duration;
    // A zero, negative or non-finite scale freezes the time, yet events due at the present time
    // are still fired below.
    if (std::isfinite(timeScale_) && timeScale_ > 0.0f) entry->time_ += static_cast<double>(deltaTime) * timeScale_;
    if (!entry->isLoop_) entry->time_ = std::min(entry->time_, duration);

    // Each round is one pass. With a looping duration of 1 and time going from 0.75 to 1.25, the
    // first round fires the events left up to 1 and the complete event, then the second fires
    // those up to 0.25 and returns.
    for (int passes = 0;; ++passes) {
        const auto& events = animation.events;
        while (entry->cursor_ < events.size() && events[entry->cursor_].time <= entry->time_) {
            // The cursor moves on before the handler runs, so if the handler switches the object
            // off, a later step resumes with the following event.
            const SkeletonData::Event& event = events[entry->cursor_++];
            fireEvent(*entry, event);
            if (!stillCurrent(track, entry)) return;
        }
        if (entry->time_ < duration) return;
        ++entry->completed_;
        fireComplete(*entry);
        if (!entry->isLoop_ || !stillCurrent(track, entry)) return;
        // A zero duration completes once per step instead of spinning. At the cap the remaining
        // whole passes are dropped unreported: duration 0.5 and a step of 40 owe 80 passes, but 64
        // are counted and fired.
        if (duration <= 0.0 || passes + 1 >= maxPassesPerStep) {
            entry->time_ = duration > 0.0 ? std::fmod(entry->time_, duration) : 0.0;
            entry->cursor_ = 0;
            return;
        }
        entry->time_ -= duration;
        entry->cursor_ = 0;
    }
}

} // namespace Engine::Anim
