/*
 * Checks how version text is split into parts, with defaults for those left out, and written back
 * in full and short form.
 */
#include "data/Version.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game = Korvalin::Lumetria::Game;

TEST(Version, MissingPartsTakeTheirDefaults) {
    struct Case {
        const char* text;
        const char* full;
        const char* shortForm;
    } cases[] = {{"2", "2.1.0", "2.1"}, {"1.4.0", "1.4.0", "1.4"}, {"1.4.2", "1.4.2", "1.4.2"}, {"3.0", "3.0.0", "3.0"}};
    // "2" becomes 2.1.0, so the second part defaults to 1 and the third to 0; the short form drops
    // a third part of 0.
    for (const auto& c : cases) {
        auto parts = Game::Version::parse(c.text);
        EXPECT_EQ(Game::Version::full(parts), c.full) << c.text;
        EXPECT_EQ(Game::Version::shortForm(parts), c.shortForm) << c.text;
    }
}

TEST(Version, NonIntegerPartFails) {
    EXPECT_THROW(Game::Version::parse("1.x.0"), std::invalid_argument);
    // The defaults do not stretch to an empty text.
    EXPECT_THROW(Game::Version::parse(""), std::invalid_argument);
}

TEST(Version, BuildVersionIsWellFormed) { EXPECT_EQ(Game::Version::getFull(), LUMETRIA_VERSION); }
