#pragma once

#include "engine/audio/Clip.h"
#include "engine/audio/Source.h"
#include "engine/core/Component.h"
#include "services/audio/Events.h"
#include "services/audio/IChannel.h"
#include "services/audio/Result.h"
#include "services/audio/SyncOptions.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Audio {

class IChannelAccess;

// One pooled playback slot of the audio manager: an audio source and the state of the
// playback it holds (free, running or paused), with its sync name and counter and its
// callbacks. Each frame it reports the position of a running playback, and frees itself when
// the clip has played to its end.
class Channel final : public Engine::Component, public IChannel {
public:
    static constexpr int noSyncCounter = -1;
    using ClipPtr = std::shared_ptr<const Engine::Audio::Clip>;

    Channel() = default;

    Result play(ClipPtr clip, std::optional<Events> events, std::optional<std::string> syncName, bool isLoop);
    Result playWithSyncOptions(ClipPtr clip, std::optional<Events> events, const std::optional<SyncOptions>& syncOptions,
                               bool isLoop);

    int getSyncCounter() const override { return syncCounter_; }
    Result pause() override;
    Result unPause() override;
    Result stop() override;

    bool getIsAssigned() const { return isAssigned_; }
    bool getIsPlaying() const { return isPlaying_; }
    const std::optional<std::string>& getSyncName() const { return syncName_; }

    void setIsSoundChannel(bool isSoundChannel) { isSoundChannel_ = isSoundChannel; }
    bool getIsSoundChannel() const { return isSoundChannel_; }
    void setChannelAccess(IChannelAccess* access) { channelAccess_ = access; }
    // The template's source; without one the channel takes the source on its object.
    void setAudioSource(std::shared_ptr<Engine::Audio::Source> source) { audioSource_ = std::move(source); }
    const std::shared_ptr<Engine::Audio::Source>& getAudioSource() const { return audioSource_; }

    void onCreate() override;
    void onUpdate(float deltaTime) override;

private:
    Result start(ClipPtr clip, std::optional<Events> events, bool isLoop);
    template <typename Callback, typename... Args>
    void fire(Callback Events::*member, Args... args);
    float elapsed() const;
    float required() const;

    std::shared_ptr<Engine::Audio::Source> audioSource_;
    bool isSoundChannel_ = false;
    IChannelAccess* channelAccess_ = nullptr;
    std::optional<std::string> syncName_;
    int syncCounter_ = noSyncCounter;
    std::optional<Events> events_;
    bool isAssigned_ = false;
    bool isPlaying_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio
