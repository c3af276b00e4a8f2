/*
 * Runs the life of the daily word on state kept in the player model, with the words drawn from the
 * daily-word list. doStartAsync, doNewWordAsync and doPrizeAndNextWordAsync choose a word,
 * applyNewWord writes it to the model and returns the values, and saveAsync sends them.
 * openLetters also writes the model but leaves the save to its caller. The clocks are worked out
 * from the model's word date, so they hold whether or not the save succeeded.
 */
#include "meta/dailyword/Rules.h"

#include "common/Random.h"
#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/save/ValueRanges.h"
#include "data/time/Manager.h"
#include "data/utils/TimeUtils.h"
#include "meta/dailyword/Manager.h"
#include "server/connection/setdata/Function.h"
#include "server/utils/DailyWordUtils.h"
#include "services/amplitudeanalytics/Manager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {
namespace {

constexpr float countdownOverWait = 0.25f;

InternalData::Manager& model() {
    auto* model = InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Managers.DailyWord.Rules: the player model does not exist");
    return *model;
}

const Manager& list() {
    auto* manager = Manager::getInstance();
    if (!manager) throw std::logic_error("Managers.DailyWord.Rules: the daily-word list does not exist");
    return *manager;
}

using Parameters = Connection::SetData::Function::Parameters;

// The model takes the word dated `date` with no letter open; the values to save it with.
Parameters applyNewWord(Common::LetterString word, const Types::DateTime& date) {
    auto& m = model();
    const auto timeName = Utils::DailyWordUtils::getTimeParamNameWithLanguage();
    const auto wordName = Utils::DailyWordUtils::getWordParamNameWithLanguage();
    const auto lettersName = Utils::DailyWordUtils::getOpenedLettersParamNameWithLanguage();
    // The names are checked before the first setter, so a language without them throws with the
    // model's word untouched.
    if (!timeName || !wordName || !lettersName) {
        throw std::invalid_argument("Managers.DailyWord.Rules: no daily word in the language \"" + m.getLanguageID() + "\"");
    }
    m.setDailyWordTime(date);
    m.setDailyWord(word);
    m.setDailyWordOpenedLetters("");
    // Both letter texts are cleared together. If the previous one kept three letters of the old
    // word, checkProgress would see 0 against 3 and report part for a word nobody has played.
    m.setDailyWordPrevOpenedLetters("");
    return {{*timeName, Utils::TimeUtils::toCrossTimeStampString(date)}, {*wordName, word.toString()}, {*lettersName, ""}};
}

// The rule's model is written; its save is awaited and a failure logged, never thrown.
Engine::Async<void> saveAsync(Parameters values, const char* what) {
    // The names are gathered before the values are moved into the call; the failure message needs
    // them afterwards.
    std::string names;
    for (const auto& [name, value] : values) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    try {
        auto saving = Connection::SetData::Function::callAsync(std::move(values), 0.0f);
        (void)co_await saving;
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("Managers.DailyWord.Rules: ") + what + " not saved (" + names + "): " + error.what() +
                           "; the game goes on and the next save writes it");
    }
}

} // namespace

bool Rules::checkIsAvailable() { return model().getLevelNumber() > availableAfterLevel; }

