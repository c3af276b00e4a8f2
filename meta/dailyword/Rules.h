#pragma once

#include "common/LetterString.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"
#include "meta/dailyword/DailyWordProgressStatus.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

// The rules of the daily word of the player's current language: when a word starts, runs out,
// is replaced and pays. Each writes the player model first and then awaits its one save, so a
// lost connection loses nothing. Times are the device's UTC clock. Main thread only.
class Rules {
public:
    static constexpr int dayLength = 86400;
    static constexpr int countdownStart = 86399;
    static constexpr int availableAfterLevel = 2;

    // The daily word opens at level 3.
    static bool checkIsAvailable();
    // Whole seconds since the word's date; a date after now (a clock set back) counts as now.
    static std::int64_t getElapsedTime(const Types::DateTime& now);
    // max(0, 86399 - elapsed).
    static int getCountdown(const Types::DateTime& now);

    // The model takes the word dated `date` with no letter open, then saves it.
    static Engine::Async<void> takeNewWordAsync(Common::LetterString word, Types::DateTime date);
    // At the window's start: a first word when there is none, a replacement for an unfinished
    // word whose day is over; completes with the countdown.
    static Engine::Async<int> doStartAsync();
    // After the prize (Next): any other word, dated now; completes with the countdown (86399
    // when a word was taken).
    static Engine::Async<int> doNewWordAsync();
    // When the menu's countdown is over: the same after 0.25 s of frame time. Throws
    // std::logic_error without the frame timer.
    static Engine::Async<int> doTimeIsOverAsync();
    // Pays 10 experience and 10 coins a letter and saves them; completes with that amount.
    static Engine::Async<int> doPrizeAsync();
    static Enums::MainMenu::DailyWordProgressStatus checkProgress();
};

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
