/*
 * Orders the dictionary's entries for display and tells whether an entry has a meaning to show.
 * The sort hands every comparison to isListedBefore, which looks at the letters only when the
 * lengths are equal.
 */
#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Types::UI::Game::WordDescriptionDictionary {

bool WordDescriptionDictionaryWordDesc::isListedBefore(const WordDescriptionDictionaryWordDesc& a,
                                                       const WordDescriptionDictionaryWordDesc& b) {
    const int aCount = a.word.getLettersCount();
    const int bCount = b.word.getLettersCount();
    if (aCount != bCount) return aCount < bCount;
    // Strictly less, so two entries of one word are before each other in neither direction, as a
    // sort needs.
    return a.word.compareTo(b.word) < 0;
}

void WordDescriptionDictionaryWordDesc::sort(std::vector<WordDescriptionDictionaryWordDesc>& wordsDesc) {
    // Stable, so that entries of one word keep their order.
    std::stable_sort(wordsDesc.begin(), wordsDesc.end(), isListedBefore);
}

// An empty text has no character to test and so gives false.
bool WordDescriptionDictionaryWordDesc::getIsAvailableDescription() const {
    return std::any_of(description.begin(), description.end(), [](char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f';
    });
}

} // namespace Korvalin::Lumetria::Game::Types::UI::Game::WordDescriptionDictionary
