#include "services/audio/Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Audio {

Manager::Manager()
    : mixer_(std::make_shared<Engine::Audio::ParameterMixer>(
          std::vector<std::string>{std::string(musicVolumeParameter), std::string(soundsVolumeParameter)})) {}

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

void Manager::setIsMusicEnabled(bool isEnabled) {
    musicVolume_ = isEnabled ? enabledVolume : disabledVolume;
    apply(musicVolumeParameter, musicVolume_);
}

void Manager::setIsSoundsEnabled(bool isEnabled) {
    soundsVolume_ = isEnabled ? enabledVolume : disabledVolume;
    apply(soundsVolumeParameter, soundsVolume_);
}

void Manager::setMixer(std::shared_ptr<Engine::Audio::Mixer> mixer) {
    mixer_ = std::move(mixer);
    apply(musicVolumeParameter, musicVolume_);
    apply(soundsVolumeParameter, soundsVolume_);
}

void Manager::apply(std::string_view parameter, float volume) {
    if (!mixer_) return;
    if (!mixer_->setFloat(parameter, volume)) {
        Engine::Log::error("Managers::Audio::Manager: the mixer exposes no parameter \"" + std::string(parameter) + "\"");
    }
}

} // namespace Korvalin::Lumetria::Game::Managers::Audio
