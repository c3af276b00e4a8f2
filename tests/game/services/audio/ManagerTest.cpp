/*
 * Checks the audio manager at two levels: the on and off switches that write volumes to a mixer,
 * and the channels on which clips play. The channel tests use silent audio and a host that
 * advances only by step and runFor, so each frame is under the test's control. A sound given a
 * sync name also takes the manager's counter of the current frame. Name and counter together
 * decide whether a new sound counts as parallel to a running one and is refused, or comes later
 * and cuts it.
 */
#include "services/audio/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/RecordingMixer.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Audio::Manager;

// Volumes are in decibels: 0 leaves a group unchanged and -80 is the switched-off value. No frame
// is run in this test, so each change must be written within the call itself.
TEST(AudioManager, SwitchesSetTheExposedVolumesAtOnce) {
    Engine::Host host;
    auto audio = Engine::Object::create("Audio")->addComponent<Manager>();
    // The instance is registered as the component is added, before any frame has run.
    EXPECT_EQ(Manager::getInstance(), audio.get());
    EXPECT_TRUE(audio->object()->isKeptAcrossScenes());
    EXPECT_EQ(audio->getMixer()->getFloat("MusicVolume"), 0.0f);

    auto mixer = std::make_shared<TestSupport::RecordingMixer>();
    // Switched off before the new mixer arrives, so setMixer has to carry -80 over; a mixer that
    // merely kept its defaults would fail.
    audio->setIsSoundsEnabled(false);
    // A new mixer takes the current volumes.
    audio->setMixer(mixer);
    EXPECT_EQ(mixer->getFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(mixer->getFloat("SoundsVolume"), -80.0f);

    // Drops what setMixer wrote, leaving only the writes of the three switches below.
    mixer->changes.clear();
    audio->setIsMusicEnabled(false);
    audio->setIsMusicEnabled(true);
    audio->setIsSoundsEnabled(true);
    // Three calls give three writes: each switch touches its own parameter once, with no steps in
    // between and no write to the other group.
    const std::vector<std::pair<std::string, float>> expected{
        {"MusicVolume", -80.0f}, {"MusicVolume", 0.0f}, {"SoundsVolume", 0.0f}};
    EXPECT_EQ(mixer->changes, expected);
    EXPECT_EQ(audio->getMusicVolume(), 0.0f);
    EXPECT_EQ(audio->getSoundsVolume(), 0.0f);
}

namespace {

using Game::Managers::Audio::Channel;
using Game::Managers::Audio::Events;
using Game::Managers::Audio::IChannel;
using Game::Managers::Audio::Result;
using Game::Managers::Audio::SyncOptions;
using State = Result::State;
using Restricting = SyncOptions::RestrictingPlayback;
using Stopping = SyncOptions::StoppingPlayback;

// An eighth of a second is exact in binary, so sums of frames are exact too: 0.5 s is four frames,
// and positions can be compared with plain equality.
constexpr float dt = 0.125f;

// The sync options of the zipper hint's three sounds.
SyncOptions launchOptions() {
    return {"soundLaunch", std::vector<Restricting>{{"soundLaunch", Restricting::Type::parallel}},
            std::vector<Stopping>{{"soundLaunch", Stopping::Type::exceptParallel}}};
}
// The same rule as for the launch but under its own name, so launches and flights neither refuse
// nor cut each other.
SyncOptions flightOptions() {
    return {"soundFlight", std::vector<Restricting>{{"soundFlight", Restricting::Type::parallel}},
            std::vector<Stopping>{{"soundFlight", Stopping::Type::exceptParallel}}};
}
// The counter selects the flight that started in one particular frame, so a landing leaves other
// flights alone. Passing -1 selects none.
SyncOptions landingOptions(int flightCounter) {
    return {"soundLanding", std::vector<Restricting>{{"soundLanding", Restricting::Type::parallel}},
            std::vector<Stopping>{{"soundFlight", Stopping::Type::equalCounter, flightCounter},
                                  {"soundLanding", Stopping::Type::exceptParallel}}};
}

class AudioManagerChannels : public ::testing::Test {
protected:
    // Creates the manager after all fixture members exist, the silent audio included, and runs one
    // frame before the test plays anything.
    void SetUp() override {
        audio = Engine::Object::create("Audio")->addComponent<Manager>();
        host.step(dt);
    }

    Engine::Host host;
    TestSupport::SilentAudio silent;
    std::shared_ptr<Manager> audio;
    // Four frames long, so it ends within the tests that run on; the ten-second clip below
    // outlasts every test that plays it.
    Channel::ClipPtr shortClip = TestSupport::SilentAudio::clip(0.5, "short");
    Channel::ClipPtr longClip = TestSupport::SilentAudio::clip(10.0, "long");
};

TEST_F(AudioManagerChannels, PoolsHaveTheirDefaultSizesUnderTheKeptManager) {
    EXPECT_EQ(audio->getMusicChannels().size(), 1u);
    EXPECT_EQ(audio->getSoundChannels().size(), 16u);
    for (const Channel* channel : audio->getSoundChannels()) {
        EXPECT_TRUE(channel->getIsSoundChannel());
        // The channels live on objects of their own, so these must be kept as well or a scene
        // change would take them from the kept manager.
        EXPECT_TRUE(channel->object()->isKeptAcrossScenes());
        EXPECT_EQ(channel->getAudioSource()->getOutputGroup()->getName(), "sounds");
    }
    EXPECT_FALSE(audio->getMusicChannels().front()->getIsSoundChannel());
    EXPECT_EQ(audio->getMusicChannels().front()->getAudioSource()->getOutputGroup()->getName(), "music");
}

TEST_F(AudioManagerChannels, TheSeventeenthSoundFindsNoFreeChannel) {
    // Sounds without sync options are not held back by each other, so all sixteen may start in one
    // frame and only the pool size limits them.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(audio->playSound(longClip).state, State::ok) << i;
    Result last = audio->playSound(longClip);
    EXPECT_EQ(last.state, State::noFreeChannel);
    // Here the channel is null, unlike a sound refused by its sync options, which still names one.
    // Callers must look at the state first.
    EXPECT_EQ(last.channel, nullptr);
}

TEST_F(AudioManagerChannels, ForcedMusicReplacesTheRunningMusic) {
    int stopped = 0;
    Events events;
    events.stoppedEvent = [&](IChannel&, float, float) { ++stopped; };
    ASSERT_EQ(audio->playMusic(longClip, events, std::nullopt, true).state, State::ok);
    // There is one music channel, so an ordinary request finds it taken and leaves the running
    // music alone.
    EXPECT_EQ(audio->playMusic(shortClip).state, State::noFreeChannel);
    // The forced call stops the running clip first, which fires its stopped event once, and then
    // uses the same channel.
    Result forced = audio->playMusicForcibly(shortClip);
    EXPECT_EQ(forced.state, State::ok);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(audio->getMusicChannels().front()->getAudioSource()->getClip(), shortClip);
    audio->stopAllMusic();
    EXPECT_FALSE(audio->getMusicChannels().front()->getIsAssigned());
}

TEST_F(AudioManagerChannels, ControlsAnswerForTheChannelsState) {
    Result played = audio->playSound(longClip);
    IChannel& channel = *played.channel;
    EXPECT_EQ(channel.unPause().state, State::alreadyPlaying);
    EXPECT_EQ(channel.pause().state, State::ok);
    // A second pause is not repeated success: a paused channel reports that it is not playing,
    // though it stays assigned.
    EXPECT_EQ(channel.pause().state, State::notPlayingYet);
    // A paused channel is not free.
    EXPECT_NE(audio->playSound(longClip).channel, &channel);
    EXPECT_EQ(channel.unPause().state, State::ok);
    EXPECT_EQ(channel.stop().state, State::ok);
    // After stop the channel belongs to no clip, so each control is refused, yet the result still
    // names the channel it was asked of.
    for (auto result : {channel.stop(), channel.pause(), channel.unPause()}) {
        EXPECT_EQ(result.state, State::notAssignedYet);
        EXPECT_EQ(result.channel, &channel);
    }
}

TEST_F(AudioManagerChannels, AClipThatEndsFiresEndedOnceAndFreesItsChannelAStoppedOneFiresStopped) {
    std::vector<std::string> calls;
    // The callbacks are positional. Only the first, fifth and last record here, so the list shows
    // the start and the way each clip finished.
    Events events(
        [&](IChannel&, float required) { calls.push_back("started " + std::to_string(required)); },
        [&](IChannel&, float, float) {},
        nullptr, nullptr,
        [&](IChannel&, float, float) { calls.push_back("stopped"); },
        [&](IChannel&, float required) { calls.push_back("ended " + std::to_string(required)); });
    Result result = audio->playSound(shortClip, events);
    auto* channel = static_cast<Channel*>(result.channel);
    // Four frames of 0.125 s bring the clock exactly to the end of the clip.
    host.runFor(0.5f, dt);
    // The clip's end is seen in the frame after the audio clock reached it.
    EXPECT_TRUE(channel->getIsAssigned());
    host.step(dt);
    EXPECT_FALSE(channel->getIsAssigned());
    // Runs on for another second to show that the ended event is not fired again on the freed
    // channel.
    host.runFor(1.0f, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"started 0.500000", "ended 0.500000"}));

    calls.clear();
    audio->playSound(shortClip, events).channel->stop();
    // Runs past the moment at which the clip would have ended: a stopped clip must not fire ended
    // as well.
    host.runFor(1.0f, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"started 0.500000", "stopped"}));
}

