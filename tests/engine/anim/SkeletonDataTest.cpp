/*
 * Checks the reader of JSON skeleton descriptors along three paths: parse, which takes the text
 * directly and throws std::runtime_error on a fault; load, which finds the text among the
 * resources and answers null instead of throwing; and the sharing of loaded data within one Host.
 * The faults form a table run through a single parameterized test, so a new rule of the parser
 * needs only a new row. The load tests write their descriptors into TempResources first, and
 * LogCapture tells a missing descriptor, which logs no error, from a broken one, which does.
 */
#include "engine/anim/SkeletonData.h"
#include "engine/core/Host.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"
#include "support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Engine::Anim::SkeletonData;

// The two events are written latest first, 0.6 before 0.1, so finding "lift" at index 0 shows that
// the parser sorts by time instead of keeping the order of the text. The descriptor has no name of
// its own at the top level; getName returns the second argument of parse.
TEST(AnimSkeletonData, ReadsSizeAnimationsAndEventsInTimeOrder) {
    auto data = SkeletonData::parse(R"({"width": 400, "height": 300, "sprite": "Sprites/Chest", "frameCount": 4,
        "animations": [
          {"name": "idle", "duration": 1.0},
          {"name": "OnPrize", "duration": 0.8, "frames": [1, 3],
           "events": [{"name": "land", "time": 0.6, "int": 2}, {"name": "lift", "time": 0.1, "string": "up"}]}]})",
                                    "Chest");
    EXPECT_EQ(data->getName(), "Chest");
    EXPECT_FLOAT_EQ(data->getWidth(), 400.0f);
    EXPECT_FLOAT_EQ(data->getHeight(), 300.0f);
    EXPECT_EQ(data->getSpritePath(), "Sprites/Chest");
    EXPECT_EQ(data->getFrameCount(), 4);
    ASSERT_EQ(data->getAnimations().size(), 2u);
    const auto* prize = data->findAnimation("OnPrize");
    // An ASSERT rather than an EXPECT, because the lines below dereference the pointer.
    ASSERT_TRUE(prize);
    EXPECT_FLOAT_EQ(prize->duration, 0.8f);
    // "frames" is a pair of first and last index, both included: [1, 3] ends on the last frame of
    // a strip of four, which runs from 0 to 3.
    EXPECT_EQ(prize->firstFrame, 1);
    EXPECT_EQ(prize->lastFrame, 3);
    ASSERT_EQ(prize->events.size(), 2u);
    EXPECT_EQ(prize->events[0].name, "lift");
    EXPECT_EQ(prize->events[0].stringValue, "up");
    EXPECT_EQ(prize->events[1].intValue, 2);
    EXPECT_EQ(data->findAnimation("missing"), nullptr);
}

// One row of the fault table: a label for the case, the text to parse, and a piece of the message
// that must appear in the exception. The pointers own nothing, so rows have to use string literals
// or other text that outlives the tests.
struct BadDescriptor {
    const char* name;
    const char* json;
    const char* fault;
};

class AnimSkeletonDataFaults : public ::testing::TestWithParam<BadDescriptor> {};

