#pragma once

#include "data/Singleton.h"
#include "data/localization/TextTable.h"
#include "data/types/CallbackList.h"
#include "engine/core/Async.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization {

// The texts of the daily reminder ("Notifications/EN", "Notifications/RU") in the device's
// language, not the one chosen in the game: the reminder speaks the language of the phone it
// appears on. Loaded once at start-up. Main thread only.
class Manager : public Singleton<Manager> {
public:
    using UpdateEvent = std::function<void()>;
    using UpdateEventList = Types::CallbackList<>;
    using UpdateEventToken = UpdateEventList::Token;

    // Fetches the player model, which must exist already.
    Manager();

    // Loads the table of the player model's sysLanguageID (English when that resource is
    // missing); after every load but the first, calls the callbacks. Fails, leaving the table
    // uninitialised and empty, when the English texts are missing too.
    Engine::Async<void> loadAsync();

    // Lookups; an unknown id or an index outside an array throws std::out_of_range.
    const std::string& getText(std::string_view id) const { return table_.getText(id); }
    bool checkTextArray(std::string_view arrayID) const { return table_.checkTextArray(arrayID); }
    const std::vector<std::string>& getTextArray(std::string_view arrayID) const { return table_.getTextArray(arrayID); }
    int getTextArrayItemsCount(std::string_view arrayID) const { return table_.getTextArrayItemsCount(arrayID); }
    const std::string& getTextArrayItem(std::string_view arrayID, int index) const {
        return table_.getTextArrayItem(arrayID, index);
    }

    bool getIsInitialized() const { return isInitialized_; }
    // The language of the loaded table ("en" after a fallback); empty before the first load.
    const std::string& getLanguageID() const { return languageID_; }

    // Reload callbacks, removed by the token add gives.
    UpdateEventToken addUpdateEvent(UpdateEvent updateEvent) { return updateEvents_.add(std::move(updateEvent)); }
    // A scene element's callback: it leaves the list once the element is destroyed.
    UpdateEventToken addUpdateEvent(const Engine::Component& owner, UpdateEvent updateEvent) {
        return updateEvents_.add(owner, std::move(updateEvent));
    }
    bool removeUpdateEvent(UpdateEventToken token) { return updateEvents_.remove(token); }
    void removeAllUpdateEvents() { updateEvents_.clear(); }
    std::size_t getUpdateEventsCount() const { return updateEvents_.size(); }

private:
    InternalData::Manager* internalDataManager_;
    bool isFirstInit_ = true;
    bool isInitialized_ = false;
    std::string languageID_;
    Localization::TextTable table_{"NotificationLocalization"};
    UpdateEventList updateEvents_{"a notification-text callback"};
};

} // namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization
