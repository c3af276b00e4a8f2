#pragma once

#include "engine/audio/Clip.h"
#include "engine/audio/Device.h"
#include "engine/audio/SilentBackend.h"
#include "support/WavBytes.h"

#include <memory>

namespace TestSupport {

// Puts a fresh silent backend into the audio device for the life of the object, so every
// test starts with no voices; the backend is reachable for inspection.
class SilentAudio {
public:
    SilentAudio() {
        auto backend = std::make_unique<Engine::Audio::SilentBackend>();
        backend_ = backend.get();
        Engine::Audio::Device::get().setBackend(std::move(backend));
    }
    // The device goes with its host; one still running gets its silent backend back.
    ~SilentAudio() {
        if (auto* device = Engine::Audio::Device::current()) device->setBackend(nullptr);
    }
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    Engine::Audio::SilentBackend& backend() { return *backend_; }

    // A silent clip of exactly seconds (8 kHz mono).
    static std::shared_ptr<const Engine::Audio::Clip> clip(double seconds, const char* name = "clip") {
        return Engine::Audio::Clip::fromBytes(name, wavBytes(8000, 1, static_cast<std::uint32_t>(seconds * 8000)));
    }

private:
    Engine::Audio::SilentBackend* backend_ = nullptr;
};

} // namespace TestSupport