TEST_F(AudioManagerChannels, UpdatesReportThePositionWhileTheClipRuns) {
    std::vector<float> positions;
    Events events;
    events.updateEvent = [&](IChannel&, float elapsed, float required) {
        positions.push_back(elapsed);
        EXPECT_FLOAT_EQ(required, 10.0f);
    };
    audio->playSound(longClip, events);
    host.runFor(0.375f, dt);
    // 0.375 s is three frames. The first update reports 0 because it sees the clock before that
    // frame's time is added, the same lag that makes a clip's end visible one frame late.
    EXPECT_EQ(positions, (std::vector<float>{0.0f, 0.125f, 0.25f}));
}

TEST_F(AudioManagerChannels, LaunchSoundsOfOneFrameRefuseEachOtherAndALaterOneCutsTheEarlier) {
    Result first = audio->playSoundWithSyncOptions(shortClip, std::nullopt, launchOptions());
    // No frame has passed, so both launches share the counter and the first one refuses the
    // second.
    Result second = audio->playSoundWithSyncOptions(shortClip, std::nullopt, launchOptions());
    EXPECT_EQ(first.state, State::ok);
    EXPECT_EQ(second.state, State::limitedByConditions);
    auto* refused = static_cast<Channel*>(second.channel);
    // The refused channel is returned with its sync name removed and its counter back at -1, so it
    // neither counts as a launch nor stays occupied.
    EXPECT_FALSE(refused->getSyncName().has_value());
    EXPECT_EQ(refused->getSyncCounter(), -1);
    EXPECT_FALSE(refused->getIsAssigned());
    EXPECT_TRUE(audio->checkParallelSoundBySyncName("soundLaunch"));
    host.step(dt);
    // The step moved the manager's counter on: the first launch still plays, but it no longer
    // counts as parallel and cannot refuse a new one.
    EXPECT_FALSE(audio->checkParallelSoundBySyncName("soundLaunch"));
    EXPECT_TRUE(audio->checkAssignedSoundBySyncName("soundLaunch"));
    // Only one frame of the 0.5 s clip has played, so the first channel is free because the launch
    // was cut and not because it ended.
    Result next = audio->playSoundWithSyncOptions(shortClip, std::nullopt, launchOptions());
    EXPECT_EQ(next.state, State::ok);
    // The earlier launch was stopped and its channel, the first, reused.
    EXPECT_EQ(next.channel, first.channel);
}

