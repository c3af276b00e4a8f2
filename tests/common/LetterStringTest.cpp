/*
 * Pins down how LetterString treats text as letters that a reader sees, not as bytes or code
 * points. A letter may be a base character with a combining mark, and its composed and decomposed
 * spellings compare equal while the stored text stays as given. Equality, hash and ordering have
 * to agree on this, since the tests put the same words into both hashed and ordered sets. Ordering
 * and case change depend on the culture, so those tests set it first.
 */
#include "common/LetterString.h"

#include "tests/support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using Korvalin::Common::LetterString;

TEST(LetterString, CountsLettersNotBytes) {
    LetterString decomposed("и\u0306од");
    EXPECT_EQ(decomposed.getLettersCount(), 3);
    // Each of the four code points takes two bytes in UTF-8: и, the combining breve, о and д. That
    // makes 8 bytes for 3 letters, while the composed й below saves one code point and gives 6.
    EXPECT_EQ(decomposed.toString().size(), 8u);
    EXPECT_EQ(decomposed.getLetter(0), "и\u0306");
    EXPECT_EQ(decomposed.getLetter(2), "д");
    LetterString precomposed("йод");
    EXPECT_EQ(precomposed.getLettersCount(), 3);
    EXPECT_EQ(precomposed.toString().size(), 6u);
    EXPECT_EQ(precomposed.getLetters(), (std::vector<std::string>{"й", "о", "д"}));

    LetterString empty("");
    EXPECT_EQ(empty.getLettersCount(), 0);
    EXPECT_EQ(empty, LetterString());
    // Valid indices run from 0 to the count less one, so an empty word has none and even 0 throws.
    EXPECT_THROW((void)empty.getLetter(0), std::out_of_range);
    EXPECT_THROW((void)precomposed.getLetter(-1), std::out_of_range);
    EXPECT_THROW((void)precomposed.getLetter(3), std::out_of_range);
}

TEST(LetterString, ConvertsToAndFromTextUnchanged) {
    // Copy initialisation and the reference below compile only while the conversions to and from
    // std::string are implicit.
    LetterString word = std::string("окно");
    const std::string& text = word;
    EXPECT_EQ(text, "окно");
    LetterString spaced(" a ");
    EXPECT_EQ(spaced.toString(), " a ") << "nothing is trimmed";
}

TEST(LetterString, EqualityIsCaseSensitiveOverTheComposedText) {
    EXPECT_NE(LetterString("Окно"), LetterString("окно"));
    EXPECT_NE(LetterString("ёж"), LetterString("еж")) << "ё and е stay different letters";
    LetterString decomposed("е\u0308ж");
    LetterString composed("ёж");
    EXPECT_EQ(decomposed, composed);
    // Equal words must have equal hashes, or an unordered_set could hold both spellings and miss
    // lookups.
    EXPECT_EQ(decomposed.getHashCode(), composed.getHashCode());
    EXPECT_EQ(decomposed.compareTo(composed), 0);
    EXPECT_EQ(decomposed.toString(), "е\u0308ж") << "the text itself is kept as given";

    // Three words go in, but the two spellings of ёж are one key, which leaves ёж and еж.
    std::unordered_set<LetterString> words{decomposed, composed, LetterString("еж")};
    EXPECT_EQ(words.size(), 2u) << "equal words are held once";
    EXPECT_TRUE(words.contains(LetterString("ёж")));
}

TEST(LetterString, OrderingFollowsCollationAndAgreesWithEquality) {
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    EXPECT_LT(LetterString("арка").compareTo(LetterString("банк")), 0);
    EXPECT_GT(LetterString("банк").compareTo(LetterString("арка")), 0);
    // By bytes the capital B (0x42) would come before the small a (0x61) and the result would be
    // reversed.
    EXPECT_LT(LetterString("apple"), LetterString("Banana")) << "collation, not byte order";
    // Texts that collation alone may call equal still order apart, so sets keep both.
    LetterString joined("a\u200Db");
    LetterString plain("ab");
    EXPECT_NE(joined, plain);
    EXPECT_NE(joined.compareTo(plain), 0);
    // Swapping the sides must give the exact opposite value; a set needs a consistent order in
    // both directions.
    EXPECT_EQ(joined.compareTo(plain), -plain.compareTo(joined));

    // Seven texts with six distinct words, as only the two spellings of ёж are equal. std::set
    // drops a word when neither side is less than the other, so a comparison that returned 0 for
    // unequal words would make it smaller than the hashed set.
    std::vector<LetterString> words{"банк", "Арка", "арка", "е\u0308ж", "ёж", "a\u200Db", "ab"};
    std::set<LetterString> ordered(words.begin(), words.end());
    std::unordered_set<LetterString> hashed(words.begin(), words.end());
    EXPECT_EQ(ordered.size(), hashed.size()) << "ordering and equality agree";
}

TEST(LetterString, OnlyFirstLetterIsUpper) {
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    const std::pair<const char*, const char*> cases[] = {
        {"ОКНО", "Окно"},
        {"a", "A"},
        {"", ""},
        {"и\u0306ОД", "И\u0306од"},
        {"мАмА", "Мама"},
    };
    // The decomposed й shows that the mark stays with its base letter: only и is raised, the breve
    // follows it, and the rest is lowered. The letter count must not change either.
    for (auto [text, expected] : cases) {
        LetterString result = LetterString(text).toOnlyFirstLetterIsUpper();
        EXPECT_EQ(result.toString(), expected) << text;
        EXPECT_EQ(result.getLettersCount(), LetterString(expected).getLettersCount()) << text;
    }
    // Turkish raises i to the dotted İ, not to I, so the result shows that the case change follows
    // the culture setting.
    TestSupport::SettingsOverride turkish([](Engine::Settings& s) { s.culture = "tr-TR"; });
    EXPECT_EQ(LetterString("iSTANBUL").toOnlyFirstLetterIsUpper().toString(), "İstanbul");
}
