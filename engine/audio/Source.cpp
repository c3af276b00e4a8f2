/*
 * Drives one backend voice and mirrors its condition in state_. Starting and stopping go through
 * the device, which keeps its list of sources in step, while pause, gain and position go straight
 * to the backend. Outside play itself, voice_ is nonzero exactly while the source is playing or
 * paused.
 */
#include "engine/audio/Source.h"

#include "engine/audio/Device.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

Source::~Source() { stop(); }

void Source::setVolume(float volume) {
    // Infinity becomes 0 here, not 1, just as NaN does.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (voice_ != 0) Device::get().getBackend().setGain(voice_, getOutputGain());
}

void Source::setOutputGroup(std::shared_ptr<MixerGroup> group) {
    group_ = std::move(group);
    if (voice_ != 0) Device::get().getBackend().setGain(voice_, getOutputGain());
}

// Volume 0.5 in a group at -20 dB, whose gain is 0.1, gives 0.05.
float Source::getOutputGain() const { return volume_ * (group_ ? group_->getGain() : 1.0f); }

void Source::play() {
    // The old voice is given up even if there turns out to be no clip to play.
    stop();
    if (!clip_) {
        Log::warning("Engine::Audio::Source: play without a clip");
        return;
    }
    voice_ = Device::get().start(*this);
    state_ = voice_ != 0 ? State::playing : State::stopped;
}

void Source::pause() {
    if (state_ != State::playing) return;
    Device::get().getBackend().pause(voice_);
    state_ = State::paused;
}

void Source::unPause() {
    if (state_ != State::paused) return;
    Device::get().getBackend().resume(voice_);
    state_ = State::playing;
}

void Source::stop() {
    // Also keeps the destructor of a source without a voice from reaching Device::get(), which
    // throws when no host is running.
    if (voice_ == 0) return;
    Device::get().release(*this);
    dropVoice();
}

double Source::getTime() const { return voice_ != 0 ? Device::get().getBackend().getPosition(voice_) : 0.0; }

void Source::dropVoice() {
    voice_ = 0;
    state_ = State::stopped;
}

void Source::notifyEnded() {
    if (endedEvent_) guarded("an audio source's ended handler", [&] { endedEvent_(*this); });
}

} // namespace Engine::Audio