TEST_F(AudioManagerChannels, AFlightOfALaterFrameCutsTheEarlierOne) {
    Result a = audio->playSoundWithSyncOptions(longClip, std::nullopt, flightOptions());
    host.step(dt);
    Result b = audio->playSoundWithSyncOptions(longClip, std::nullopt, flightOptions());
    ASSERT_EQ(b.state, State::ok);
    // The earlier flight was stopped, so its channel took the new one.
    EXPECT_EQ(b.channel, a.channel);
    // The second channel was never needed, which shows that the earlier flight was stopped before
    // a free channel was looked for.
    EXPECT_FALSE(audio->getSoundChannels()[1]->getIsAssigned());
}

TEST_F(AudioManagerChannels, ALandingStopsOnlyTheFlightSoundOfItsOwnFlier) {
    // Two flights of two frames, both still running (played without their cutting rule).
    Result a = audio->playSound(longClip, std::nullopt, std::string("soundFlight"));
    host.step(dt);
    Result b = audio->playSound(longClip, std::nullopt, std::string("soundFlight"));
    // Both counters are copied now, because a channel that is reused takes the counter of its new
    // sound, as the landing does below with a.channel.
    int flightA = a.channel->getSyncCounter();
    int flightB = b.channel->getSyncCounter();
    ASSERT_NE(flightA, flightB);
    host.step(dt);
    Result landing = audio->playSoundWithSyncOptions(shortClip, std::nullopt, landingOptions(flightA));
    // The landing cut its own flight and took over that channel; the other flight plays on.
    EXPECT_EQ(landing.channel, a.channel);
    EXPECT_EQ(static_cast<Channel*>(a.channel)->getSyncName(), "soundLanding");
    EXPECT_EQ(static_cast<Channel*>(b.channel)->getSyncName(), "soundFlight");
    EXPECT_TRUE(static_cast<Channel*>(b.channel)->getIsAssigned());
    // A second landing in the same frame is refused, but its stopping items ran first.
    Result second = audio->playSoundWithSyncOptions(shortClip, std::nullopt, landingOptions(flightB));
    EXPECT_EQ(second.state, State::limitedByConditions);
    EXPECT_FALSE(audio->checkAssignedSoundBySyncName("soundFlight"));
}

