/*
 * Hands each play request to the first free channel of the music or the sound pool and returns
 * that channel's answer, or noFreeChannel. onCreate builds both pools once and routes their
 * sources to the mixer groups; before that the pools are empty. onUpdate advances the counter that
 * channels copy when a synced playback starts, so playbacks begun between two updates count as
 * parallel. Muting goes another way: the volumes are remembered here and written to the mixer's
 * parameters, without touching the channels.
 */
#include "services/audio/Manager.h"

#include "engine/audio/Source.h"
#include "engine/core/Log.h"

#include <limits>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Audio {
namespace {

// Channel::onCreate looks for a source on its own object, hence the pair on one root.
void defaultChannel(const std::shared_ptr<Engine::Object>& root) {
    root->addComponent<Engine::Audio::Source>();
    root->addComponent<Channel>();
}

} // namespace

Manager::Manager() : Manager(Settings{}) {}

Manager::Manager(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.musicChannelTemplate) settings_.musicChannelTemplate = defaultChannel;
    if (!settings_.soundChannelTemplate) settings_.soundChannelTemplate = defaultChannel;
    if (!settings_.mixer) settings_.mixer = createMixer();
    mixer_ = settings_.mixer;
    // Only an AudioMixer is asked for groups by name; with another kind of mixer, groups that the
    // settings leave out stay null. Groups given in the settings are kept.
    if (auto* mixer = dynamic_cast<Engine::Audio::AudioMixer*>(mixer_.get())) {
        if (!settings_.musicMixerGroup) settings_.musicMixerGroup = mixer->findGroup(musicGroupName);
        if (!settings_.soundMixerGroup) settings_.soundMixerGroup = mixer->findGroup(soundsGroupName);
    }
}

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    // A second call would otherwise append another set of channels to pools already filled.
    if (isBuilt_) return;
    isBuilt_ = true;
    buildPool(settings_.musicChannelTemplate, "MusicChannels", settings_.musicChannelsCount, false, musicChannels_);
    buildPool(settings_.soundChannelTemplate, "SoundChannels", settings_.soundChannelsCount, true, soundChannels_);
    route();
}

void Manager::buildPool(const Engine::Template& channelTemplate, const char* containerName, int count, bool isSound,
                        std::vector<Channel*>& pool) {
    auto container = Engine::Object::create(containerName, getObject());
    // With sixteen sound channels the names run from "SoundChannels0" to "SoundChannels15". A
    // template without a channel is logged and skipped, so the pool may end up shorter than count.
    for (int i = 0; i < count; ++i) {
        auto channelObject = Engine::instantiate(channelTemplate, std::string(containerName) + std::to_string(i), container);
        auto channel = channelObject->getComponent<Channel>();
        if (!channel) {
            Engine::Log::error("Managers::Audio::Manager: a channel template holds no channel");
            continue;
        }
        if (!channel->getAudioSource()) channel->setAudioSource(channelObject->getComponent<Engine::Audio::Source>());
        channel->setChannelAccess(this);
        channel->setIsSoundChannel(isSound);
        owned_.push_back(channel);
        pool.push_back(channel.get());
    }
}

void Manager::route() {
    for (Channel* channel : musicChannels_) {
        if (channel->getAudioSource()) channel->getAudioSource()->setOutputGroup(settings_.musicMixerGroup);
    }
    for (Channel* channel : soundChannels_) {
        if (channel->getAudioSource()) channel->getAudioSource()->setOutputGroup(settings_.soundMixerGroup);
    }
}

std::shared_ptr<Engine::Audio::AudioMixer> Manager::createMixer() {
    auto mixer = std::make_shared<Engine::Audio::AudioMixer>();
    mixer->expose(std::string(musicVolumeParameter), mixer->addGroup(std::string(musicGroupName)));
    mixer->expose(std::string(soundsVolumeParameter), mixer->addGroup(std::string(soundsGroupName)));
    return mixer;
}

// The limit is tested before the addition, so the sum cannot overflow: 2147483645 gives
// 2147483646, and that gives 0. Starting from 0, the counter thus never reaches -1, which stands
// for no counter.
int Manager::nextSyncCounter(int current) {
    return current >= std::numeric_limits<int>::max() - 1 ? 0 : current + 1;
}

void Manager::onUpdate(float) { syncCounter_ = nextSyncCounter(syncCounter_); }

void Manager::setIsMusicEnabled(bool isEnabled) {
    // Kept so that setMixer can give the same volume to a later mixer.
    musicVolume_ = isEnabled ? enabledVolume : disabledVolume;
    apply(musicVolumeParameter, musicVolume_);
}

