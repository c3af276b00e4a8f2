/*
 * Schedules and cancels notifications through short-lived helper objects and picks random reminder
 * texts. doEnterGame takes a caption and a message from their arrays and hands them to set, which,
 * like cancel, does nothing without the notification manager. Failed picks travel up as an empty
 * optional, so a reminder is never set with half its texts.
 */
#include "services/utils/NotificationUtils.h"

#include "data/notificationlocalization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "services/notification/Manager.h"
#include "services/notification/helper/HelperCancel.h"
#include "services/notification/helper/HelperSet.h"

#include <memory>

namespace Korvalin::Lumetria::Game::Utils::NotificationUtils {

using Managers::Notification::NotificationID;

namespace {

// Both values are in seconds: 12 hours to the first reminder, 24 hours between repeats.
constexpr int enterGameFirstTime = 43200;
constexpr int enterGameRepeatTime = 86400;

} // namespace

void doEnterGame() {
    // The two picks are independent, so any caption can appear with any message; texts in the
    // arrays must not rely on a matching index.
    std::optional<std::string> caption = getRandomFromTextArray("enterGame.caption");
    std::optional<std::string> message = getRandomFromTextArray("enterGame.text");
    if (!caption || !message) {
        Engine::Log::error("Utils::NotificationUtils: the reminder texts \"enterGame.caption\" and \"enterGame.text\" "
                           "are missing or empty; no reminder is scheduled this time");
        return;
    }
    set(NotificationID::enterGame, *caption, *message, enterGameFirstTime, enterGameRepeatTime);
}

void set(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
         std::optional<int> repeatTime) {
    auto* manager = Managers::Notification::Manager::getInstance();
    if (!manager) return;
    std::make_shared<Managers::Notification::Helper::HelperSet>(manager, id, caption, message, firstTime, repeatTime)
        ->doLogic();
}

void cancel(NotificationID id) {
    auto* manager = Managers::Notification::Manager::getInstance();
    if (!manager) return;
    std::make_shared<Managers::Notification::Helper::HelperCancel>(manager, id)->doLogic();
}

std::optional<std::string> getRandomFromTextArray(std::string_view arrayID) {
    auto picked = getRandomFromTextArrayWithIndex(arrayID);
    if (!picked) return std::nullopt;
    return std::move(picked->first);
}

std::optional<std::pair<std::string, int>> getRandomFromTextArrayWithIndex(std::string_view arrayID) {
    auto* texts = Managers::NotificationLocalization::Manager::getInstance();
    // The array is checked before it is fetched, so an unknown ID ends here with no result.
    if (!texts || !texts->checkTextArray(arrayID)) return std::nullopt;
    const std::vector<std::string>& items = texts->getTextArray(arrayID);
    if (items.empty()) return std::nullopt;
    // The upper bound must be exclusive: three items give index 0, 1 or 2, each valid below.
    const int index = Engine::RandomSource::range(0, static_cast<int>(items.size()));
    const std::string& item = items[static_cast<std::size_t>(index)];
    if (item.empty()) return std::nullopt;
    // The pair holds its own copy of the text, so the result does not depend on the manager's
    // array afterwards.
    return std::pair{item, index};
}

void doDailyWordNew() {}
void doDailyWordOpenedHalfLetters() {}
void doDailyWordBeforeTimeEnds() {}
void doChestReminder() {}
// The pointer is never dereferenced, so null is fine; the cast only marks the parameter as used.
void doCrosswordWordsLastWordLeft(const Common::LumetriaBase::Level* level) { (void)level; }
void doCrosswordWordsOpenedHalfWords(const Common::LumetriaBase::Level* level) { (void)level; }

} // namespace Korvalin::Lumetria::Game::Utils::NotificationUtils
