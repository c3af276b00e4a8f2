#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

// A mixer with output groups and exposed parameters, each parameter naming one group's
// volume in decibels. Which groups and parameters there are is the game's to say.
class AudioMixer final : public Mixer {
public:
    AudioMixer() = default;

    // The group of that name, made on first use.
    std::shared_ptr<MixerGroup> addGroup(const std::string& name);
    std::shared_ptr<MixerGroup> findGroup(std::string_view name) const;
    // Exposes the group's volume under parameter; false when the parameter is taken or the
    // group is none.
    bool expose(std::string parameter, const std::shared_ptr<MixerGroup>& group);

    // dB, clamped to the group's range; a value that is not finite is refused with an error.
    bool setFloat(std::string_view name, float value) override;
    std::optional<float> getFloat(std::string_view name) const override;

private:
    struct Parameter {
        std::string name;
        std::shared_ptr<MixerGroup> group;
    };
    const Parameter* findParameter(std::string_view name) const;

    std::vector<std::shared_ptr<MixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace Engine::Audio
