#pragma once

#include "engine/audio/Backend.h"
#include "engine/audio/Clip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace Engine::Audio {

// A component that plays one clip at a time through the audio device, routed to a mixer
// group: play, pause, resume, stop, its playing state and position, and a notice when the
// clip reached its end by itself (never for a looping clip, never after stop).
class Source final : public Component {
public:
    using EndedEvent = std::function<void(Source& source)>;

    Source() = default;
    ~Source() override;

    void setClip(std::shared_ptr<const Clip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const Clip>& getClip() const { return clip_; }
    // Applies from the next play.
    void setLoop(bool isLoop) { isLoop_ = isLoop; }
    bool isLoop() const { return isLoop_; }
    // 0 to 1, times the group's gain; applies at once.
    void setVolume(float volume);
    float getVolume() const { return volume_; }
    void setOutputGroup(std::shared_ptr<MixerGroup> group);
    const std::shared_ptr<MixerGroup>& getOutputGroup() const { return group_; }
    // What the backend is told: volume times the group's gain.
    float getOutputGain() const;

    // From the start (again, when it was playing or paused); without a clip nothing plays and
    // a warning is logged.
    void play();
    void pause();
    void unPause();
    void stop();
    // False while paused, as when stopped.
    bool isPlaying() const { return state_ == State::playing; }
    bool isPaused() const { return state_ == State::paused; }
    // Seconds into the clip; 0 when stopped.
    double getTime() const;
    // The clip's length in seconds; 0 without a clip.
    double getClipLength() const { return clip_ ? clip_->getLength() : 0.0; }

    void setEndedEvent(EndedEvent event) { endedEvent_ = std::move(event); }

    void onDestroy() override { stop(); }

private:
    friend class Device;
    enum class State : unsigned char { stopped, playing, paused };
    void dropVoice();
    void notifyEnded();

    std::shared_ptr<const Clip> clip_;
    std::shared_ptr<MixerGroup> group_;
    EndedEvent endedEvent_;
    VoiceId voice_ = 0;
    float volume_ = 1.0f;
    bool isLoop_ = false;
    State state_ = State::stopped;
};

} // namespace Engine::Audio