// Reaching FAIL means that parse returned, so a bad descriptor that is accepted fails its case.
// Only std::runtime_error is caught; an exception of another type escapes to the test framework
// and fails the case too.
TEST_P(AnimSkeletonDataFaults, NameTheParserAndTheFault) {
    try {
        SkeletonData::parse(GetParam().json, "Logo");
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        // The message must carry both the function that refused and the name given to parse, so
        // that a log line alone leads to the faulty descriptor.
        EXPECT_NE(message.find("Engine::Anim::SkeletonData::parse(): \"Logo\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

// The number rows are chosen so that a check made after narrowing to a 32-bit int would go wrong.
// 2147483648 is one above the largest int, 4294967296 would wrap to 0, and -9223372036854775808
// would also wrap to 0, turning the frames into the valid pair [0, 1]. 1e400 fits no double and
// fails while the text is read; 1e300 does fit, so the range check on "width" has to refuse it.
// For the strip of two frames the valid indices are 0 and 1, so [0, 2] is just outside.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimSkeletonDataFaults,
    ::testing::Values(
        BadDescriptor{"Truncated", "{\"width\": 1,", "malformed JSON"}, BadDescriptor{"NotAnObject", "[]", "must be an object"},
        BadDescriptor{"WidthMissing", R"({"height": 1, "animations": []})", "\"width\" must be a number"},
        BadDescriptor{"WidthZero", R"({"width": 0, "height": 1, "animations": []})", "positive"},
        BadDescriptor{"AnimationsMissing", R"({"width": 1, "height": 1})", "\"animations\" must be an array"},
        BadDescriptor{"AnimationWithoutAName", R"({"width": 1, "height": 1, "animations": [{"duration": 1}]})", "\"name\""},
        BadDescriptor{"NegativeDuration", R"({"width": 1, "height": 1, "animations": [{"name": "a", "duration": -1}]})", "negative"},
        BadDescriptor{"AnimationDefinedTwice", R"({"width": 1, "height": 1, "animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
                      "defined twice"},
        BadDescriptor{"EventOutsideTheAnimation", R"({"width": 1, "height": 1, "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
                      "outside the animation"},
        BadDescriptor{"FrameOutsideTheStrip", R"({"width": 1, "height": 1, "sprite": "S", "frameCount": 2,
                          "animations": [{"name": "a", "duration": 1, "frames": [0, 2]}]})",
                      "outside the sprite strip"},
        // Numbers beyond what the library or an int holds are the parser's own faults too.
        BadDescriptor{"WidthBeyondADouble", R"({"width": 1e400, "height": 1, "animations": []})", "malformed JSON"},
        BadDescriptor{"WidthBeyondAnInt", R"({"width": 1e300, "height": 1, "animations": []})", "\"width\" is too large"},
        BadDescriptor{"FrameCountFarBeyondAnInt", R"({"width": 1, "height": 1, "sprite": "S", "frameCount": 1e30, "animations": []})",
                      "\"frameCount\" is too large"},
        BadDescriptor{"FrameCountJustBeyondAnInt", R"({"width": 1, "height": 1, "sprite": "S", "frameCount": 2147483648, "animations": []})",
                      "\"frameCount\" is too large"},
        BadDescriptor{"FrameBeyondAnInt", R"({"width": 1, "height": 1, "sprite": "S", "frameCount": 2,
                          "animations": [{"name": "a", "duration": 1, "frames": [0, 18446744073709551615]}]})",
                      "\"frames\" is too large"},
        BadDescriptor{"FrameFarBelowZero", R"({"width": 1, "height": 1, "sprite": "S", "frameCount": 2,
                          "animations": [{"name": "a", "duration": 1, "frames": [-9223372036854775808, 1]}]})",
                      "\"frames\" is too large"},
        BadDescriptor{"EventIntBeyondAnInt", R"({"width": 1, "height": 1, "animations": [{"name": "a", "duration": 1,
                          "events": [{"name": "e", "time": 0, "int": 4294967296}]}]})",
                      "\"int\" is too large"}),
    TestSupport::CaseName());

// The resource path is given without ".json" and becomes the name of the data.
TEST(AnimSkeletonData, LoadsFromTheResourcesAndLogsAFaultyDescriptor) {
    TestSupport::TempResources resources;
    resources.write("Skeletons/Rays.json", R"({"width": 10, "height": 5, "animations": [{"name": "idle", "duration": 1}]})");
    resources.write("Skeletons/Broken.json", R"({"width": 10, "height": 5, "animations": {}})");
    auto rays = SkeletonData::load("Skeletons/Rays");
    ASSERT_TRUE(rays);
    EXPECT_EQ(rays->getName(), "Skeletons/Rays");
    TestSupport::LogCapture log;
    EXPECT_EQ(SkeletonData::load("Skeletons/Missing"), nullptr);
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
    EXPECT_EQ(SkeletonData::load("Skeletons/Broken"), nullptr);
    EXPECT_TRUE(log.contains("\"animations\" must be an array", Engine::Log::Type::error));
    // 1e400 fails while the JSON is being read, not in a check on a field, so this shows that load
    // turns that kind of fault into a logged error and a null as well.
    resources.write("Skeletons/Huge.json", R"({"width": 1e400, "height": 5, "animations": []})");
    EXPECT_EQ(SkeletonData::load("Skeletons/Huge"), nullptr);
    EXPECT_TRUE(log.contains("\"Skeletons/Huge\"", Engine::Log::Type::error)) << "logged, not thrown";
}

// The descriptor is rewritten between two loads in the same host, so getting the same pointer back
// shows that the second load did not parse it again. The next host has nothing kept and reads the
// version with width 20.
TEST(AnimSkeletonData, AHostParsesADescriptorOnceAndAnotherHostReadsItAfresh) {
    TestSupport::TempResources resources;
    resources.write("Skeletons/Hand.json", R"({"width": 10, "height": 5, "animations": [{"name": "idle", "duration": 1}]})");
    // Declared outside the block so that the data outlives the host that parsed it; its width is
    // still 10 at the end.
    std::shared_ptr<const SkeletonData> first;
    {
        Engine::Host host;
        first = SkeletonData::load("Skeletons/Hand");
        ASSERT_TRUE(first);
        resources.write("Skeletons/Hand.json", R"({"width": 20, "height": 5, "animations": []})");
        EXPECT_EQ(SkeletonData::load("Skeletons/Hand"), first) << "the host keeps what it parsed";
    }
    Engine::Host host;
    auto fresh = SkeletonData::load("Skeletons/Hand");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->getWidth(), 20.0f);
    EXPECT_EQ(first->getWidth(), 10.0f);
}

} // namespace