void Manager::setIsSoundsEnabled(bool isEnabled) {
    soundsVolume_ = isEnabled ? enabledVolume : disabledVolume;
    apply(soundsVolumeParameter, soundsVolume_);
}

void Manager::followPlayerModel(InternalData::Manager& model) {
    model.getMusicFlagSignal().subscribe(*this, [this](bool isEnabled) { setIsMusicEnabled(isEnabled); });
    model.getSoundsFlagSignal().subscribe(*this, [this](bool isEnabled) { setIsSoundsEnabled(isEnabled); });
}

void Manager::setMixer(std::shared_ptr<Engine::Audio::Mixer> mixer) {
    mixer_ = std::move(mixer);
    if (auto* groups = dynamic_cast<Engine::Audio::AudioMixer*>(mixer_.get())) {
        auto music = groups->findGroup(musicGroupName);
        auto sounds = groups->findGroup(soundsGroupName);
        // Both groups or neither: with just one of the two found, the channels stay on the groups
        // they had. The volumes below go to the new mixer in either case.
        if (music && sounds) {
            settings_.musicMixerGroup = music;
            settings_.soundMixerGroup = sounds;
            route();
        }
    }
    apply(musicVolumeParameter, musicVolume_);
    apply(soundsVolumeParameter, soundsVolume_);
}

void Manager::apply(std::string_view parameter, float volume) {
    if (!mixer_) return;
    // The remembered volume stays as set even when the mixer refuses it, and setMixer applies it
    // again to the next one.
    if (!mixer_->setFloat(parameter, volume)) {
        Engine::Log::error("Managers::Audio::Manager: the mixer exposes no parameter \"" + std::string(parameter) + "\"");
    }
}

// Assigned rather than playing is what counts, so a paused playback keeps its channel. The lowest
// index wins.
Channel* Manager::firstFree(const std::vector<Channel*>& pool) {
    for (Channel* channel : pool) {
        if (!channel->getIsAssigned()) return channel;
    }
    return nullptr;
}

Result Manager::playMusic(ClipPtr clip, std::optional<Events> events, std::optional<std::string> syncName, bool isLoop) {
    Channel* channel = firstFree(musicChannels_);
    if (!channel) return {Result::State::noFreeChannel, nullptr};
    return channel->play(std::move(clip), std::move(events), std::move(syncName), isLoop);
}

Result Manager::playMusicForcibly(ClipPtr clip, std::optional<Events> events, std::optional<std::string> syncName,
                                  bool isLoop) {
    Channel* channel = firstFree(musicChannels_);
    // The first channel gives way only when none is free. stop must come before play, which
    // refuses an assigned channel, and it fires the old playback's stoppedEvent before the new one
    // starts.
    if (!channel && !musicChannels_.empty()) {
        channel = musicChannels_.front();
        channel->stop();
    }
    if (!channel) return {Result::State::noFreeChannel, nullptr};
    return channel->play(std::move(clip), std::move(events), std::move(syncName), isLoop);
}

Result Manager::playMusicWithSyncOptions(ClipPtr clip, std::optional<Events> events,
                                         const std::optional<SyncOptions>& syncOptions, bool isLoop) {
    return playWithSyncOptions(musicChannels_, std::move(clip), std::move(events), syncOptions, isLoop, false);
}

Result Manager::playMusicForciblyWithSyncOptions(ClipPtr clip, std::optional<Events> events,
                                                 const std::optional<SyncOptions>& syncOptions, bool isLoop) {
    return playWithSyncOptions(musicChannels_, std::move(clip), std::move(events), syncOptions, isLoop, true);
}

Result Manager::playSound(ClipPtr clip, std::optional<Events> events, std::optional<std::string> syncName, bool isLoop) {
    Channel* channel = firstFree(soundChannels_);
    if (!channel) return {Result::State::noFreeChannel, nullptr};
    return channel->play(std::move(clip), std::move(events), std::move(syncName), isLoop);
}

Result Manager::playSoundWithSyncOptions(ClipPtr clip, std::optional<Events> events,
                                         const std::optional<SyncOptions>& syncOptions, bool isLoop) {
    return playWithSyncOptions(soundChannels_, std::move(clip), std::move(events), syncOptions, isLoop, false);
}

