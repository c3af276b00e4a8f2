#include "engine/audio/MixerGroup.h"

#include "engine/audio/Device.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

void MixerGroup::setVolumeDb(float volumeDb) {
    volumeDb_ = std::clamp(volumeDb, silenceDb, maximumDb);
    // Without a running host nothing plays, so there is nothing to refresh.
    if (Device* device = Device::current()) device->refreshGains();
}

float MixerGroup::getGain() const {
    if (volumeDb_ <= silenceDb) return 0.0f;
    return std::pow(10.0f, volumeDb_ / 20.0f);
}

} // namespace Engine::Audio
