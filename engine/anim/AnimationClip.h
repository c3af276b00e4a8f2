#pragma once

#include "engine/anim/ClipEvent.h"
#include "engine/anim/Track.h"

#include <string>
#include <vector>

namespace Engine::Anim {

// A clip of an element's animation state machine: a name (also the name of the state that
// plays it), a length in seconds, events at times and property tracks. Built in code; the
// presets a game's screens use are the game's own.
class AnimationClip {
public:
    // Throws std::invalid_argument for a negative or non-finite length.
    AnimationClip(std::string name, float length, bool isLooping = false);

    const std::string& getName() const { return name_; }
    float getLength() const { return length_; }
    bool isLooping() const { return isLooping_; }

    // Times are clamped into the clip; events at one time keep the order they were added in.
    AnimationClip& addEvent(float time, ClipEvent::Kind kind, std::string name = {});
    // started at 0, ended at the clip's length: what every element clip has.
    AnimationClip& addStartedAndEnded();
    AnimationClip& addSignal(float time, std::string name) { return addEvent(time, ClipEvent::Kind::signal, std::move(name)); }
    AnimationClip& addTrack(Track track);

    const std::vector<ClipEvent>& getEvents() const { return events_; }
    const std::vector<Track>& getTracks() const { return tracks_; }

private:
    std::string name_;
    float length_;
    bool isLooping_;
    std::vector<ClipEvent> events_;
    std::vector<Track> tracks_;
};

} // namespace Engine::Anim
