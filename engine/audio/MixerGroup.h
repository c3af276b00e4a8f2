#pragma once

#include <string>

namespace Engine::Audio {

// An output group of sources (the game's music, its sounds): its volume in decibels applies to every
// source routed to it, at once, including those already playing.
class MixerGroup {
public:
    // At or below this the group is silent, as a mixer fader at its bottom.
    static constexpr float silenceDb = -80.0f;
    static constexpr float maximumDb = 20.0f;

    explicit MixerGroup(std::string name) : name_(std::move(name)) {}
    MixerGroup(const MixerGroup&) = delete;
    MixerGroup& operator=(const MixerGroup&) = delete;

    const std::string& getName() const { return name_; }
    float getVolumeDb() const { return volumeDb_; }
    // Clamped to [silenceDb, maximumDb]; the playing sources get the new gain before this returns.
    void setVolumeDb(float volumeDb);
    // The linear factor of the volume; exactly 0 at silenceDb.
    float getGain() const;

private:
    std::string name_;
    float volumeDb_ = 0.0f;
};

} // namespace Engine::Audio
