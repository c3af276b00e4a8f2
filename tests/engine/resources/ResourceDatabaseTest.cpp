/*
 * Exercises ResourceDatabase end to end: files in a resources folder are loaded by a path without
 * an extension, and the asset, failure or log entry that comes back is compared. Tests on the
 * fixture read files kept in the source tree, while the plain ones build their own folder with
 * TempResources. The usual asynchronous order is to create a Host, call loadAsync, let the reads
 * end with waitForPendingLoads and then step the Host, since a request completes inside a frame.
 * The later tests rely on decoded assets being shared for as long as their Host runs.
 */
#include "engine/resources/ResourceDatabase.h"

#include "engine/core/Host.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SettingsOverride.h"
#include "tests/support/TempResources.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::AudioClip;
using Engine::ResourceDatabase;
using Engine::SkeletonDescriptor;
using Engine::Sprite;
using Engine::TextAsset;
using TestSupport::LogCapture;

namespace {

class ResourceDatabaseTest : public ::testing::Test {
protected:
    // googletest runs TearDown before the fixture's members are destroyed, so background reads
    // still in flight end while the settings override is in place. Without the wait a read could
    // outlive the folder setting it was started under.
    void TearDown() override { ResourceDatabase::waitForPendingLoads(); }

    TestSupport::SettingsOverride fixtures_{[](Engine::Settings& s) {
        s.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/tests/fixtures/resources";
    }};
};

} // namespace

