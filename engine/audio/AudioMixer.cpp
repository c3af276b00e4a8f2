/*
 * Routes exposed parameter names to the volume of one group each. Groups and parameters sit in
 * vectors searched in order, and setFloat and getFloat go through findParameter to the group, so
 * the mixer stores no volume itself and a change made directly on the group shows up in getFloat.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine::Audio {

std::shared_ptr<MixerGroup> AudioMixer::addGroup(const std::string& name) {
    if (auto found = findGroup(name)) return found;
    groups_.push_back(std::make_shared<MixerGroup>(name));
    return groups_.back();
}

std::shared_ptr<MixerGroup> AudioMixer::findGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->getName() == name) return group;
    }
    return nullptr;
}

bool AudioMixer::expose(std::string parameter, const std::shared_ptr<MixerGroup>& group) {
    // A name keeps its first group. The group is not looked up in groups_, so one made elsewhere
    // is accepted too.
    if (!group || findParameter(parameter)) return false;
    parameters_.push_back({std::move(parameter), group});
    return true;
}

const AudioMixer::Parameter* AudioMixer::findParameter(std::string_view name) const {
    for (const auto& parameter : parameters_) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

bool AudioMixer::setFloat(std::string_view name, float value) {
    const Parameter* parameter = findParameter(name);
    if (!parameter) return false;
    // Stopped here because the group's clamp cannot catch a NaN, which compares false with both
    // bounds.
    if (!std::isfinite(value)) {
        Log::error("Engine::Audio::AudioMixer: \"" + std::string(name) + "\" refused a value that is not finite");
        return false;
    }
    parameter->group->setVolumeDb(value);
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
    const Parameter* parameter = findParameter(name);
    if (!parameter) return std::nullopt;
    return parameter->group->getVolumeDb();
}

} // namespace Engine::Audio
