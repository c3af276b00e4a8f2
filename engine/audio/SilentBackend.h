#pragma once

#include "engine/audio/Backend.h"

#include <cstddef>
#include <vector>

namespace Engine::Audio {

// Plays nothing but keeps time: a voice runs for its clip's real length on a clock that moves
// only when told (by the frames the device passes on, or advance()), so tests and headless
// runs see sounds end exactly when the clip would.
class SilentBackend final : public Backend {
public:
    SilentBackend() { voices_.reserve(32); }

    std::string_view getName() const override { return "silent"; }
    VoiceId start(const std::shared_ptr<const Clip>& clip, bool isLoop, float gain) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    float getGain(VoiceId voice) const override;
    double getPosition(VoiceId voice) const override;
    void update(double seconds, std::vector<VoiceId>& ended) override;

    // Moves the clock without a frame; ended voices wait for the next update.
    void advance(double seconds);
    std::size_t getVoiceCount() const { return voices_.size(); }
    bool isPaused(VoiceId voice) const;

private:
    struct Voice {
        VoiceId id = 0;
        double length = 0.0;
        double position = 0.0;
        float gain = 1.0f;
        bool isLoop = false;
        bool isPaused = false;
        bool hasEnded = false;
    };
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;

    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

} // namespace Engine::Audio
