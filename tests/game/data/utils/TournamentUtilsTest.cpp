/*
 * Checks how tournament texts become data: a raw names text is split into a list, and levels and
 * names are read from files written to a temporary resource folder. Paths for the good cases come
 * from the resource path helper, so the loaders are tested together with it.
 */
#include "data/utils/TournamentUtils.h"

#include "data/utils/ResourcePathUtils.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvalin::Lumetria::Game;

TEST(TournamentUtils, NamesAreTrimmedLinesWithoutEmptyOnes) {
    // The first text mixes a byte order mark, both kinds of line ending, a line of spaces and
    // Unicode spaces around a name. The second Anna stays, as duplicates are kept.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\xEF\xBB\xBF Anna \r\n\r\n  \r\nBoris\nAnna\n\u00A0Вера\u3000", {"Anna", "Boris", "Anna", "Вера"}},
        {"", {}},
        {"\n\n", {}},
        {"Ivan Petrov", {"Ivan Petrov"}},
    };
    for (const auto& [text, names] : cases) EXPECT_EQ(Utils::TournamentUtils::readNames(text), names) << text;
}

TEST(TournamentUtils, LoadsBothKindsFromTheResourceDatabase) {
    TestSupport::TempResources resources;
    resources.write("Tournaments/Levels/EN.txt", "tournamentLevelsInfo\n1\n1\n1 3 10 2\n");
    resources.write("Tournaments/Names/EN.txt", "Anna\nBoris\n");
    auto table = Utils::TournamentUtils::loadLevelsFromDatabase(*Utils::ResourcePathUtils::getTournamentLevelsPath("en"));
    EXPECT_EQ(table.getInfo(1).crosswordWordsCount, 3);
    auto names = Utils::TournamentUtils::loadNamesFromDatabase(*Utils::ResourcePathUtils::getTournamentNamesPath("en"));
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Boris"}));
    // Only EN was written, so both loaders must throw for RU instead of returning an empty result.
    EXPECT_THROW((void)Utils::TournamentUtils::loadNamesFromDatabase("Tournaments/Names/RU"), std::runtime_error);
    EXPECT_THROW((void)Utils::TournamentUtils::loadLevelsFromDatabase("Tournaments/Levels/RU"), std::runtime_error);
}
