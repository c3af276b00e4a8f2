#include "meta/dailyword/Rules.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "data/utils/TimeUtils.h"
#include "meta/dailyword/Manager.h"
#include "server/connection/setdata/Function.h"
#include "server/utils/DailyWordUtils.h"
#include "services/amplitudeanalytics/Manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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
    if (!timeName || !wordName || !lettersName) {
        throw std::invalid_argument("Managers.DailyWord.Rules: no daily word in the language \"" + m.getLanguageID() + "\"");
    }
    m.setDailyWordTime(date);
    m.setDailyWord(word);
    m.setDailyWordOpenedLetters("");
    m.setDailyWordPrevOpenedLetters("");
    return {{*timeName, Utils::TimeUtils::toCrossTimeStampString(date)}, {*wordName, word.toString()}, {*lettersName, ""}};
}

} // namespace

bool Rules::checkIsAvailable() { return model().getLevelNumber() > availableAfterLevel; }

bool Rules::checkHasWord() {
    const auto& text = model().getDailyWord().toString();
    return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

bool Rules::checkIsEveryLetterOpen() {
    const auto& m = model();
    return static_cast<int>(Utils::DailyWordUtils::getOpenedLetterIndices().size()) == m.getDailyWord().getLettersCount();
}

std::int64_t Rules::getElapsedTime(const Types::DateTime& now) {
    return std::max<std::int64_t>(0, now.secondsSince(model().getDailyWordTime()));
}

int Rules::getCountdown(const Types::DateTime& now) {
    return static_cast<int>(std::max<std::int64_t>(0, countdownStart - getElapsedTime(now)));
}

Engine::Async<void> Rules::takeNewWordAsync(Common::LetterString word, Types::DateTime date) {
    auto saving = Connection::SetData::Function::callAsync(applyNewWord(std::move(word), date), 0.0f);
    co_await saving;
}

Engine::Async<Rules::Clock> Rules::doStartAsync() {
    const auto now = Types::DateTime::utcNow();
    if (!checkHasWord()) {
        if (auto word = list().getRandomFirstWord()) {
            auto taking = takeNewWordAsync(std::move(*word), now);
            co_await taking;
        }
    } else if (getElapsedTime(now) >= dayLength && !checkIsEveryLetterOpen()) {
        // A word missed by less than a day keeps the day's rhythm; an older one starts anew.
        const bool isWithinTwoDays = getElapsedTime(now) < 2 * dayLength;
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
    auto renewing = doNewWordAsync();
    co_return co_await renewing;
}

Engine::Async<int> Rules::doPrizeAndNextWordAsync() {
    auto& m = model();
    const int n = Constants::experienceCountForDailyWordLetter * m.getDailyWord().getLettersCount();
    const int coins = Constants::coinsCountForDailyWordLetter * m.getDailyWord().getLettersCount();
    m.addExperienceCount(n);
    m.addCoinsCount(coins);
    Parameters values{{"experience", std::to_string(m.getExperienceCount())}, {"coins", std::to_string(m.getCoinsCount())}};
    // With the prize the word is spent: a restart before Next must not pay it again. A list
    // with no other word gives the same word afresh.
    auto next = list().getRandomWordWithExcluded(m.getDailyWord());
    for (auto& value : applyNewWord(next ? std::move(*next) : m.getDailyWord(), Types::DateTime::utcNow())) {
        values.push_back(std::move(value));
    }
    auto saving = Connection::SetData::Function::callAsync(std::move(values), 0.0f);
    co_await saving;
    if (AmplitudeAnalytics::Manager::getIsCreated()) {
        AmplitudeAnalytics::Manager::getInstance()->coinsEarned(Enums::CoinsEarningReason::daily, coins);
    }
    co_return n;
}

Enums::MainMenu::DailyWordProgressStatus Rules::checkProgress() {
    using Status = Enums::MainMenu::DailyWordProgressStatus;
    if (!checkIsAvailable() || !checkHasWord()) return Status::same;
    if (checkIsEveryLetterOpen()) return Status::full;
    if (Utils::DailyWordUtils::getOpenedLetterIndices().size() != Utils::DailyWordUtils::getPrevOpenedLetterIndices().size()) {
        return Status::part;
    }
    return Status::same;
}

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