bool Rules::checkHasWord() {
    const auto& text = model().getDailyWord().toString();
    return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

// Compares counts only, so it is also true when both are 0. checkProgress and doStartAsync
// therefore rule out a missing word first.
bool Rules::checkIsEveryLetterOpen() {
    const auto& m = model();
    return static_cast<int>(Utils::DailyWordUtils::getOpenedLetterIndices().size()) == m.getDailyWord().getLettersCount();
}

std::int64_t Rules::getElapsedTime(const Types::DateTime& now) {
    return std::max<std::int64_t>(0, now.secondsSince(model().getDailyWordTime()));
}

int Rules::getCountdown(const Types::DateTime& now) {
    // A word 3600 s old leaves 82799. The countdown reaches 0 at 86399 s, one second before
    // doStartAsync counts the day as over. The maximum is taken in 64 bits, so a very old date
    // cannot overflow the int.
    return static_cast<int>(std::max<std::int64_t>(0, countdownStart - getElapsedTime(now)));
}

bool Rules::checkIsWordListed() {
    const auto& words = list().getDescriptions();
    // An empty list counts as a match; otherwise doStartAsync would throw away a good word and its
    // open letters whenever the list had not loaded.
    return words.empty() || words.contains(model().getDailyWord());
}

Engine::Async<void> Rules::takeNewWordAsync(Common::LetterString word, Types::DateTime date) {
    // applyNewWord is an argument, so it finishes before the save begins. What it throws is
    // outside saveAsync's try and reaches the caller.
    auto saving = saveAsync(applyNewWord(std::move(word), date), "the new daily word");
    co_await saving;
}

Engine::Async<Rules::Clock> Rules::doStartAsync() {
    // One reading of the clock serves the tests, the new word's date and the result, so time spent
    // saving is not counted.
    const auto now = Types::DateTime::utcNow();
    if (checkHasWord() && !checkIsWordListed()) {
        // Another edition's word, or damage: its letters and prize would mean nothing.
        const auto& m = model();
        Engine::Log::error("Managers.DailyWord.Rules: the daily word " + Save::ValueRanges::preview(m.getDailyWord().toString()) +
                           " of the language \"" + m.getLanguageID() + "\" is none of its daily words; a new word is drawn");
        if (auto word = list().getRandomFirstWord()) {
            auto taking = takeNewWordAsync(std::move(*word), now);
            co_await taking;
        }
    } else if (!checkHasWord()) {
        if (auto word = list().getRandomFirstWord()) {
            auto taking = takeNewWordAsync(std::move(*word), now);
            // A complete word stays however old it is, because its prize is still to be paid by
            // doPrizeAndNextWordAsync.
            co_await taking;
        }
    } else if (getElapsedTime(now) >= dayLength && !checkIsEveryLetterOpen()) {
        // A word missed by less than a day keeps the day's rhythm; an older one starts anew.
        const bool isWithinTwoDays = getElapsedTime(now) < 2 * dayLength;
        // At 100000 s the new word is dated 86400 s after the old one, so it is already 13600 s
        // old and has 72799 s left. At 200000 s it is dated now and has 86399 s.
        const auto date = isWithinTwoDays ? model().getDailyWordTime().addSeconds(dayLength) : now;
        if (auto word = list().getRandomFirstWord()) {
            auto taking = takeNewWordAsync(std::move(*word), date);
            co_await taking;
        }
    }
    co_return Clock{getCountdown(now), getElapsedTime(now)};
}

Engine::Async<Rules::Clock> Rules::doNewWordAsync() {
    const auto now = Types::DateTime::utcNow();
    // With no other word in the list the old one keeps its date, and the clock goes on from there.
    if (auto word = list().getRandomWordWithExcluded(model().getDailyWord())) {
        auto taking = takeNewWordAsync(std::move(*word), now);
        co_await taking;
    }
    co_return Clock{getCountdown(now), getElapsedTime(now)};
}

Engine::Async<Rules::Clock> Rules::doTimeIsOverAsync() {
    auto* timer = Time::Manager::getInstance();
    if (!timer) throw std::logic_error("Managers.DailyWord.Rules: no frame timer to wait with");
    co_await timer->addTask(countdownOverWait);
    // doNewWordAsync reads the time itself, after the wait, so the pause does not shorten the new
    // word's day.
    auto renewing = doNewWordAsync();
    co_return co_await renewing;
}

Engine::Async<int> Rules::doPrizeAndNextWordAsync() {
    auto& m = model();
    // Both amounts come from the finished word's length, so they must be worked out before
    // applyNewWord replaces it. Nothing here tests that every letter is open; the caller must have
    // done so.
    const int n = Constants::experienceCountForDailyWordLetter * m.getDailyWord().getLettersCount();
    const int coins = Constants::coinsCountForDailyWordLetter * m.getDailyWord().getLettersCount();
    m.addExperienceCount(n);
    m.addCoinsCount(coins);
    // The new totals are saved, not the amounts added, so sending them again later cannot pay
    // twice.
    Parameters values{{"experience", std::to_string(m.getExperienceCount())}, {"coins", std::to_string(m.getCoinsCount())}};
    // With the prize the word is spent: a restart before Next must not pay it again. A list
    // with no other word gives the same word afresh.
    auto next = list().getRandomWordWithExcluded(m.getDailyWord());
    for (auto& value : applyNewWord(next ? std::move(*next) : m.getDailyWord(), Types::DateTime::utcNow())) {
        values.push_back(std::move(value));
    }
    auto saving = saveAsync(std::move(values), "the daily word's prize and the next word");
    co_await saving;
    if (AmplitudeAnalytics::Manager::getIsCreated()) {
        AmplitudeAnalytics::Manager::getInstance()->coinsEarned(Enums::CoinsEarningReason::daily, coins);
    }
    co_return n;
}

std::optional<std::pair<std::string, std::string>> Rules::openLetters(int count) {
    auto& m = model();
    const Common::LetterString word = m.getDailyWord();
    if (!checkHasWord()) return std::nullopt;
    std::set<int> opened = Utils::DailyWordUtils::getOpenedLetterIndices();
    std::vector<int> closed;
    for (int index = 0; index < word.getLettersCount(); ++index) {
        if (!opened.contains(index)) closed.push_back(index);
    }
    // Draws without repeats. With letters 0 and 2 of five open, closed is {1, 3, 4}; position 1
    // opens letter 3 and leaves {1, 4}. A count above the closed letters opens them all, and one
    // of 0 or less opens none.
    for (int i = 0; i < count && !closed.empty(); ++i) {
        const int position = Common::Random::getInt(0, static_cast<int>(closed.size()));
        opened.insert(closed[static_cast<std::size_t>(position)]);
        closed.erase(closed.begin() + position);
    }
    // Stored and saved even when nothing opened, as every chest's letters are.
    std::string text = Utils::DailyWordUtils::toOpenedLetters(opened);
    m.setDailyWordOpenedLetters(text);
    auto name = Utils::DailyWordUtils::getOpenedLettersParamNameWithLanguage();
    if (!name) return std::nullopt;
    return std::pair<std::string, std::string>{std::move(*name), std::move(text)};
}

Enums::MainMenu::DailyWordProgressStatus Rules::checkProgress() {
    using Status = Enums::MainMenu::DailyWordProgressStatus;
    if (!checkIsAvailable() || !checkHasWord()) return Status::same;
    // Tested before the counts, so a word just completed reports full and not part.
    if (checkIsEveryLetterOpen()) return Status::full;
    if (Utils::DailyWordUtils::getOpenedLetterIndices().size() != Utils::DailyWordUtils::getPrevOpenedLetterIndices().size()) {
        return Status::part;
    }
    return Status::same;
}

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
