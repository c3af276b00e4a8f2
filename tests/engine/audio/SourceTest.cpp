/*
 * Checks the life of a playing Source: pausing, stopping, looping, running out, and losing its
 * object or its backend. Playback advances as the tests step the host, so positions and end frames
 * can be compared exactly. The fixture notes the frame of a reported end, which lets a test tell a
 * sound that ran out by itself from one that was cut off, where the list stays empty.
 */
#include "engine/audio/Source.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"
#include "support/SilentAudio.h"
#include "support/TempResources.h"

#include <gtest/gtest.h>

namespace {

using Engine::Audio::Source;

// An eighth of a second is exact in binary, so sums of steps carry no rounding error.
constexpr float dt = 0.125f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = Engine::Object::create("Channel")->addComponent<Source>();
        source->setClip(TestSupport::SilentAudio::clip(0.5));
        // Besides noting the frame, the handler checks that it is given this very source and that
        // the source has already stopped playing when the call comes.
        source->setEndedEvent([this](Source& s) {
            EXPECT_EQ(&s, source.get());
            EXPECT_FALSE(s.isPlaying());
            endedFrames.push_back(host.world().getFrameCount());
        });
    }

    Engine::Host host;
    TestSupport::SilentAudio audio;
    std::shared_ptr<Source> source;
    std::vector<std::uint64_t> endedFrames;
};

TEST_F(AudioSourceTest, ASourceThatEndsByItselfReportsItAfterItsClipsLength) {
    EXPECT_DOUBLE_EQ(source->getClipLength(), 0.5);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    host.step(dt);
    host.step(dt);
    EXPECT_DOUBLE_EQ(source->getTime(), 0.25);
    host.runFor(1.0f, dt);
    // 0.5 s of clip at 0.125 s a frame: the fourth frame reaches the end.
    EXPECT_EQ(endedFrames, (std::vector<std::uint64_t>{4}));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->getTime(), 0.0);
    EXPECT_EQ(audio.backend().getVoiceCount(), 0u);
}

// The pause holds 0.125 through a whole second of frames, and the step after unPause goes on from
// there to 0.25. The second that follows stop is longer than the 0.5 s clip, so an end would have
// shown up by then.
TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopNeverReportsAnEnd) {
    source->play();
    host.step(dt);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    host.runFor(1.0f, dt);
    EXPECT_DOUBLE_EQ(source->getTime(), 0.125);
    source->unPause();
    host.step(dt);
    EXPECT_DOUBLE_EQ(source->getTime(), 0.25);
    source->stop();
    host.runFor(1.0f, dt);
    EXPECT_TRUE(endedFrames.empty());
    EXPECT_FALSE(source->isPlaying());
}

// Two seconds are four whole rounds of the 0.5 s clip, so the position is back at 0.
TEST_F(AudioSourceTest, ALoopingClipNeverEndsByItself) {
    source->setLoop(true);
    source->play();
    host.runFor(2.0f, dt);
    EXPECT_TRUE(endedFrames.empty());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->getTime(), 0.0);
}

// The first clip ends at 0.5 s, so next->play() is called from inside a host step. The new sound
// then needs 0.25 s of its own to run out.
TEST_F(AudioSourceTest, AnEndedHandlerCanStartTheNextSound) {
    auto next = Engine::Object::create("Next")->addComponent<Source>();
    next->setClip(TestSupport::SilentAudio::clip(0.25));
    source->setEndedEvent([&](Source&) { next->play(); });
    source->play();
    host.runFor(0.5f, dt);
    EXPECT_TRUE(next->isPlaying());
    host.runFor(0.25f, dt);
    EXPECT_FALSE(next->isPlaying());
}

// Playing again replaces the running voice instead of adding one, so the count stays at 1.
TEST_F(AudioSourceTest, PlayAgainRestartsAndPlayWithoutAClipWarns) {
    source->play();
    host.step(dt);
    source->play();
    EXPECT_DOUBLE_EQ(source->getTime(), 0.0);
    EXPECT_EQ(audio.backend().getVoiceCount(), 1u);
    auto silent = Engine::Object::create("Empty")->addComponent<Source>();
    TestSupport::LogCapture log;
    silent->play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(log.contains("without a clip", Engine::Log::Type::warning));
}

TEST_F(AudioSourceTest, ADestroyedSourceStopsItsVoice) {
    source->play();
    Engine::Object::destroy(source->getObject());
    // The voice is checked after a step, so the test holds whether destroy acts at once or by the
    // end of the frame.
    host.step(dt);
    EXPECT_EQ(audio.backend().getVoiceCount(), 0u);
    EXPECT_TRUE(endedFrames.empty());
}

TEST_F(AudioSourceTest, ChangingTheBackendStopsWhatPlayedWithoutAnEnd) {
    source->play();
    Engine::Audio::Device::get().setBackend(std::make_unique<Engine::Audio::SilentBackend>());
    // Asked before any step: the source must know at once that its voice went with the old
    // backend.
    EXPECT_FALSE(source->isPlaying());
    host.runFor(1.0f, dt);
    EXPECT_TRUE(endedFrames.empty());
}

TEST_F(AudioSourceTest, ClipsComeFromTheResourcesWithTheirRealLength) {
    TestSupport::TempResources resources;
    // 2000 frames at 8000 a second make 0.25 s.
    resources.write("Sounds/Click.wav", TestSupport::wavBytes(8000, 1, 2000));
    // The explicit length of 16 keeps the zero bytes in the string, which would otherwise end at
    // the first of them.
    resources.write("Sounds/Bad.wav", std::string("RIFF\x04\0\0\0WAVEjunk", 16));
    auto click = Engine::Audio::Clip::load("Sounds/Click");
    ASSERT_TRUE(click);
    EXPECT_DOUBLE_EQ(click->getLength(), 0.25);
    EXPECT_EQ(Engine::Audio::Clip::load("Sounds/Missing"), nullptr);
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Audio::Clip::load("Sounds/Bad"), nullptr);
    EXPECT_TRUE(log.contains("no \"fmt \" chunk", Engine::Log::Type::error));
}

} // namespace
