/*
 * Loads the daily words of the model's language and answers draws and look-ups from them. Until a
 * list is loaded or set there are no words, so a draw logs an error and gives none. Both public
 * draws go through pick, each with its own test of a word.
 */
#include "meta/dailyword/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/utils/ResourcePathUtils.h"

#include "common/Random.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

Engine::Async<void> Manager::loadAsync() {
    auto* model = InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Managers.DailyWord.Manager.loadAsync(): the player model does not exist");
    auto path = Utils::ResourcePathUtils::getDailyWordsPath(model->getLanguageID());
    if (!path) {
        throw std::runtime_error("Managers.DailyWord.Manager.loadAsync(): no daily words for the language \"" +
                                 model->getLanguageID() + "\"");
    }
    auto loading = Utils::DailyWordUtils::loadTextFromDatabaseAsync(*path);
    // The manager is a process-wide singleton, so it is still there when the load completes.
    auto text = co_await loading;
    // The same pointer means the list was already read from this text. setDescriptions clears the
    // pointer, so the next load reads again.
    if (text == descriptionsText_) co_return;
    // Reading comes before both assignments' effects: if it throws, the old list and the old text
    // stay together.
    descriptions_ = Utils::DailyWordUtils::readList(text->getText());
    descriptionsText_ = std::move(text);
}

namespace {

// The chosen one of the words that pass, in list order; two passes so a pick allocates nothing.
template <typename Predicate, typename Describe>
std::optional<Common::LetterString> pick(const Utils::DailyWordUtils::WordList& list, Predicate passes,
                                         Describe what) {
    int count = 0;
    for (const auto& entry : list) count += passes(entry.first) ? 1 : 0;
    if (count == 0) {
        Engine::Log::error("Managers.DailyWord.Manager: no word to take as " + what());
        return std::nullopt;
    }
    // With three passing words chosen is 0, 1 or 2. Only passing words count it down, as the test
    // on the left of && runs first: from 1, the first passing word lowers it to 0 and the second
    // is returned.
    int chosen = Common::Random::getInt(0, count);
    for (const auto& entry : list) {
        if (passes(entry.first) && chosen-- == 0) return entry.first;
    }
    return std::nullopt;
}

} // namespace

std::optional<Common::LetterString> Manager::getRandomFirstWord() const {
    return pick(descriptions_, [](const Common::LetterString& word) { return word.getLettersCount() == 4; },
                [] { return std::string("a first word (the list has no four-letter word)"); });
}

std::optional<Common::LetterString> Manager::getRandomWordWithExcluded(const Common::LetterString& excludedWord) const {
    return pick(descriptions_, [&](const Common::LetterString& word) { return word != excludedWord; },
                [&] { return "the word after \"" + excludedWord.toString() + "\""; });
}

std::optional<std::string> Manager::getDescription(const Common::LetterString& word) const {
    if (!descriptions_.contains(word)) return std::nullopt;
    return descriptions_.at(word);
}

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
