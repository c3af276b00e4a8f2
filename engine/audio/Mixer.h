#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

// A mixer's exposed parameters: named volumes in decibels that take effect at once on
// everything routed through the mixer. The audio backend reads them when it mixes.
class Mixer {
public:
    virtual ~Mixer() = default;
    // False, and nothing changes, when the mixer exposes no parameter of that name.
    virtual bool setFloat(std::string_view name, float value) = 0;
    virtual std::optional<float> getFloat(std::string_view name) const = 0;
};

// A mixer that only keeps its exposed parameters, each starting at 0 dB; the stand-in until
// an audio backend mixes sound, and the store a backend reads from.
class ParameterMixer : public Mixer {
public:
    explicit ParameterMixer(const std::vector<std::string>& exposedNames);

    bool setFloat(std::string_view name, float value) override;
    std::optional<float> getFloat(std::string_view name) const override;

private:
    std::map<std::string, float, std::less<>> parameters_;
};

} // namespace Engine::Audio
