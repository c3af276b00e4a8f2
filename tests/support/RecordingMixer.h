#pragma once

#include "engine/audio/Mixer.h"

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// A mixer that exposes the two game volumes and records every change, in order.
class RecordingMixer : public Engine::Audio::Mixer {
public:
    bool setFloat(std::string_view name, float value) override {
        if (name != "MusicVolume" && name != "SoundsVolume") return false;
        changes.emplace_back(std::string(name), value);
        return true;
    }
    std::optional<float> getFloat(std::string_view name) const override {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            if (change->first == name) return change->second;
        }
        return std::nullopt;
    }

    std::vector<std::pair<std::string, float>> changes;
};

} // namespace TestSupport