TEST_F(ResourceDatabaseTest, EachKindComesFromItsExtension) {
    auto text = ResourceDatabase::load<TextAsset>("Texts/Greeting");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getKind(), Engine::AssetKind::text);
    EXPECT_EQ(text->getPath(), "Texts/Greeting");
    EXPECT_EQ(text->getText(), "Hello\nПривет\n");
    // The stored file starts with the three-byte UTF-8 byte order mark. getBytes keeps it while
    // getText, checked just above, starts at the H, so exact file content and text for display
    // come from different accessors.
    EXPECT_EQ(text->getBytes().substr(0, 3), "\xEF\xBB\xBF") << "the bytes stay as stored";

    auto sprite = ResourceDatabase::load<Sprite>("Sprites/Dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getWidth(), 3);
    EXPECT_EQ(sprite->getHeight(), 2);
    EXPECT_FLOAT_EQ(sprite->getAspect(), 1.5f);
    EXPECT_EQ(sprite->getFilePath().filename(), "Dot.png");

    auto skeleton = ResourceDatabase::load<SkeletonDescriptor>("Skeletons/Logo");
    ASSERT_TRUE(skeleton);
    EXPECT_NE(skeleton->getText().find("\"bones\""), std::string::npos);

    auto clip = ResourceDatabase::load<AudioClip>("Audio/Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getFormat(), AudioClip::Format::wav);
}

// The kind asked for picks the extension, so a Sprite at Texts/Greeting looks for a picture and
// finds none. Such misses give a null result and log nothing, which lets a caller probe for an
// optional resource.
TEST_F(ResourceDatabaseTest, MissingOrOtherKindGivesNoneWithoutComplaint) {
    LogCapture log;
    EXPECT_FALSE(ResourceDatabase::load<Sprite>("Texts/Greeting"));
    EXPECT_FALSE(ResourceDatabase::load<TextAsset>("Sprites/Dot"));
    EXPECT_FALSE(ResourceDatabase::load<AudioClip>("Skeletons/Logo"));
    EXPECT_FALSE(ResourceDatabase::load<TextAsset>("Texts/Nothing"));
    EXPECT_FALSE(ResourceDatabase::load<TextAsset>("Texts/Greeting.txt")) << "a path has no extension";
    EXPECT_FALSE(ResourceDatabase::load<TextAsset>("Texts")) << "a folder is not a resource";
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
}

// Refusal is about the form of the path, whether or not a file is there, and unlike a plain miss
// it is logged as an error.
TEST(ResourceDatabase, PathsThatLeaveTheFolderAreRefusedWithAnError) {
    TestSupport::TempResources resources;
    resources.writeAt(resources.root() / "secret.txt", "outside");
    resources.write("Texts/Inside.txt", "inside");
    resources.write("Texts/..Inside.txt", "a name that starts with dots");
    // Texts/../../secret goes down one folder and up two, ending above the resources folder, so
    // checking the first part alone would not do. Texts\\Inside would name an existing file if
    // written with a forward slash.
    const char* refused[] = {"../secret", "Texts/../../secret", "..", "/etc/hostname", "Texts\\Inside", ""};
    for (const char* path : refused) {
        LogCapture log;
        EXPECT_FALSE(ResourceDatabase::load<TextAsset>(path)) << path;
        EXPECT_TRUE(log.contains("refused the path", Engine::Log::Type::error)) << path;
    }
    LogCapture log;
    EXPECT_TRUE(ResourceDatabase::load<TextAsset>("Texts/Inside"));
    EXPECT_TRUE(ResourceDatabase::load<TextAsset>("Texts/..Inside")) << "only a \"..\" part is refused";
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
}

TEST(ResourceDatabase, ContentNotOfItsKindGivesNoneWithAnError) {
    TestSupport::TempResources resources;
    resources.write("Sprites/Fake.png", "GIF89a not a png at all");
    resources.write("Skeletons/Cut.json", "{\"bones\": [");
    // RIFF is a container shared by several formats: the first four bytes are right for a WAVE
    // file but the form type at byte 8 is not, so checking the opening mark alone would accept
    // this.
    resources.write("Audio/Fake.wav", "RIFF....AVI ");
    resources.write("Audio/Fake2.ogg", "ID3 mp3 really");
    // The length 6 is needed because the literal holds a zero byte, at which the plain constructor
    // would stop. The 6 + 22 = 28 bytes hold no sound and still load, so the header is enough
    // here.
    resources.write("Audio/Real.ogg", std::string("OggS\0\2", 6) + std::string(22, '\0'));
    const std::pair<const char*, const char*> cases[] = {
        {"Sprites/Fake", "is not a PNG picture"},
        {"Skeletons/Cut", "is not well-formed JSON"},
        {"Audio/Fake", "is not a WAVE file"},
        {"Audio/Fake2", "is not an Ogg stream"},
    };
    for (auto [path, why] : cases) {
        LogCapture log;
        // load returns a different pointer type for each kind, so the three branches are turned
        // into bool to give the conditional one type.
        bool loaded = std::string(path).starts_with("Sprites") ? bool(ResourceDatabase::load<Sprite>(path))
                      : std::string(path).starts_with("Audio") ? bool(ResourceDatabase::load<AudioClip>(path))
                                                                : bool(ResourceDatabase::load<SkeletonDescriptor>(path));
        EXPECT_FALSE(loaded) << path;
        EXPECT_TRUE(log.contains(why, Engine::Log::Type::error)) << path;
    }
    auto ogg = ResourceDatabase::load<AudioClip>("Audio/Real");
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->getFormat(), AudioClip::Format::ogg);
}

namespace {

// Writes the most significant byte first, as PNG stores its integers. For 20000, which is 0x4E20,
// the shifts 24, 16, 8 and 0 give the bytes 00 00 4E 20.
std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
    return bytes;
}

// A PNG signature and IHDR chunk claiming the size; the pixels are never looked at.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The 13 is the length of the IHDR data: 4 bytes of width, 4 of height and the 5 that follow.
    // The explicit 5 keeps that literal's zero bytes, which would otherwise end it early. The
    // whole header is 33 bytes.
    return std::string("\x89PNG\r\n\x1A\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
           std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// One expected failure of tryLoad: why is a fragment of the message, and isLogged tells whether
// tryLoad itself writes the error or leaves that to the caller's report().
struct FailedLoad {
    const char* path;
    Engine::ResourceFailure::Reason reason;
    const char* why;
    bool isLogged;
};

} // namespace

