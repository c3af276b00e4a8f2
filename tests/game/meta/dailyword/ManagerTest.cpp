/*
 * Loads word lists through the manager and checks what it holds after a load that succeeds or
 * fails. The language set on the model picks the file, and finishOnHost drives the asynchronous
 * load to its end on an engine host, letting a failed load's exception through. The tests that
 * write their own files also pin down the line format: word, equals sign, description.
 */
#include "meta/dailyword/Manager.h"

#include "common/FormatException.h"
#include "common/LetterString.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "tests/support/HostLoads.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game = Korvalin::Lumetria::Game;
using Korvalin::Common::LetterString;

namespace {

// The manager is not handed the model, yet its loads follow the language set there, so the two
// belong together in the fixture.
struct DailyWordManager : ::testing::Test {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    Game::Managers::DailyWord::Manager manager;
};

} // namespace

TEST_F(DailyWordManager, LoadsTheListOfTheModelsLanguage) {
    model.setLanguageID("en");
    manager.init();
    TestSupport::finishOnHost(host, manager.loadAsync());
    const auto& descriptions = manager.getDescriptions();
    ASSERT_TRUE(descriptions.contains(LetterString("book")));
    EXPECT_EQ(descriptions.at(LetterString("book")), "A set of printed sheets bound together in a cover; also to reserve a seat, room or ticket");
    EXPECT_GT(descriptions.size(), 10u);
}

TEST_F(DailyWordManager, ABadLineFailsTheTaskAndThePreviousListStays) {
    TestSupport::TempResources resources;
    // Spaces around the equals sign and at the line's end are trimmed, so the second line gives
    // exactly "moon" and "The night light".
    resources.write("DailyWords/EN.txt", "book=Printed pages\nmoon = The night light \n");
    // The second line has no equals sign, so the load throws, and the valid entry before it is not
    // kept either.
    resources.write("DailyWords/RU.txt", "кот=Животное\nпёс\n");
    model.setLanguageID("en");
    TestSupport::finishOnHost(host, manager.loadAsync());
    ASSERT_EQ(manager.getDescriptions().size(), 2u);
    EXPECT_EQ(manager.getDescriptions().at(LetterString("moon")), "The night light");

    model.setLanguageID("ru");
    EXPECT_THROW(TestSupport::finishOnHost(host, manager.loadAsync()), Korvalin::Common::FormatException);
    EXPECT_EQ(manager.getDescriptions().size(), 2u);
    EXPECT_TRUE(manager.getDescriptions().contains(LetterString("book")));
}

TEST_F(DailyWordManager, ALanguageWithoutAListFailsTheTask) {
    model.setLanguageID("de");
    EXPECT_THROW(TestSupport::finishOnHost(host, manager.loadAsync()), std::runtime_error);
    EXPECT_TRUE(manager.getDescriptions().empty());
}

TEST_F(DailyWordManager, EveryLoadGivesTheListOfItsHostsFileEvenAfterOneSetByHand) {
    TestSupport::TempResources resources;
    resources.write("DailyWords/EN.txt", "book=Printed pages\n");
    model.setLanguageID("en");
    TestSupport::finishOnHost(host, manager.loadAsync());
    manager.setDescriptions({});
    TestSupport::finishOnHost(host, manager.loadAsync());
    ASSERT_EQ(manager.getDescriptions().size(), 1u);
    EXPECT_EQ(manager.getDescriptions().at(LetterString("book")), "Printed pages");

    // The changed file is read through a new host; what another load on the same host would make
    // of it is left open here.
    resources.write("DailyWords/EN.txt", "moon=The night light\n");
    Engine::Host next;
    TestSupport::finishOnHost(next, manager.loadAsync());
    ASSERT_EQ(manager.getDescriptions().size(), 1u);
    EXPECT_TRUE(manager.getDescriptions().contains(LetterString("moon")));
}