TEST_F(AudioManagerChannels, NoSyncCounterMinusOneStopsNothing) {
    Result plain = audio->playSound(longClip, std::nullopt, std::string("soundFlight"));
    Result unnamed = audio->playSound(longClip);
    // A sound without a sync name carries -1, so this value must not act as a real frame number in
    // the stopping calls below.
    EXPECT_EQ(unnamed.channel->getSyncCounter(), -1);
    EXPECT_EQ(plain.channel->getSyncCounter(), audio->getSyncCounter());
    audio->playSoundWithSyncOptions(shortClip, std::nullopt, landingOptions(-1));
    audio->stopSoundsEqualSyncCounterBySyncName("soundFlight", -1);
    EXPECT_TRUE(audio->checkAssignedSoundBySyncName("soundFlight"));
    // Started in this same frame, the flight counts as parallel and is spared.
    audio->stopSoundsExceptParallelBySyncName("soundFlight");
    EXPECT_TRUE(audio->checkAssignedSoundBySyncName("soundFlight"));  // started in this frame
    host.step(dt);
    // The channel keeps the counter of the frame in which it started, so the flight can still be
    // picked out after the manager's counter has moved on.
    audio->stopSoundsEqualSyncCounterBySyncName("soundFlight", plain.channel->getSyncCounter());
    EXPECT_FALSE(audio->checkAssignedSoundBySyncName("soundFlight"));
}

TEST_F(AudioManagerChannels, TheLaunchSoundsEndStartsTheFlightSound) {
    // Starts at -2 so that an ended event that never fired can be told from a refused flight,
    // which gives -1. The check for 0 or more rules out both.
    int flightCounter = -2;
    Events launch;
    launch.endedEvent = [&](IChannel&, float) {
        // Plays a sound from inside another channel's ended event, so the manager has to accept a
        // new clip while it is still handling the finished one.
        Result flight = audio->playSoundWithSyncOptions(longClip, std::nullopt, flightOptions());
        flightCounter = flight.state == State::ok ? flight.channel->getSyncCounter() : -1;
    };
    audio->playSoundWithSyncOptions(shortClip, launch, launchOptions());
    // Eight frames: the launch is seen to end in the fifth, and the flight it starts is still
    // running at the end.
    host.runFor(1.0f, dt);
    EXPECT_GE(flightCounter, 0);
    EXPECT_TRUE(audio->checkAssignedSoundBySyncName("soundFlight"));
}

TEST_F(AudioManagerChannels, SilencedSoundsKeepPlayingOnTheirChannels) {
    Result sound = audio->playSound(longClip);
    audio->setIsSoundsEnabled(false);
    // Exactly zero: -80 dB worked out as a plain ratio would leave 0.0001, which this comparison
    // would not accept.
    EXPECT_FLOAT_EQ(silent.backend().getGain(1), 0.0f);
    host.runFor(0.5f, dt);
    // Switching sounds off mutes them without pausing or freeing the channel, so a long sound is
    // heard again from wherever it has got to.
    EXPECT_TRUE(static_cast<Channel*>(sound.channel)->getIsPlaying());
    audio->setIsSoundsEnabled(true);
    EXPECT_FLOAT_EQ(silent.backend().getGain(1), 1.0f);
}

TEST(AudioManager, TheGameMixerExposesTheMusicAndSoundsGroupsVolumes) {
    auto mixer = Manager::createMixer();
    const std::pair<const char*, const char*> groups[] = {{"music", "MusicVolume"}, {"sounds", "SoundsVolume"}};
    for (auto [group, parameter] : groups) {
        auto found = mixer->findGroup(group);
        ASSERT_TRUE(found) << group;
        // The write succeeds only for an exposed parameter, and -12 differs from both switch
        // values, so the group's volume below must have come from it.
        ASSERT_TRUE(mixer->setFloat(parameter, -12.0f)) << parameter;
        EXPECT_FLOAT_EQ(found->getVolumeDb(), -12.0f) << group;
    }
    // An unexposed parameter gives an empty optional and not 0, so it cannot be mistaken for full
    // volume.
    EXPECT_FALSE(mixer->getFloat("MasterVolume").has_value());
}

// The counter runs from 0 to 2147483646 and then returns to 0. It therefore never overflows or
// turns negative, which keeps -1 free as the mark of a sound without a counter.
TEST(AudioManager, TheFrameCounterWrapsBeforeTheLargestInt) {
    EXPECT_EQ(Manager::nextSyncCounter(0), 1);
    EXPECT_EQ(Manager::nextSyncCounter(2147483645), 2147483646);
    EXPECT_EQ(Manager::nextSyncCounter(2147483646), 0);
}

} // namespace
