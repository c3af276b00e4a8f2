/*
 * Checks how the volume parameters of an AudioMixer, given in decibels, reach the sources routed
 * to its groups. Setting an exposed parameter changes its group, and the gain of a voice becomes
 * the source volume times 10^(dB/20), with -80 dB as full silence. The tests read that gain from
 * the silent backend by voice number, 1 for the first source played and 2 for the second.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Source.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/SilentAudio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Audio::AudioMixer;
using Engine::Audio::Source;

// Groups and parameters as a game would name them.
std::shared_ptr<AudioMixer> twoGroups() {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->expose("MusicVolume", mixer->addGroup("music"));
    mixer->expose("SoundsVolume", mixer->addGroup("sounds"));
    return mixer;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // Starts a looping source, so its voice cannot run out during a test. The order of the calls
    // decides the voice numbers that getGain is asked for.
    std::shared_ptr<Source> playing(const char* group, float volume = 1.0f) {
        auto source = Engine::Object::create(group)->addComponent<Source>();
        source->setClip(TestSupport::SilentAudio::clip(1.0));
        source->setOutputGroup(mixer->findGroup(group));
        source->setVolume(volume);
        source->setLoop(true);
        source->play();
        return source;
    }

    // Members are destroyed in reverse order, so the host is built before the audio and the mixer
    // and outlives both.
    Engine::Host host;
    TestSupport::SilentAudio audio;
    std::shared_ptr<AudioMixer> mixer = twoGroups();
};

TEST_F(AudioMixerTest, TheGroupsApplyTheirDecibelsAtOnceToWhatIsPlaying) {
    auto music = playing("music");
    auto sound = playing("sounds", 0.5f);
    struct Case {
        const char* parameter;
        float db;
        float musicGain;
        float soundGain;
    };
    // The rows build on one another, as the mixer keeps both values: in the second row the music
    // is still silent from the first. At -6 dB the factor is about 0.501, so a source volume of
    // 0.5 gives about 0.251.
    const Case cases[] = {
        {"MusicVolume", -80.0f, 0.0f, 0.5f},
        {"SoundsVolume", -80.0f, 0.0f, 0.0f},
        {"MusicVolume", 0.0f, 1.0f, 0.0f},
        {"SoundsVolume", -6.0f, 1.0f, 0.5f * std::pow(10.0f, -6.0f / 20.0f)},
        {"SoundsVolume", 0.0f, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer->setFloat(c.parameter, c.db)) << c.parameter;
        // Checked before any frame: the change reached the backend inside setFloat.
        EXPECT_FLOAT_EQ(audio.backend().getGain(1), c.musicGain) << c.parameter << " " << c.db;
        EXPECT_FLOAT_EQ(audio.backend().getGain(2), c.soundGain) << c.parameter << " " << c.db;
        EXPECT_FLOAT_EQ(*mixer->getFloat(c.parameter), c.db);
    }
    // Silenced, still playing and holding their voices.
    mixer->setFloat("MusicVolume", -80.0f);
    host.runFor(0.5f, 0.125f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(audio.backend().getGain(1), 0.0f);
}

// The group is silenced before the source exists, so play has to apply the group's volume itself
// instead of relying on a later setFloat.
TEST_F(AudioMixerTest, ASourceStartedInASilencedGroupStartsSilent) {
    mixer->setFloat("SoundsVolume", -80.0f);
    auto sound = playing("sounds");
    EXPECT_FLOAT_EQ(audio.backend().getGain(1), 0.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAndValuesThatAreNotFiniteAreRefused) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(mixer->setFloat("MasterVolume", 0.0f));
    EXPECT_FALSE(mixer->getFloat("MasterVolume").has_value());
    // NaN is refused with an error and the old value stays. The -200 below is finite, so it is
    // accepted but held at the floor of -80.
    EXPECT_FALSE(mixer->setFloat("MusicVolume", std::nanf("")));
    EXPECT_TRUE(log.contains("MusicVolume", Engine::Log::Type::error));
    EXPECT_FLOAT_EQ(*mixer->getFloat("MusicVolume"), 0.0f);
    EXPECT_TRUE(mixer->setFloat("MusicVolume", -200.0f));
    EXPECT_FLOAT_EQ(*mixer->getFloat("MusicVolume"), -80.0f);
    // A parameter name can be exposed once; a second try fails even for another group.
    EXPECT_FALSE(mixer->expose("MusicVolume", mixer->findGroup("sounds")));
}

} // namespace
