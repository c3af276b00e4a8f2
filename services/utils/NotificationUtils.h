#pragma once

#include "common/lumetriabase/Level.h"
#include "data/notification/NotificationID.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Korvalin::Lumetria::Game::Utils::NotificationUtils {

// Moves the daily come-back reminder to 12 hours from now with a fresh caption and text,
// repeating daily. Texts missing from the current language schedule nothing (logged).
void doEnterGame();
// Schedules the notification firstTime seconds from now, or moves it when already scheduled.
void set(Managers::Notification::NotificationID id, const std::string& caption, const std::string& message,
         int firstTime, std::optional<int> repeatTime);
// Cancels the notification when it is scheduled.
void cancel(Managers::Notification::NotificationID id);
// A uniform pick from the current language's notification text array; none when the array
// is missing or empty, or the text picked is empty.
std::optional<std::string> getRandomFromTextArray(std::string_view arrayID);
// The same pick with the index it took.
std::optional<std::pair<std::string, int>> getRandomFromTextArrayWithIndex(std::string_view arrayID);

// Reminder hooks the game and the menu call at moments a reminder could be about. Only the
// daily come-back reminder is ever scheduled; these schedule nothing, whatever they are given.
void doDailyWordNew();
void doDailyWordOpenedHalfLetters();
void doDailyWordBeforeTimeEnds();
void doChestReminder();
// level may be none.
void doCrosswordWordsLastWordLeft(const Common::LumetriaBase::Level* level);
void doCrosswordWordsOpenedHalfWords(const Common::LumetriaBase::Level* level);

} // namespace Korvalin::Lumetria::Game::Utils::NotificationUtils
