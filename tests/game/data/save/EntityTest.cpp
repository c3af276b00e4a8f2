/*
 * Checks the key and value store behind the save files: how typed values are read from the text it
 * keeps, which changes each writing method may make, and how its content travels through files and
 * streams. Every value is held as a string, so a number or flag is turned into text when added and
 * parsed again on each typed read. Saving and loading exist in a synchronous and an asynchronous
 * form, and the tests hold both to the same results and the same failures. The asynchronous calls
 * need a host, and their tasks are waited for before a file is examined.
 */
#include "data/save/Entity.h"

#include "data/save/Reader.h"
#include "engine/core/Host.h"
#include "support/AsyncWait.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Korvalin::Lumetria::Game::Managers::Save::Entity;
using Korvalin::Lumetria::Game::Managers::Save::Reader;

// The UTF-8 byte order mark, which a saved file begins with even when the entity is empty.
const std::string bom = "\xEF\xBB\xBF";

std::shared_ptr<Entity> entityWith(const std::string& key, const std::string& value) {
    auto entity = Entity::create();
    entity->add(key, value);
    return entity;
}

} // namespace

TEST(SaveEntity, TypedReadsFollowTheirRules) {
    struct IntCase {
        std::string text;
        bool isFound;
        int value;
    };
    // White space around the number, a plus sign and leading zeros are accepted, and "007" is read
    // as decimal 7. Anything left over after the digits makes the read fail, and so does a value
    // outside int: 2147483647 is read, while 2147483648 gives 0 and does not wrap round.
    const std::vector<IntCase> ints{
        {"-7", true, -7},          {" 42 ", true, 42},        {"+5", true, 5},
        {"007", true, 7},          {"\t-0\n", true, 0},       {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},  {"99999999999", false, 0}, {"12abc", false, 0},
        {"", false, 0},            {"1 2", false, 0},         {"0x10", false, 0},
        {"+-1", false, 0},         {"1.0", false, 0},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE("\"" + c.text + "\"");
        auto entity = entityWith("n", c.text);
        // No case expects -1, so a failed read that left the variable alone would show up: it has
        // to be set to 0.
        int value = -1;
        EXPECT_EQ(entity->tryGetInt("n", value), c.isFound);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(entity->getInt("n"), c.value);
    }

    struct BoolCase {
        std::string text;
        bool isFound;
        bool value;
    };
    // Only the exact lower-case words count; "1" is no flag, although it would do as an int.
    for (const BoolCase& c : std::vector<BoolCase>{{"true", true, true}, {"false", true, false}, {"True", false, false},
                                                  {"TRUE", false, false}, {"1", false, false}, {"", false, false}}) {
        SCOPED_TRACE("\"" + c.text + "\"");
        auto entity = entityWith("b", c.text);
        // Starts as true so that a failed read is seen to reset it to false.
        bool value = true;
        EXPECT_EQ(entity->tryGetBool("b", value), c.isFound);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(entity->getBool("b"), c.value);
    }

    // An absent key gives the same answer as text that cannot be parsed: false from the try
    // methods and zero or false as the value.
    auto empty = Entity::create();
    int number = -1;
    bool flag = true;
    float real = -1.0f;
    EXPECT_FALSE(empty->tryGetInt("absent", number));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(empty->tryGetBool("absent", flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(empty->tryGetFloat("absent", real));
    EXPECT_EQ(real, 0.0f);
    EXPECT_EQ(empty->getInt("absent"), 0);
    EXPECT_FALSE(empty->getBool("absent"));
}

TEST(SaveEntity, FloatsReadBackAsWritten) {
    auto entity = Entity::create();
    // The comparison is exact, so the stored text must carry enough digits to give back the same
    // float. One third is the telling case: cut to six digits, 0.333333 would read back as a
    // different value.
    for (float value : {0.1f, -2.5f, 1.0f / 3.0f, 3.4e38f, 1e-30f}) {
        entity->addOrUpdate("f", value);
        EXPECT_EQ(entity->getFloat("f"), value) << *entity->getString("f");
    }
    entity->addOrUpdate("f", "1.5x");
    float value = -1.0f;
    EXPECT_FALSE(entity->tryGetFloat("f", value));
    EXPECT_EQ(entity->getFloat("f"), 0.0f);
    entity->addOrUpdate("f", " +2.25 ");
    EXPECT_EQ(entity->getFloat("f"), 2.25f);
}

TEST(SaveEntity, AbsentKeyDiffersFromEmptyValue) {
    auto entity = entityWith("empty", "");
    EXPECT_EQ(entity->getString("absent"), std::nullopt);
    EXPECT_EQ(entity->getString("empty"), std::string());
    EXPECT_FALSE(entity->check("absent"));
    EXPECT_TRUE(entity->check("empty"));
    // checkDeep asks for a value that is not empty, so it refuses both keys, where check refuses
    // only the absent one.
    EXPECT_FALSE(entity->checkDeep("absent"));
    EXPECT_FALSE(entity->checkDeep("empty"));
    // Filled beforehand to show that a failed read clears it to nullopt and does not keep the old
    // text.
    std::optional<std::string> text = "x";
    EXPECT_FALSE(entity->tryGetString("absent", text));
    EXPECT_EQ(text, std::nullopt);
    EXPECT_TRUE(entity->tryGetString("empty", text));
    EXPECT_EQ(text, std::string());
}

TEST(SaveEntity, AddUpdateAndAddOrUpdateTouchOnlyWhatTheyMay) {
    auto entity = Entity::create();
    EXPECT_TRUE(entity->add("coins", 50));
    // A refused add leaves the first value in place, and a refused update below does not create
    // the key.
    EXPECT_FALSE(entity->add("coins", 70));
    EXPECT_EQ(entity->getString("coins"), "50");
    EXPECT_FALSE(entity->update("stars", 3));
    EXPECT_FALSE(entity->check("stars"));
    EXPECT_TRUE(entity->update("coins", -3));
    EXPECT_EQ(entity->getString("coins"), "-3");
    entity->addOrUpdate("isMusic", true);
    entity->addOrUpdate("name", "Bob");
    entity->addOrUpdate("name", std::string("Ann"));
    // Flags are stored as the words that tryGetBool accepts, not as 1 and 0.
    EXPECT_EQ(entity->getString("isMusic"), "true");
    EXPECT_EQ(entity->getString("name"), "Ann");
    entity->addOrUpdate("isMusic", false);
    EXPECT_EQ(entity->getString("isMusic"), "false");
}

TEST(SaveEntity, SavesAndLoadsFilesAndStreams) {
    TestSupport::TempDir dir;
    Engine::Host host;
    EXPECT_EQ(Entity::create()->getParameters().size(), 0u);
    Entity::create()->save(dir / "empty.txt");
    EXPECT_EQ(TestSupport::readBytes(dir / "empty.txt"), bom);
    EXPECT_TRUE(Entity::load(dir / "empty.txt")->getParameters().empty());

    auto entity = Entity::create();
    // Added out of order on purpose: the file lists the entries sorted by key, a before b.
    entity->add("b", 2);
    // A string literal converts to bool more readily than to std::string, so the writing methods
    // have to take it as text; "a=x y" in the file below shows that they do.
    entity->add("a", "x y");
    entity->save(dir / "e.txt");
    // The line break stands before each entry and not after it, so the file ends without one and
    // an empty entity leaves nothing but the mark.
    EXPECT_EQ(TestSupport::readBytes(dir / "e.txt"), bom + "\na=x y\nb=2");
    auto loaded = TestSupport::finish(Entity::loadAsync(dir / "e.txt"));
    EXPECT_EQ(loaded->getParameters(), entity->getParameters());

    std::ostringstream out;
    entity->save(out);
    std::istringstream in(out.str());
    EXPECT_EQ(Entity::load(in)->getParameters(), entity->getParameters());
    // The stream is given away with the call, so its content cannot be examined here; this shows
    // only that the task completes.
    TestSupport::finish(entity->saveAsync(std::make_unique<std::ostringstream>()));
    auto fromStream = TestSupport::finish(Entity::loadAsync(std::make_unique<std::istringstream>(out.str())));
    EXPECT_EQ(fromStream->getParameters(), entity->getParameters());
}

TEST(SaveEntity, AsyncSaveWritesTheContentOfTheCall) {
    TestSupport::TempDir dir;
    Engine::Host host;
    auto entity = entityWith("coins", "10");
    auto task = entity->saveAsync(dir / "Common.txt");
    // The changes come while the save may still be waiting. The file must hold the content as it
    // stood at the call, coins=10 without stars, and the entity keeps the new value.
    entity->addOrUpdate("coins", 99);
    entity->add("stars", 1);
    TestSupport::finish(task);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), bom + "\ncoins=10");
    EXPECT_EQ(entity->getString("coins"), "99");
}

