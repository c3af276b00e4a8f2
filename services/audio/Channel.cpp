/*
 * Runs one playback at a time on an audio source and reports its course through the caller's
 * callbacks. A free channel becomes assigned and playing in start, pausing clears only the playing
 * flag, and stop or the end of the clip clears both, so a playing channel is an assigned one too.
 * The controls check these flags, move the source, update the flags and only then call back, so a
 * callback meets the new state.
 */
#include "services/audio/Channel.h"

#include "engine/core/Object.h"
#include "services/audio/IChannelAccess.h"

namespace Korvalin::Lumetria::Game::Managers::Audio {

template <typename Callback, typename... Args>
void Channel::fire(Callback Events::*member, Args... args) {
    if (!events_ || !((*events_).*member)) return;
    // A copy runs: the callback may start the next playback on this very channel, which
    // replaces the events it came from.
    Callback callback = (*events_).*member;
    callback(*this, args...);
}

void Channel::onCreate() {
    if (!audioSource_ && object()) audioSource_ = object()->getComponent<Engine::Audio::Source>();
}

float Channel::elapsed() const { return audioSource_ ? static_cast<float>(audioSource_->getTime()) : 0.0f; }

float Channel::required() const { return audioSource_ ? static_cast<float>(audioSource_->getClipLength()) : 0.0f; }

// A paused channel is still assigned, so it is refused as well. The counter is chosen before the
// name is moved away, since only a named playback carries one.
Result Channel::play(ClipPtr clip, std::optional<Events> events, std::optional<std::string> syncName, bool isLoop) {
    if (isAssigned_) return {Result::State::alreadyAssigned, this};
    if (isPlaying_) return {Result::State::alreadyPlaying, this};
    syncCounter_ = syncName && channelAccess_ ? channelAccess_->getSyncCounter() : noSyncCounter;
    syncName_ = std::move(syncName);
    return start(std::move(clip), std::move(events), isLoop);
}

Result Channel::playWithSyncOptions(ClipPtr clip, std::optional<Events> events,
                                    const std::optional<SyncOptions>& syncOptions, bool isLoop) {
    if (isAssigned_) return {Result::State::alreadyAssigned, this};
    if (isPlaying_) return {Result::State::alreadyPlaying, this};
    if (!syncOptions) {
        syncName_.reset();
        syncCounter_ = noSyncCounter;
        return start(std::move(clip), std::move(events), isLoop);
    }
    int current = channelAccess_ ? channelAccess_->getSyncCounter() : 0;
    if (syncOptions->restrictingPlaybackItems && channelAccess_) {
        const auto& pool = isSoundChannel_ ? channelAccess_->getSoundChannels() : channelAccess_->getMusicChannels();
        bool isRefused = false;
        // Only taken channels of the same pool count, paused ones included. With the counter at 7,
        // a parallel item refuses if a playback of its name carries 7 and lets one with 6 pass; an
        // assigned item refuses on either.
        for (const auto& item : *syncOptions->restrictingPlaybackItems) {
            for (const Channel* other : pool) {
                if (!other->isAssigned_ || other->syncName_ != item.name) continue;
                using Type = SyncOptions::RestrictingPlayback::Type;
                if (item.type == Type::assigned || (item.type == Type::parallel && other->syncCounter_ == current)) {
                    isRefused = true;
                    break;
                }
            }
            if (isRefused) break;
        }
        // A refusal leaves the channel free, its source and callbacks untouched.
        if (isRefused) {
            syncName_.reset();
            syncCounter_ = noSyncCounter;
            return {Result::State::limitedByConditions, this};
        }
    }
    syncName_ = syncOptions->name;
    syncCounter_ = current;
    return start(std::move(clip), std::move(events), isLoop);
}

Result Channel::start(ClipPtr clip, std::optional<Events> events, bool isLoop) {
    events_ = std::move(events);
    isAssigned_ = true;
    isPlaying_ = true;
    if (audioSource_) {
        audioSource_->setClip(std::move(clip));
        audioSource_->setLoop(isLoop);
        audioSource_->play();
    }
    // The flags and the clip are in place by now, so the callback may pause or stop this playback;
    // ok is returned whatever it does.
    fire(&Events::startedEvent, required());
    return {Result::State::ok, this};
}

Result Channel::pause() {
    if (!isAssigned_) return {Result::State::notAssignedYet, this};
    if (!isPlaying_) return {Result::State::notPlayingYet, this};
    if (audioSource_) audioSource_->pause();
    isPlaying_ = false;
    fire(&Events::pausedEvent, elapsed(), required());
    return {Result::State::ok, this};
}

Result Channel::unPause() {
    if (!isAssigned_) return {Result::State::notAssignedYet, this};
    if (isPlaying_) return {Result::State::alreadyPlaying, this};
    if (audioSource_) audioSource_->unPause();
    isPlaying_ = true;
    fire(&Events::unPausedEvent, elapsed(), required());
    return {Result::State::ok, this};
}

Result Channel::stop() {
    if (!isAssigned_) return {Result::State::notAssignedYet, this};
    // The position is read before the source lets go of it.
    float at = elapsed();
    if (audioSource_) audioSource_->stop();
    // Freed before the callback, so that the callback can start the next playback here.
    isAssigned_ = false;
    isPlaying_ = false;
    fire(&Events::stoppedEvent, at, required());
    return {Result::State::ok, this};
}

void Channel::onUpdate(float) {
    // Without this check a paused playback whose source reports not playing would be taken as
    // ended.
    if (!isAssigned_ || !isPlaying_) return;
    if (audioSource_ && audioSource_->isPlaying()) {
        fire(&Events::updateEvent, elapsed(), required());
        return;
    }
    // Still flagged as playing while the source is not: the clip is over. A channel with no source
    // ends at its first update, with 0 as its length.
    isAssigned_ = false;
    isPlaying_ = false;
    fire(&Events::endedEvent, required());
}

} // namespace Korvalin::Lumetria::Game::Managers::Audio
