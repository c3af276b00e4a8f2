#pragma once

#include "data/Singleton.h"
#include "engine/core/Async.h"
#include "server/utils/DailyWordUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

// The daily-word list of the player's current language: the words the daily word is drawn
// from, each with its meaning. Replaced at start-up and after every change of language.
class Manager : public Singleton<Manager> {
public:
    Manager() = default;

    // Nothing to prepare; the start-up calls it before every load.
    void init() {}
    // Reads "DailyWords/" + the model's languageID upper-cased and stores it. Fails, keeping
    // the previous list, for a language without a list, a missing resource or malformed
    // content; throws std::logic_error when the player model does not exist.
    Engine::Async<void> loadAsync();

    // A player's first word: one of the four-letter words, drawn with Common::Random in list
    // order. None, with a logged error, when the list has no such word.
    std::optional<Common::LetterString> getRandomFirstWord() const;
    // Any listed word but excludedWord. None, with a logged error, when there is no other.
    std::optional<Common::LetterString> getRandomWordWithExcluded(const Common::LetterString& excludedWord) const;
    // None for a word the list lacks (one stored by another edition of the content).
    std::optional<std::string> getDescription(const Common::LetterString& word) const;

    const Utils::DailyWordUtils::WordList& getDescriptions() const { return descriptions_; }
    void setDescriptions(Utils::DailyWordUtils::WordList descriptions) {
        descriptions_ = std::move(descriptions);
        descriptionsText_.reset();
    }

private:
    Utils::DailyWordUtils::WordList descriptions_;
    // The text descriptions_ was read from: every game scene loads the list, and the database
    // hands the same decoded text back, so it is read only once. Held, so no later text can
    // take its address.
    std::shared_ptr<const Engine::TextAsset> descriptionsText_;
};

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
