#pragma once

#include "data/MonoSingleton.h"
#include "data/internaldata/Manager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Object.h"
#include "services/audio/Channel.h"
#include "services/audio/Events.h"
#include "services/audio/IChannelAccess.h"
#include "services/audio/Result.h"
#include "services/audio/SyncOptions.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Audio {

// Plays the game's music and sounds through two fixed pools of channels, one for music and
// one for sounds: each playback goes to the first free channel of its pool. A frame counter
// and sync names let short sounds started several times in one frame restrict and stop one
// another (the zipper hint's launch, flight and landing). Music and sounds are silenced
// through the mixer's exposed volumes, which take effect at once on everything that plays;
// nothing is stopped or restarted by them. Kept across scenes; its channels live with it.
class Manager : public MonoSingleton<Manager>, private IChannelAccess {
public:
    static constexpr std::string_view musicVolumeParameter = "MusicVolume";
    static constexpr std::string_view soundsVolumeParameter = "SoundsVolume";
    static constexpr std::string_view musicGroupName = "music";
    static constexpr std::string_view soundsGroupName = "sounds";
    static constexpr float enabledVolume = 0.0f;
    static constexpr float disabledVolume = -80.0f;
    using ClipPtr = Channel::ClipPtr;

    // What the manager's template object sets; the defaults give one music and sixteen sound
    // channels, each an object with an audio source, routed to the game mixer's "music" and
    // "sounds" groups.
    struct Settings {
        Engine::Template musicChannelTemplate;
        Engine::Template soundChannelTemplate;
        std::shared_ptr<Engine::Audio::Mixer> mixer;
        std::shared_ptr<Engine::Audio::MixerGroup> musicMixerGroup;
        std::shared_ptr<Engine::Audio::MixerGroup> soundMixerGroup;
        int musicChannelsCount = 1;
        int soundChannelsCount = 16;
    };

    Manager();
    explicit Manager(Settings settings);

    // Builds the pools under the containers "MusicChannels" and "SoundChannels".
    void onCreate() override;
    // The frame counter of the sync rules.
    void onUpdate(float deltaTime) override;

    // The game's mixer: the groups "music" and "sounds", their volumes exposed as
    // "MusicVolume" and "SoundsVolume".
    static std::shared_ptr<Engine::Audio::AudioMixer> createMixer();

    // The counter after current: one more, or 0 where one more would be 2147483647.
    static int nextSyncCounter(int current);

    // "MusicVolume" to 0 dB when enabled, -80 dB when not.
    void setIsMusicEnabled(bool isEnabled);
    // "SoundsVolume" likewise.
    void setIsSoundsEnabled(bool isEnabled);
    // From now on the model's music and sound flags set the volumes as they change; the
    // following ends with this manager.
    void followPlayerModel(InternalData::Manager& model);
    // The volumes in dB as last set, 0 dB until then.
    float getMusicVolume() const { return musicVolume_; }
    float getSoundsVolume() const { return soundsVolume_; }
    // The mixer of the music and sound groups; a new one gets the current volumes at once,
    // and when it has "music" and "sounds" groups the channels play through them.
    void setMixer(std::shared_ptr<Engine::Audio::Mixer> mixer);
    const std::shared_ptr<Engine::Audio::Mixer>& getMixer() const { return mixer_; }

    Result playMusic(ClipPtr clip, std::optional<Events> events = std::nullopt,
                     std::optional<std::string> syncName = std::nullopt, bool isLoop = false);
    Result playMusicWithSyncOptions(ClipPtr clip, std::optional<Events> events, const std::optional<SyncOptions>& syncOptions,
                                    bool isLoop = false);
    // With no free channel the first music channel is stopped and plays the clip instead.
    Result playMusicForcibly(ClipPtr clip, std::optional<Events> events = std::nullopt,
                             std::optional<std::string> syncName = std::nullopt, bool isLoop = false);
    Result playMusicForciblyWithSyncOptions(ClipPtr clip, std::optional<Events> events,
                                            const std::optional<SyncOptions>& syncOptions, bool isLoop = false);
    void stopAllMusic();
    Result playSound(ClipPtr clip, std::optional<Events> events = std::nullopt,
                     std::optional<std::string> syncName = std::nullopt, bool isLoop = false);
    Result playSoundWithSyncOptions(ClipPtr clip, std::optional<Events> events, const std::optional<SyncOptions>& syncOptions,
                                    bool isLoop = false);
    void stopAllSounds();

    bool checkAssignedMusicBySyncName(const std::string& syncName) const;
    bool checkAssignedSoundBySyncName(const std::string& syncName) const;
    bool checkParallelMusicBySyncName(const std::string& syncName) const;
    bool checkParallelSoundBySyncName(const std::string& syncName) const;
    void stopMusicExceptParallelBySyncName(const std::string& syncName);
    void stopSoundsExceptParallelBySyncName(const std::string& syncName);
    void stopMusicEqualSyncCounterBySyncName(const std::string& syncName, int syncCounter);
    void stopSoundsEqualSyncCounterBySyncName(const std::string& syncName, int syncCounter);

    // IChannelAccess, public for reading.
    int getSyncCounter() const override { return syncCounter_; }
    const std::vector<Channel*>& getMusicChannels() const override { return musicChannels_; }
    const std::vector<Channel*>& getSoundChannels() const override { return soundChannels_; }

private:
    void apply(std::string_view parameter, float volume);
    void buildPool(const Engine::Template& channelTemplate, const char* containerName, int count, bool isSound,
                   std::vector<Channel*>& pool);
    void route();
    static Channel* firstFree(const std::vector<Channel*>& pool);
    Result playWithSyncOptions(std::vector<Channel*>& pool, ClipPtr clip, std::optional<Events> events,
                               const std::optional<SyncOptions>& syncOptions, bool isLoop, bool isForced);
    bool checkAssigned(const std::vector<Channel*>& pool, const std::string& syncName, bool isParallelOnly) const;
    void stopExceptParallel(const std::vector<Channel*>& pool, const std::string& syncName);
    void stopEqualCounter(const std::vector<Channel*>& pool, const std::string& syncName, int syncCounter);

    Settings settings_;
    std::shared_ptr<Engine::Audio::Mixer> mixer_;
    float musicVolume_ = enabledVolume;
    float soundsVolume_ = enabledVolume;
    int syncCounter_ = 0;
    std::vector<Channel*> musicChannels_;
    std::vector<Channel*> soundChannels_;
    // The pools' objects, so the raw channel pointers stay valid as long as the manager.
    std::vector<std::shared_ptr<Channel>> owned_;
    bool isBuilt_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio
