/*
 * Checks that a crossword is loaded by its path without the .txt ending, here a grid of 3 by 1
 * with one word, and that a path without a file throws.
 */
#include "data/utils/CrosswordUtils.h"

#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvalin::Lumetria::Game;

TEST(CrosswordUtils, LoadsACrosswordOrFails) {
    TestSupport::TempResources resources;
    resources.write("Crosswords/One.txt", "crossword\n1\n3 1\n1\ncat 0 0 0 0\n");
    auto crossword = Utils::CrosswordUtils::loadFromDatabase("Crosswords/One");
    EXPECT_EQ(crossword.getSize(), Korvalin::Common::Size2I(3, 1));
    EXPECT_EQ(crossword.getWords().size(), 1u);
    EXPECT_THROW((void)Utils::CrosswordUtils::loadFromDatabase("Crosswords/Two"), std::runtime_error);
}
