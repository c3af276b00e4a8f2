/*
 * Checks how a Track turns a time into a value: blending between keys, stepping for the active
 * property, and refusing an empty key list.
 */
#include "engine/anim/Track.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Anim::Track;

// The keys are given latest first and still sample in time order. At 0.25 the first channel is
// 0.25 and the third 1 - 0.25 = 0.75.
TEST(AnimTrack, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    Track track("", Track::Property::color, {{1.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.0f, {0.0f, 0.0f, 1.0f, 0.0f}}});
    EXPECT_EQ(track.sample(-1.0f), (Track::Value{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(track.sample(0.25f), (Track::Value{0.25f, 0.0f, 0.75f, 0.25f}));
    EXPECT_EQ(track.sample(2.0f), (Track::Value{1.0f, 0.0f, 0.0f, 1.0f}));
}

// 0.49 still reads the key at 0; the next value starts at exactly 0.5.
TEST(AnimTrack, ActiveTracksStepInsteadOfBlending) {
    Track track("Letter", Track::Property::active, {{0.0f, {0.0f}}, {0.5f, {1.0f}}});
    EXPECT_EQ(track.sample(0.49f)[0], 0.0f);
    EXPECT_EQ(track.sample(0.5f)[0], 1.0f);
}

TEST(AnimTrack, ATrackWithoutKeysIsRefused) {
    EXPECT_THROW(Track("", Track::Property::alpha, {}), std::invalid_argument);
}

} // namespace
