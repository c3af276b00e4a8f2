/*
 * Checks the SDL_mixer backend: decoding, group volumes, the end of a sound, and what reaches
 * stderr while a device is being opened. The fixture selects SDL's headless drivers, installs the
 * backend in the shared Device and removes it afterwards, so the sources of the tests play through
 * it. Sound advances in real time here, not with the host's frames alone. The last test stands
 * outside the fixture because it creates a backend with another driver.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Device.h"
#include "engine/audio/Source.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/SdlTestDrivers.h"
#include "support/WavBytes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

using Engine::Audio::Clip;
using Engine::Audio::Device;
using Engine::Audio::SdlAudioBackend;
using Engine::Audio::Source;

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before create, which opens the audio device.
        TestSupport::useHeadlessSdlDrivers();
        auto created = SdlAudioBackend::create();
        ASSERT_TRUE(created) << "SDL_mixer did not open the dummy audio device";
        // The Device takes ownership on the next line, so the raw pointer is taken while created
        // still holds the object. It stays valid until TearDown replaces the backend.
        backend = created.get();
        Device::get().setBackend(std::move(created));
    }
    void TearDown() override { Device::get().setBackend(nullptr); }

    std::shared_ptr<Source> source(std::shared_ptr<const Clip> clip) {
        auto s = Engine::Object::create("Channel")->addComponent<Source>();
        s->setClip(std::move(clip));
        return s;
    }

    Engine::Host host;
    SdlAudioBackend* backend = nullptr;
};

TEST_F(SdlAudioBackendTest, DecodesOggVorbisToItsRealLength) {
    std::ifstream in("tests/fixtures/audio/Tone.ogg", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto clip = Clip::fromBytes("Tone", bytes.str());
    // The length decoded by the backend must agree with the one the clip reports.
    EXPECT_NEAR(backend->getDecodedLength(clip), clip->getLength(), 0.01);
    EXPECT_NEAR(clip->getLength(), 0.75, 0.001);
}

TEST_F(SdlAudioBackendTest, GroupVolumesReachTheMixerChannelsAtOnce) {
    auto mixer = std::make_shared<Engine::Audio::AudioMixer>();
    mixer->expose("MusicVolume", mixer->addGroup("music"));
    auto music = source(Clip::fromBytes("loop", TestSupport::wavBytes(22050, 1, 22050)));
    music->setLoop(true);
    music->setOutputGroup(mixer->findGroup("music"));
    music->play();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(backend->getGain(1), 1.0f);
    mixer->setFloat("MusicVolume", -80.0f);
    EXPECT_FLOAT_EQ(backend->getGain(1), 0.0f);
    mixer->setFloat("MusicVolume", -6.0f);
    // -6 dB is a factor of about 0.501. The tolerance leaves room for SDL_mixer's channel volumes,
    // which are whole steps from 0 to 128, each about 0.008.
    EXPECT_NEAR(backend->getGain(1), 0.5f, 0.01f);
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->unPause();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SdlAudioBackendTest, ASoundThatEndsByItselfReportsItWithinItsLengthOfRealTime) {
    // 2205 frames at 22050 a second last 0.1 s, far inside the time limit below.
    auto sound = source(Clip::fromBytes("click", TestSupport::wavBytes(22050, 1, 2205)));
    int ended = 0;
    sound->setEndedEvent([&](Source&) { ++ended; });
    sound->play();
    // The audio device plays in real time: frames are stepped until it has, for at most 3 s.
    Uint64 deadline = SDL_GetTicks64() + 3000;
    while (ended == 0 && SDL_GetTicks64() < deadline) {
        host.step(1.0f / 60.0f);
        // Gives the audio device time to play; stepping the host does not make it go faster.
        SDL_Delay(5);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sound->isPlaying());
}

} // namespace

namespace {

// ALSA, probed by SDL on a machine without a sound card, writes lines of its own to stderr
// ahead of our one warning; only ours may reach it.
TEST(SdlAudioBackend, ProbingAlsaLeavesOnlyOurOwnWarningOnStderr) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the text getenv returned. After
    // that, before only tells whether the variable was set.
    std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::string file = (std::filesystem::temp_directory_path() / ("lumetria-stderr-" + std::to_string(getpid()))).string();
    // Sends text that is already buffered to the real stderr, not into the file.
    std::fflush(stderr);
    // The descriptor itself is replaced, since ALSA is a C library and redirecting std::cerr would
    // not catch its lines.
    int saved = dup(2);
    int captured = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(captured, 0);
    dup2(captured, 2);
    close(captured);
    bool opened = SdlAudioBackend::create() != nullptr;
    // Flushed again so that buffered text lands in the file before stderr is put back. The checks
    // come after that, so their failures show on the real stderr.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // A variable that was not set is removed again, as an empty value is not the same as none.
    if (before) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
    // Where a device does open there is nothing to warn about, so the warning is expected only
    // after a failure.
    if (!opened) {
        EXPECT_NE(text.find("SdlAudioBackend: no audio device"), std::string::npos) << text;
    }
}

} // namespace
