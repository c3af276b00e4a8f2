#pragma once

#include "common/LetterString.h"

#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Types::UI::Game::WordDescriptionDictionary {

// One entry of the word-meaning dictionary: the word, whether the player has it, its meaning
// (the "no meaning" text when the dictionary has none) and whether the meaning is open.
struct WordDescriptionDictionaryWordDesc {
    WordDescriptionDictionaryWordDesc(Common::LetterString wordValue, bool isOpenedWordValue, std::string descriptionValue,
                                      bool isOpenedDescriptionValue)
        : word(std::move(wordValue)), isOpenedWord(isOpenedWordValue), description(std::move(descriptionValue)),
          isOpenedDescription(isOpenedDescriptionValue) {}

    // Shorter words first; words of one length in the device culture's order.
    static bool isListedBefore(const WordDescriptionDictionaryWordDesc& a, const WordDescriptionDictionaryWordDesc& b);
    static void sort(std::vector<WordDescriptionDictionaryWordDesc>& wordsDesc);
    // A meaning counts as available when its text is not empty or white space.
    bool getIsAvailableDescription() const;

    Common::LetterString word;
    bool isOpenedWord;
    std::string description;
    bool isOpenedDescription;
};

} // namespace Korvalin::Lumetria::Game::Types::UI::Game::WordDescriptionDictionary
