/*
 * Keeps a fixed set of named values: the constructor enters each exposed name, and later calls
 * only read or overwrite those entries, storing a value as given.
 */
#include "engine/audio/Mixer.h"

namespace Engine::Audio {

ParameterMixer::ParameterMixer(const std::vector<std::string>& exposedNames) {
    // A repeated name changes nothing, as emplace keeps the existing entry.
    for (const std::string& name : exposedNames) parameters_.emplace(name, 0.0f);
}

bool ParameterMixer::setFloat(std::string_view name, float value) {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
}

std::optional<float> ParameterMixer::getFloat(std::string_view name) const {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

} // namespace Engine::Audio