TEST(ResourceDatabase, FailuresCarryThePathAndTheReason) {
    using Reason = Engine::ResourceFailure::Reason;
    TestSupport::TempResources resources;
    std::filesystem::create_directories(resources.folder() / "Sprites/Folder.png");
    resources.write("Sprites/Huge.png", pngHeader(20000, 20000));
    // Tall and Wide separate the two bounds: 1 x 8193 has few pixels but a side over 8192, while
    // 8192 x 4097 keeps both sides legal and reaches 33562624 pixels, over the 33554432 allowed.
    resources.write("Sprites/Tall.png", pngHeader(1, 8193));
    resources.write("Sprites/Wide.png", pngHeader(8192, 4097));
    // The header claims a modest 8 x 8, so the picture bounds are kept; the padding of
    // maxFileBytes after the 33 header bytes is what takes the file over the cap.
    resources.write("Sprites/Large.png", pngHeader(8, 8) + std::string(ResourceDatabase::maxFileBytes, '\0'));
    const FailedLoad cases[] = {
        {"Sprites/Nothing", Reason::missing, "is missing: no .png file at", false},
        {"Sprites/Folder", Reason::folder, "is a folder, not a file", false},
        {"Sprites/Large", Reason::tooLarge, "over the cap of 16777216 bytes", true},
        {"Sprites/Huge", Reason::faulty, "is 20000 x 20000 pixels, over the bound of 8192 per side", true},
        {"Sprites/Tall", Reason::faulty, "is 1 x 8193 pixels, over the bound", true},
        {"Sprites/Wide", Reason::faulty, "and 33554432 pixels", true},
    };
    for (const FailedLoad& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        auto loaded = ResourceDatabase::tryLoad<Sprite>(c.path);
        EXPECT_FALSE(loaded.asset);
        ASSERT_TRUE(loaded.failure);
        EXPECT_EQ(loaded.failure->reason, c.reason);
        EXPECT_EQ(loaded.failure->path, c.path);
        EXPECT_NE(loaded.failure->message.find(std::string("\"") + c.path + "\""), std::string::npos) << loaded.failure->message;
        EXPECT_NE(loaded.failure->message.find(c.why), std::string::npos) << loaded.failure->message;
        // For Sprites/Nothing the count goes from 0 to 1 with report(); for Sprites/Large it is 1
        // already and report() leaves it so. A report() that logged regardless would make it 2.
        EXPECT_EQ(log.count(Engine::Log::Type::error), c.isLogged ? 1u : 0u);
        // A caller without a fallback: one error, whoever logs it.
        loaded.failure->report();
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains(c.why, Engine::Log::Type::error));
    }
    // 8192 x 4096 is exactly 33554432 pixels with one side exactly at 8192, so both bounds are
    // inclusive.
    resources.write("Sprites/Bound.png", pngHeader(8192, 4096));
    auto bound = ResourceDatabase::tryLoad<Sprite>("Sprites/Bound");
    ASSERT_TRUE(bound.asset) << "the bound itself is accepted";
    EXPECT_FALSE(bound.failure);
    EXPECT_EQ(bound.asset->getHeight(), 4096);
}

TEST(ResourceDatabase, AsyncRequestCarriesTheFailure) {
    TestSupport::TempResources resources;
    std::filesystem::create_directories(resources.folder() / "Texts/Folder.txt");
    resources.write("Texts/Large.txt", std::string(ResourceDatabase::maxFileBytes + 1, 'a'));
    Engine::Host host;
    auto missing = ResourceDatabase::loadAsync<TextAsset>("Texts/Nothing");
    auto folder = ResourceDatabase::loadAsync<TextAsset>("Texts/Folder");
    auto large = ResourceDatabase::loadAsync<TextAsset>("Texts/Large");
    ResourceDatabase::waitForPendingLoads();
    // The capture starts after the reads have ended, so the one error counted below is logged
    // while the frames complete the requests, and not by the read itself.
    LogCapture log;
    host.step(0.016f);
    host.step(0.016f);
    for (const auto& request : {missing, folder, large}) {
        ASSERT_TRUE(request->isDone());
        EXPECT_FALSE(request->getAsset());
        ASSERT_TRUE(request->getFailure()) << request->getPath();
        EXPECT_EQ(request->getFailure()->path, request->getPath());
    }
    EXPECT_EQ(missing->getFailure()->reason, Engine::ResourceFailure::Reason::missing);
    EXPECT_EQ(folder->getFailure()->reason, Engine::ResourceFailure::Reason::folder);
    EXPECT_EQ(large->getFailure()->reason, Engine::ResourceFailure::Reason::tooLarge);
    EXPECT_EQ(log.count(Engine::Log::Type::error), 1u) << "only the file over the cap is the database's to log";
    EXPECT_TRUE(log.contains("\"Texts/Large\"", Engine::Log::Type::error));
}

