#include "services/audio/Manager.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/RecordingMixer.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Audio::Manager;

TEST(AudioManager, SwitchesSetTheExposedVolumesAtOnce) {
    Engine::Host host;
    auto audio = Engine::Object::create("Audio")->addComponent<Manager>();
    EXPECT_EQ(Manager::getInstance(), audio.get());
    EXPECT_TRUE(audio->object()->isKeptAcrossScenes());
    EXPECT_EQ(audio->getMixer()->getFloat("MusicVolume"), 0.0f);

    auto mixer = std::make_shared<TestSupport::RecordingMixer>();
    audio->setIsSoundsEnabled(false);
    // A new mixer takes the current volumes.
    audio->setMixer(mixer);
    EXPECT_EQ(mixer->getFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(mixer->getFloat("SoundsVolume"), -80.0f);

    mixer->changes.clear();
    audio->setIsMusicEnabled(false);
    audio->setIsMusicEnabled(true);
    audio->setIsSoundsEnabled(true);
    const std::vector<std::pair<std::string, float>> expected{
        {"MusicVolume", -80.0f}, {"MusicVolume", 0.0f}, {"SoundsVolume", 0.0f}};
    EXPECT_EQ(mixer->changes, expected);
    EXPECT_EQ(audio->getMusicVolume(), 0.0f);
    EXPECT_EQ(audio->getSoundsVolume(), 0.0f);
}
