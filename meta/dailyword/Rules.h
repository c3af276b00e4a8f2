#pragma once

#include "common/LetterString.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"
#include "meta/dailyword/DailyWordProgressStatus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

// The rules of the daily word of the player's current language: when a word starts, runs out,
// is replaced and pays. Each writes the player model first and then awaits its one save, so a
// lost connection loses nothing; a save that fails is logged naming what it held, the model
// keeps it and the next save of the files writes it. Times are the device's UTC clock. Main
// thread only.
class Rules {
public:
    static constexpr int dayLength = 86400;
    static constexpr int countdownStart = 86399;
    static constexpr int availableAfterLevel = 2;

    // The countdown a rule leaves and the whole seconds since the word's date it counts from.
    struct Clock {
        int countdown = 0;
        std::int64_t elapsed = 0;
        bool operator==(const Clock&) const = default;
    };

    // The daily word opens at level 3.
    static bool checkIsAvailable();
    // The model holds a word (not blank).
    static bool checkHasWord();
    static bool checkIsEveryLetterOpen();
    // The model's word is one of the language's daily words, or there is no list to tell.
    static bool checkIsWordListed();
    // Whole seconds since the word's date; a date after now (a clock set back) counts as now.
    static std::int64_t getElapsedTime(const Types::DateTime& now);
    // max(0, 86399 - elapsed).
    static int getCountdown(const Types::DateTime& now);

    // The model takes the word dated `date` with no letter open, then saves it.
    static Engine::Async<void> takeNewWordAsync(Common::LetterString word, Types::DateTime date);
    // At the window's start: a first word when there is none or the word is no daily word of the
    // language (logged), a replacement for an unfinished word whose day is over.
    static Engine::Async<Clock> doStartAsync();
    // Any other word, dated now (86399 when a word was taken).
    static Engine::Async<Clock> doNewWordAsync();
    // When the menu's countdown is over: the same after 0.25 s of frame time. Throws
    // std::logic_error without the frame timer.
    static Engine::Async<Clock> doTimeIsOverAsync();
    // The prize of a complete word and the next word in one save, so it is paid once: 10
    // experience and 10 coins a letter, and any other word dated now with no letter open (the
    // same word afresh when the list has no other). Completes with the amount paid.
    static Engine::Async<int> doPrizeAndNextWordAsync();
    // Opens up to count closed letters of the word, drawn with Common::Random, in the model; the
    // name and text to save them under, which a chest saves with its prize. None without a word
    // or in a language without names.
    static std::optional<std::pair<std::string, std::string>> openLetters(int count);
    static Enums::MainMenu::DailyWordProgressStatus checkProgress();
};

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
