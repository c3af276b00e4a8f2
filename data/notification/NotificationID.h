#pragma once

#include <array>
#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Notification {

// The game's local notifications. Each value n names the save key "id{n}ProviderID" under
// which the platform's id of that scheduled notification is kept, so the save store knows them.
enum class NotificationID : std::uint8_t {
    enterGame = 0,
    dailyWordNew = 1,
    dailyWordOpenedHalfLetters = 2,
    dailyWordBeforeTimeEnds = 3,
    chestReminder = 4,
    crosswordWordsLastWordLeft = 5,
    crosswordWordsOpenedHalfWords = 6,
};

// Every value in ascending order.
inline constexpr std::array<NotificationID, 7> allNotificationIDs{
    NotificationID::enterGame,
    NotificationID::dailyWordNew,
    NotificationID::dailyWordOpenedHalfLetters,
    NotificationID::dailyWordBeforeTimeEnds,
    NotificationID::chestReminder,
    NotificationID::crosswordWordsLastWordLeft,
    NotificationID::crosswordWordsOpenedHalfWords,
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
