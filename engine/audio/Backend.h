#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Audio {

class Clip;

// A playing instance of a clip inside a backend; 0 is none.
using VoiceId = std::uint32_t;

// What makes sound (or keeps silent time): voices started from clips, each with a gain,
// paused, resumed and stopped, and a position. The device calls it on the main thread only.
class Backend {
public:
    virtual ~Backend() = default;

    virtual std::string_view getName() const = 0;
    // 0 when the clip cannot be played (the backend logs why).
    virtual VoiceId start(const std::shared_ptr<const Clip>& clip, bool isLoop, float gain) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    // Ends a voice at once; it is not reported as ended.
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual float getGain(VoiceId voice) const = 0;
    // Seconds into the clip (within the current pass of a looping one).
    virtual double getPosition(VoiceId voice) const = 0;
    // Once a frame: advances by the frame's time where the backend keeps its own clock, and
    // appends the voices that reached their end by themselves since the last call.
    virtual void update(double seconds, std::vector<VoiceId>& ended) = 0;
};

} // namespace Engine::Audio
