#pragma once

#include "data/MonoSingleton.h"
#include "engine/audio/Mixer.h"

#include <memory>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::Audio {

// Plays the game's music and sounds. This first form holds the two switches: music and sounds
// are silenced through the mixer's exposed volumes, which take effect at once on everything
// that plays; nothing is stopped or restarted.
class Manager : public MonoSingleton<Manager> {
public:
    static constexpr std::string_view musicVolumeParameter = "MusicVolume";
    static constexpr std::string_view soundsVolumeParameter = "SoundsVolume";
    static constexpr float enabledVolume = 0.0f;
    static constexpr float disabledVolume = -80.0f;

    Manager();

    void onCreate() override;

    // "MusicVolume" to 0 dB when enabled, -80 dB when not.
    void setIsMusicEnabled(bool isEnabled);
    // "SoundsVolume" likewise.
    void setIsSoundsEnabled(bool isEnabled);

    // The volumes in dB as last set, 0 dB until then.
    float getMusicVolume() const { return musicVolume_; }
    float getSoundsVolume() const { return soundsVolume_; }

    // The mixer of the music and sound groups; a new one gets the current volumes at once.
    void setMixer(std::shared_ptr<Engine::Audio::Mixer> mixer);
    const std::shared_ptr<Engine::Audio::Mixer>& getMixer() const { return mixer_; }

private:
    void apply(std::string_view parameter, float volume);

    std::shared_ptr<Engine::Audio::Mixer> mixer_;
    float musicVolume_ = enabledVolume;
    float soundsVolume_ = enabledVolume;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio
