/*
 * Tracks the sources that hold a voice and steps the backend. Source goes through start and
 * release, while update matches the voices reported as ended to their sources and notifies them.
 * sources_ holds raw pointers, so a source must be released before it dies, which its destructor
 * does through stop.
 */
#include "engine/audio/Device.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/Source.h"
#include "engine/core/Guard.h"

#include <algorithm>

namespace Engine::Audio {

Device& Device::get() { return Host::requireServices("Engine::Audio::Device").get<Device>(); }

Device* Device::current() {
    HostServices* services = Host::currentServices();
    return services ? services->find<Device>() : nullptr;
}

Device::Device()
    : backend_(std::make_unique<SilentBackend>()),
      hook_(Host::Stage::platformQueues, [this](float deltaTime) { update(deltaTime); }) {
    sources_.reserve(32);
    ended_.reserve(8);
}

Device::~Device() { dropAll(); }

void Device::dropAll() {
    auto sources = std::move(sources_);
    sources_.clear();
    for (Source* source : sources) {
        // The backend is told first, since dropVoice zeroes the id it needs.
        backend_->stop(source->voice_);
        source->dropVoice();
    }
}

void Device::setBackend(std::unique_ptr<Backend> backend) {
    // Voice ids mean something only to the backend that gave them, so the sources let go of theirs
    // before it is replaced.
    dropAll();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

VoiceId Device::start(Source& source) {
    hook_.attach();
    VoiceId voice = backend_->start(source.getClip(), source.isLoop(), source.getOutputGain());
    if (voice != 0) sources_.push_back(&source);
    return voice;
}

void Device::release(Source& source) {
    std::erase(sources_, &source);
    backend_->stop(source.voice_);
}

void Device::refreshGains() {
    for (Source* source : sources_) backend_->setGain(source->voice_, source->getOutputGain());
}

void Device::update(double seconds) {
    ended_.clear();
    backend_->update(seconds, ended_);
    // The notices run after the bookkeeping: a handler may play a source again.
    for (VoiceId voice : ended_) {
        auto it = std::find_if(sources_.begin(), sources_.end(), [voice](Source* s) { return s->voice_ == voice; });
        // A handler run earlier in this loop may have stopped or restarted this source, and then
        // the old id matches nothing.
        if (it == sources_.end()) continue;
        Source* source = *it;
        sources_.erase(it);
        source->dropVoice();
        source->notifyEnded();
    }
}

} // namespace Engine::Audio