TEST(ResourceDatabase, OggIsPreferredWhenBothClipsExist) {
    TestSupport::TempResources resources;
    resources.write("Audio/Both.ogg", "OggS" + std::string(24, '\0'));
    resources.write("Audio/Both.wav", "RIFF\0\0\0\0WAVE");
    auto clip = ResourceDatabase::load<AudioClip>("Audio/Both");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getFormat(), AudioClip::Format::ogg);
}

// Finishing the read and completing the request are separate steps: waitForPendingLoads brings the
// first, a stepped frame the second. Handlers then run in the order they were added, and one added
// later runs inside addCompletedHandler itself.
TEST_F(ResourceDatabaseTest, AsyncLoadCompletesOnTheMainThreadInALaterFrame) {
    Engine::Host host;
    auto request = ResourceDatabase::loadAsync<TextAsset>("Texts/Greeting");
    std::vector<std::string> calls;
    request->addCompletedHandler([&] { calls.push_back("first"); });
    request->addCompletedHandler([&] { calls.push_back("second"); });
    ResourceDatabase::waitForPendingLoads();
    EXPECT_FALSE(request->isDone()) << "the read is done but only the main thread completes it";
    EXPECT_FALSE(request->getAsset());

    host.step(0.016f);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->getAsset());
    EXPECT_EQ(request->getAsset()->getText(), "Hello\nПривет\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    request->addCompletedHandler([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late") << "a handler added after completion runs at once";
    host.step(0.016f);
    EXPECT_EQ(calls.size(), 3u) << "handlers run once";
}

// Here the load is asked for from inside a frame, and its read ends within that same frame.
// Completion still waits for the next one, so the request does not change state halfway through a
// frame.
TEST_F(ResourceDatabaseTest, AsyncLoadAskedWithinAFrameNeverCompletesInThatFrame) {
    Engine::Host host;
    std::shared_ptr<Engine::ResourceRequest<Sprite>> request;
    auto token = host.addStageHandler(Engine::Host::Stage::input, [&](float) {
        if (request) return;
        request = ResourceDatabase::loadAsync<Sprite>("Sprites/Dot");
        // The read reaches the dispatcher before this frame drains it.
        ResourceDatabase::waitForPendingLoads();
    });
    host.step(0.016f);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->isDone());
    host.removeStageHandler(token);
    host.step(0.016f);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->getAsset());
    EXPECT_EQ(request->getAsset()->getWidth(), 3);
}

TEST_F(ResourceDatabaseTest, AsyncLoadOfNothingCompletesWithNone) {
    Engine::Host host;
    LogCapture log;
    auto missing = ResourceDatabase::loadAsync<TextAsset>("Texts/Nothing");
    auto wrongKind = ResourceDatabase::loadAsync<AudioClip>("Sprites/Dot");
    auto refused = ResourceDatabase::loadAsync<TextAsset>("../Texts/Greeting");
    // The bad path is logged during the loadAsync call, before any wait or frame, yet its request
    // stays not done until the frame, just like the others.
    EXPECT_TRUE(log.contains("refused the path", Engine::Log::Type::error));
    EXPECT_FALSE(missing->isDone());
    EXPECT_FALSE(refused->isDone());
    ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(wrongKind->isDone());
    EXPECT_TRUE(refused->isDone());
    EXPECT_FALSE(missing->getAsset());
    EXPECT_FALSE(wrongKind->getAsset());
    EXPECT_FALSE(refused->getAsset());
}

