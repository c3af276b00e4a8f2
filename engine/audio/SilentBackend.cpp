/*
 * Simulates playback by adding elapsed seconds to the position of each running voice. start
 * records the clip's length, advance moves the voices and marks those at their end, and update
 * reports and removes the marked ones. An id that matches no voice is ignored by the setters and
 * reads as zero or false.
 */
#include "engine/audio/SilentBackend.h"

#include "engine/audio/Clip.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

VoiceId SilentBackend::start(const std::shared_ptr<const Clip>& clip, bool isLoop, float gain) {
    if (!clip) return 0;
    VoiceId id = nextId_++;
    // Skips 0 when the 32-bit counter wraps, because 0 means no voice.
    if (nextId_ == 0) nextId_ = 1;
    voices_.push_back({id, clip->getLength(), 0.0, gain, isLoop, false, false});
    return id;
}

SilentBackend::Voice* SilentBackend::find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const SilentBackend::Voice* SilentBackend::find(VoiceId voice) const {
    return const_cast<SilentBackend*>(this)->find(voice);
}

void SilentBackend::pause(VoiceId voice) {
    if (Voice* v = find(voice)) v->isPaused = true;
}

void SilentBackend::resume(VoiceId voice) {
    if (Voice* v = find(voice)) v->isPaused = false;
}

void SilentBackend::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SilentBackend::setGain(VoiceId voice, float gain) {
    if (Voice* v = find(voice)) v->gain = gain;
}

float SilentBackend::getGain(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->gain : 0.0f;
}

double SilentBackend::getPosition(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->position : 0.0;
}

bool SilentBackend::isPaused(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->isPaused;
}

void SilentBackend::advance(double seconds) {
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0)) return;
    for (Voice& v : voices_) {
        if (v.isPaused || v.hasEnded) continue;
        v.position += seconds;
        if (v.isLoop) {
            // A 2 s loop at 1.5 s moved by 1 s reaches 2.5 and wraps to 0.5; a step of several
            // passes wraps the same way. Length 0 is kept from fmod, which would give NaN.
            v.position = v.length > 0.0 ? std::fmod(v.position, v.length) : 0.0;
        } else if (v.position >= v.length) {
            v.position = v.length;
            v.hasEnded = true;
        }
    }
}

void SilentBackend::update(double seconds, std::vector<VoiceId>& ended) {
    advance(seconds);
    for (const Voice& v : voices_) {
        if (v.hasEnded) ended.push_back(v.id);
    }
    // Removed as soon as they are reported, so an end is reported once.
    std::erase_if(voices_, [](const Voice& v) { return v.hasEnded; });
}

} // namespace Engine::Audio