Result Manager::playWithSyncOptions(std::vector<Channel*>& pool, ClipPtr clip, std::optional<Events> events,
                                    const std::optional<SyncOptions>& syncOptions, bool isLoop, bool isForced) {
    // Stops run before a channel is looked for, so one they free can take this clip, and before
    // the channel checks its restrictions, so stopped playbacks no longer restrict. They stand
    // even if the request is then refused.
    if (syncOptions && syncOptions->stoppingPlaybackItems) {
        using Type = SyncOptions::StoppingPlayback::Type;
        for (const auto& item : *syncOptions->stoppingPlaybackItems) {
            for (Channel* channel : pool) {
                if (!channel->getIsAssigned() || channel->getSyncName() != item.name) continue;
                // With the manager's counter at 12, exceptParallel stops a playback of that name
                // started at 11 and spares one started at 12; equalCounter with counter 11 stops
                // just those that carry 11.
                bool isEqualCounter = item.type == Type::equalCounter && item.counter != Channel::noSyncCounter &&
                                      item.counter == channel->getSyncCounter();
                bool isEarlier = item.type == Type::exceptParallel && channel->getSyncCounter() != syncCounter_;
                if (isEqualCounter || isEarlier) channel->stop();
            }
        }
    }
    Channel* channel = firstFree(pool);
    if (!channel && isForced && !pool.empty()) {
        channel = pool.front();
        channel->stop();
    }
    if (!channel) return {Result::State::noFreeChannel, nullptr};
    // Missing syncOptions go through as they are; the channel then plays without a sync name or
    // counter.
    return channel->playWithSyncOptions(std::move(clip), std::move(events), syncOptions, isLoop);
}

// Free channels merely answer notAssignedYet, so they need no filter here.
void Manager::stopAllMusic() {
    for (Channel* channel : musicChannels_) channel->stop();
}

void Manager::stopAllSounds() {
    for (Channel* channel : soundChannels_) channel->stop();
}

// A name alone matches a taken channel, paused ones included; isParallelOnly also asks for the
// current counter. A sound started at 12 is no longer parallel once the counter is 13, though it
// may still play.
bool Manager::checkAssigned(const std::vector<Channel*>& pool, const std::string& syncName, bool isParallelOnly) const {
    for (const Channel* channel : pool) {
        if (!channel->getIsAssigned() || channel->getSyncName() != syncName) continue;
        if (!isParallelOnly || channel->getSyncCounter() == syncCounter_) return true;
    }
    return false;
}

bool Manager::checkAssignedMusicBySyncName(const std::string& syncName) const { return checkAssigned(musicChannels_, syncName, false); }
bool Manager::checkAssignedSoundBySyncName(const std::string& syncName) const { return checkAssigned(soundChannels_, syncName, false); }
bool Manager::checkParallelMusicBySyncName(const std::string& syncName) const { return checkAssigned(musicChannels_, syncName, true); }
bool Manager::checkParallelSoundBySyncName(const std::string& syncName) const { return checkAssigned(soundChannels_, syncName, true); }

// The test is for unequal, not smaller: once the counter has started over at 0, an older playback
// can carry a larger number such as 2147483646.
void Manager::stopExceptParallel(const std::vector<Channel*>& pool, const std::string& syncName) {
    for (Channel* channel : pool) {
        if (channel->getIsAssigned() && channel->getSyncName() == syncName && channel->getSyncCounter() != syncCounter_) {
            channel->stop();
        }
    }
}

void Manager::stopEqualCounter(const std::vector<Channel*>& pool, const std::string& syncName, int syncCounter) {
    // noSyncCounter marks a playback without a counter, so it cannot single one out and nothing is
    // stopped.
    if (syncCounter == Channel::noSyncCounter) return;
    for (Channel* channel : pool) {
        if (channel->getIsAssigned() && channel->getSyncName() == syncName && channel->getSyncCounter() == syncCounter) {
            channel->stop();
        }
    }
}

void Manager::stopMusicExceptParallelBySyncName(const std::string& syncName) { stopExceptParallel(musicChannels_, syncName); }
void Manager::stopSoundsExceptParallelBySyncName(const std::string& syncName) { stopExceptParallel(soundChannels_, syncName); }
// A caller can read syncCounter from the IChannel handle of a playback; the stop then reaches the
// playbacks of this name that share the number, not just that one.
void Manager::stopMusicEqualSyncCounterBySyncName(const std::string& syncName, int syncCounter) {
    stopEqualCounter(musicChannels_, syncName, syncCounter);
}
void Manager::stopSoundsEqualSyncCounterBySyncName(const std::string& syncName, int syncCounter) {
    stopEqualCounter(soundChannels_, syncName, syncCounter);
}

} // namespace Korvalin::Lumetria::Game::Managers::Audio
