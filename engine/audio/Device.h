#pragma once

#include "engine/audio/Backend.h"
#include "engine/core/StageHook.h"

#include <memory>
#include <vector>

namespace Engine::Audio {

class Source;

// The host's audio output: one backend (silent unless the window installs its own), the
// sources now holding a voice, and the frame step that tells sources their clip has ended.
// It goes with its host, and its sources are stopped then, without an end notice.
// The step runs in the host's platform-queue stage, so a source that ends in a frame reports
// it in that frame and its owner sees it stopped from the next update on.
class Device {
public:
    // The current host's device (throws without a running host); current() gives none until
    // something played.
    static Device& get();
    static Device* current();
    // Made by the host's services.
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Every voice of the old backend is dropped: its sources are stopped, without an end notice.
    void setBackend(std::unique_ptr<Backend> backend);
    Backend& getBackend() { return *backend_; }

    // The frame step (the host calls it; tests without a host may too).
    void update(double seconds);
    // Applies every playing source's gain again (a group's volume changed).
    void refreshGains();
    std::size_t getVoiceCount() const { return sources_.size(); }

private:
    friend class Source;
    void dropAll();
    VoiceId start(Source& source);
    void release(Source& source);

    std::unique_ptr<Backend> backend_;
    std::vector<Source*> sources_;
    std::vector<VoiceId> ended_;
    StageHook hook_;
};

} // namespace Engine::Audio
