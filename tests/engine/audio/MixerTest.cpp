/*
 * Checks that a ParameterMixer starts its named parameter at zero, stores a new value and refuses
 * a name it was not built with.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

TEST(ParameterMixer, KeepsOnlyItsExposedParameters) {
    Engine::Audio::ParameterMixer mixer({"MusicVolume"});
    EXPECT_EQ(mixer.getFloat("MusicVolume"), 0.0f);
    EXPECT_TRUE(mixer.setFloat("MusicVolume", -80.0f));
    EXPECT_EQ(mixer.getFloat("MusicVolume"), -80.0f);
    EXPECT_FALSE(mixer.setFloat("Other", 1.0f));
    EXPECT_EQ(mixer.getFloat("Other"), std::nullopt);
}