TEST_F(ResourceDatabaseTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Engine::Host host;
    LogCapture log;
    auto request = ResourceDatabase::loadAsync<TextAsset>("Texts/Greeting");
    bool ranAfter = false;
    // The exception must not escape the frame or cost the next handler its call; it is logged with
    // its what() text under the type exception, apart from error.
    request->addCompletedHandler([] { throw std::runtime_error("handler broke"); });
    request->addCompletedHandler([&] { ranAfter = true; });
    ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(log.contains("handler broke", Engine::Log::Type::exception));
}

namespace {

struct KeptKind {
    const char* file;
    const char* path;
    std::string first;
    std::string second;
};

const std::string skeleton = R"({"width": 300, "height": 80, "animations": [{"name": "idle", "duration": 1.0}]})";

// Picks the kind from the suffix and returns the common base, so one loop can handle the kinds
// alike. Any other suffix, .ogg included, is loaded as text.
std::shared_ptr<const Engine::Asset> loadOf(const std::string& file, const char* path) {
    if (file.ends_with(".png")) return ResourceDatabase::load<Sprite>(path);
    if (file.ends_with(".json")) return ResourceDatabase::load<SkeletonDescriptor>(path);
    if (file.ends_with(".wav")) return ResourceDatabase::load<AudioClip>(path);
    return ResourceDatabase::load<TextAsset>(path);
}

} // namespace

// While a Host lives, a second load of a path returns the asset decoded the first time, even if
// the file's content has changed in between.
TEST(ResourceDatabase, ARunningHostKeepsWhatItDecodedAndSharesItWithoutReadingTheFileAgain) {
    TestSupport::TempResources resources;
    const KeptKind kinds[] = {
        {"Texts/Table.txt", "Texts/Table", "first", "second and longer"},
        {"Sprites/Cap.png", "Sprites/Cap", pngHeader(4, 2), pngHeader(8, 8)},
        {"Skeletons/Hand.json", "Skeletons/Hand", skeleton, R"({"width": 1)"},
        {"Sounds/Click.wav", "Sounds/Click", TestSupport::wavBytes(8000, 1, 100), TestSupport::wavBytes(8000, 2, 400)},
    };
    Engine::Host host;
    for (const KeptKind& kind : kinds) {
        resources.write(kind.file, kind.first);
        auto first = loadOf(kind.file, kind.path);
        ASSERT_TRUE(first) << kind.path;
        // The change would show if the file were read again: the picture goes from 4 x 2 to 8 x 8,
        // and the skeleton becomes JSON without its closing brace.
        resources.write(kind.file, kind.second);
        auto again = loadOf(kind.file, kind.path);
        // Compares the pointers, so an equal but separately decoded asset would fail here.
        EXPECT_EQ(again, first) << kind.path;
        EXPECT_EQ(again->getBytes(), kind.first) << kind.path;
    }
    auto request = ResourceDatabase::loadAsync<TextAsset>("Texts/Table");
    ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    host.step(0.016f);
    ASSERT_TRUE(request->getAsset());
    EXPECT_EQ(request->getAsset(), ResourceDatabase::load<TextAsset>("Texts/Table"));
    EXPECT_EQ(request->getAsset()->getText(), "first") << "an asynchronous load shares it too";
}

// Removal is noticed where an overwrite, in the test before, was not: after the next frame the
// kept asset is no longer handed out.
TEST(ResourceDatabase, AFileRemovedWhileTheHostRunsIsMissingFromTheNextFrame) {
    TestSupport::TempResources resources;
    resources.write("Sprites/Gone.png", pngHeader(4, 2));
    resources.write("Texts/Gone.txt", "soon gone");
    Engine::Host host;
    ASSERT_TRUE(ResourceDatabase::load<Sprite>("Sprites/Gone"));
    ASSERT_TRUE(ResourceDatabase::load<TextAsset>("Texts/Gone"));
    std::filesystem::remove(resources.folder() / "Sprites/Gone.png");
    std::filesystem::remove(resources.folder() / "Texts/Gone.txt");
    host.step(0.016f);
    auto sprite = ResourceDatabase::tryLoad<Sprite>("Sprites/Gone");
    EXPECT_FALSE(sprite.asset);
    ASSERT_TRUE(sprite.failure);
    EXPECT_EQ(sprite.failure->reason, Engine::ResourceFailure::Reason::missing);
    auto request = ResourceDatabase::loadAsync<TextAsset>("Texts/Gone");
    ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    host.step(0.016f);
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->getAsset());
    resources.write("Sprites/Gone.png", pngHeader(8, 8));
    EXPECT_TRUE(ResourceDatabase::load<Sprite>("Sprites/Gone")) << "a missing path is looked for at once again";
}

