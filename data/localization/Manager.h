#pragma once

#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"
#include "data/Singleton.h"
#include "data/localization/TextTable.h"
#include "data/types/CallbackList.h"
#include "engine/core/Async.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Localization {

class LocalizationTextComponent;

// The interface texts of the player's language ("Localization/EN", "Localization/RU"), the
// word meanings of that language, and the screens that must hear of a language change: the
// text components of the current scene and the language-change callbacks. Both registries are
// per scene: the scene switch empties them. Main thread only.
class Manager : public Singleton<Manager> {
public:
    // (oldLanguageID, newLanguageID): the language before the load and the one just loaded.
    using UpdateEvent = std::function<void(const std::string& oldLanguageID, const std::string& newLanguageID)>;
    using UpdateEventList = Types::CallbackList<const std::string&, const std::string&>;
    using UpdateEventToken = UpdateEventList::Token;

    // Fetches the player model, which must exist already.
    Manager();

    // Loads the table of the player model's languageID (English when that resource is
    // missing), then the word meanings of the loaded language, then refills the registered
    // text components and, after every load but the first, calls the callbacks with
    // (oldLanguageID, languageID). Fails, leaving the table uninitialised, when the English
    // texts or the dictionary are missing or unreadable. Await one load before starting the
    // next.
    Engine::Async<void> loadAsync();

    // Lookups; see TextTable: an unknown id or an index outside an array throws
    // std::out_of_range.
    const std::string& getText(std::string_view id) const { return table_.getText(id); }
    bool checkTextArray(std::string_view arrayID) const { return table_.checkTextArray(arrayID); }
    // The stored list, for reading.
    const std::vector<std::string>& getTextArray(std::string_view arrayID) const { return table_.getTextArray(arrayID); }
    int getTextArrayItemsCount(std::string_view arrayID) const { return table_.getTextArrayItemsCount(arrayID); }
    const std::string& getTextArrayItem(std::string_view arrayID, int index) const {
        return table_.getTextArrayItem(arrayID, index);
    }
    // The meanings of the loaded language; throws std::logic_error before the first
    // successful load.
    const Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& getDictionary() const;

    bool getIsInitialized() const { return isInitialized_; }
    // The language of the loaded table ("en" after a fallback); empty before the first load.
    const std::string& getLanguageID() const { return languageID_; }
    const std::string& getOldLanguageID() const { return oldLanguageID_; }

    // Text components: appended in start order, refilled in that order. Removing one that is
    // not listed does nothing.
    void addTextComponent(LocalizationTextComponent* textComponent);
    void removeTextComponent(LocalizationTextComponent* textComponent);
    // Scene switch: every listed component is told not to unregister itself when destroyed,
    // then the list is emptied.
    void removeAllTextComponents();
    bool containsTextComponent(const LocalizationTextComponent* textComponent) const;
    std::size_t getTextComponentsCount() const { return textComponents_.size(); }

    // Language-change callbacks, removed by the token add gives; the same callback added twice
    // is called twice.
    UpdateEventToken addUpdateEvent(UpdateEvent updateEvent);
    // A scene element's callback: it leaves the list once the element is destroyed.
    UpdateEventToken addUpdateEvent(const Engine::Component& owner, UpdateEvent updateEvent);
    // False when the token is not registered.
    bool removeUpdateEvent(UpdateEventToken token);
    void removeAllUpdateEvents();
    std::size_t getUpdateEventsCount() const { return updateEvents_.size(); }

private:
    void refreshTextComponents(bool isFirstInitialization);

    InternalData::Manager* internalDataManager_;
    bool isFirstInit_ = true;
    bool isInitialized_ = false;
    std::string oldLanguageID_;
    std::string languageID_;
    TextTable table_{"Localization"};
    std::vector<LocalizationTextComponent*> textComponents_;
    UpdateEventList updateEvents_{"a language-change callback"};
    std::optional<Common::WordDescriptionDictionaryLib::WordDescriptionDictionary> dictionary_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Localization
