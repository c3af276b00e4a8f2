#include "services/utils/NotificationUtils.h"

namespace Korvalin::Lumetria::Game::Utils::NotificationUtils {

void doDailyWordNew() {}
void doDailyWordOpenedHalfLetters() {}
void doDailyWordBeforeTimeEnds() {}
void doChestReminder() {}
void doCrosswordWordsLastWordLeft(const Common::LumetriaBase::Level* level) { (void)level; }
void doCrosswordWordsOpenedHalfWords(const Common::LumetriaBase::Level* level) { (void)level; }

} // namespace Korvalin::Lumetria::Game::Utils::NotificationUtils