// A path found is kept across frames and scenes; whatever moves the file away in any folder on
// its way is seen at the next frame, however long the path was kept.
TEST(ResourceDatabase, AFileMovedAwayAfterManyFramesIsMissingFromTheNextFrame) {
    using Reason = Engine::ResourceFailure::Reason;
    // One way to take the file away. change is a plain function pointer, so the lambdas below must
    // capture nothing and get the folder as their argument.
    struct Case {
        const char* what;
        void (*change)(const std::filesystem::path& resources);
        Reason reason;
    };
    const Case cases[] = {
        {"the file removed", [](const auto& r) { std::filesystem::remove(r / "Sprites/Ui/Caps/Cap.png"); }, Reason::missing},
        {"its folder renamed", [](const auto& r) { std::filesystem::rename(r / "Sprites/Ui/Caps", r / "Sprites/Ui/Old"); },
         Reason::missing},
        {"a folder above renamed", [](const auto& r) { std::filesystem::rename(r / "Sprites/Ui", r / "Sprites/Old"); },
         Reason::missing},
        {"the file made a folder",
         [](const auto& r) {
             std::filesystem::remove(r / "Sprites/Ui/Caps/Cap.png");
             std::filesystem::create_directory(r / "Sprites/Ui/Caps/Cap.png");
         },
         Reason::folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempResources resources;
        resources.write("Sprites/Ui/Caps/Cap.png", pngHeader(4, 2));
        Engine::Host host;
        for (int frame = 0; frame < 5; ++frame) {
            ASSERT_TRUE(ResourceDatabase::load<Sprite>("Sprites/Ui/Caps/Cap"));
            host.step(0.016f);
        }
        c.change(resources.folder());
        host.step(0.016f);
        LogCapture log;
        auto sprite = ResourceDatabase::tryLoad<Sprite>("Sprites/Ui/Caps/Cap");
        EXPECT_FALSE(sprite.asset);
        ASSERT_TRUE(sprite.failure);
        EXPECT_EQ(sprite.failure->reason, c.reason);
    }
}

// Successes are kept and failures are not, so a file corrected or added while the Host runs loads
// on the next call. What is kept ends with its Host: the next one decodes the file anew.
TEST(ResourceDatabase, AFailedLoadIsNotKeptAndAnotherHostReadsAfresh) {
    TestSupport::TempResources resources;
    resources.write("Sprites/Late.png", "not yet a picture");
    std::shared_ptr<const Sprite> kept;
    {
        Engine::Host host;
        {
            LogCapture log;
            EXPECT_FALSE(ResourceDatabase::load<Sprite>("Sprites/Late"));
            EXPECT_FALSE(ResourceDatabase::load<TextAsset>("Texts/Missing"));
        }
        resources.write("Sprites/Late.png", pngHeader(4, 4));
        resources.write("Texts/Missing.txt", "here now");
        kept = ResourceDatabase::load<Sprite>("Sprites/Late");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->getWidth(), 4);
        auto text = ResourceDatabase::loadAsync<TextAsset>("Texts/Missing");
        ResourceDatabase::waitForPendingLoads();
        host.step(0.016f);
        host.step(0.016f);
        ASSERT_TRUE(text->getAsset());
        EXPECT_EQ(text->getAsset()->getText(), "here now");
    }
    resources.write("Sprites/Late.png", pngHeader(6, 6));
    Engine::Host next;
    auto fresh = ResourceDatabase::load<Sprite>("Sprites/Late");
    ASSERT_TRUE(fresh);
    // kept still owns the old asset, so its address cannot be reused and differing pointers mean a
    // second object.
    EXPECT_NE(fresh, kept);
    EXPECT_EQ(fresh->getWidth(), 6);
}