TEST(SaveEntity, RepeatedKeyFailsTheLoad) {
    TestSupport::TempDir dir;
    Engine::Host host;
    // Written as raw bytes because add refuses a second entry with the same key, so an entity
    // could not produce such a file.
    TestSupport::writeBytes(dir / "Login.txt", bom + "\ndeploymentUserID=abc\ndeploymentUserID=def");
    EXPECT_THROW(Entity::load(dir / "Login.txt"), Reader::DuplicateKeyError);
    EXPECT_THROW(TestSupport::finish(Entity::loadAsync(dir / "Login.txt")), Reader::DuplicateKeyError);
}

TEST(SaveEntity, FailedSaveFailsItsTaskAndKeepsTheEntity) {
    TestSupport::TempDir dir;
    Engine::Host host;
    auto entity = entityWith("k", "v");
    // The folder "no" does not exist and saving does not create it. The synchronous call throws
    // directly, and the asynchronous failure is seen by waiting for its task.
    EXPECT_THROW(entity->save(dir / "no" / "e.txt"), std::filesystem::filesystem_error);
    EXPECT_THROW(TestSupport::finish(entity->saveAsync(dir / "no" / "e.txt")), std::filesystem::filesystem_error);
    EXPECT_THROW(Entity::load(dir / "no" / "e.txt"), std::filesystem::filesystem_error);
    EXPECT_EQ(entity->getString("k"), "v");
}
