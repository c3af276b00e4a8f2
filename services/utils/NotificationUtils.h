#pragma once

#include "common/lumetriabase/Level.h"

namespace Korvalin::Lumetria::Game::Utils::NotificationUtils {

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
