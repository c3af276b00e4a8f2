/*
 * Loads the interface table and the word-description dictionary for the player's language, then
 * brings the registered text components up to date. The first load only fills the components;
 * later loads also tell the update listeners the old and new language ids. The component list
 * holds non-owning pointers, so components must leave it before they are freed.
 */
#include "data/localization/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/localization/LocalizationTextComponent.h"
#include "data/utils/DictionaryUtils.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/core/Guard.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Localization {

Manager::Manager() : internalDataManager_(InternalData::Manager::getInstance()) {
    if (!internalDataManager_) {
        throw std::logic_error("Managers::Localization::Manager: the player model must be created first");
    }
}

Engine::Async<void> Manager::loadAsync() {
    // Must be read before languageID_ is overwritten: going from "en" to "de", listeners get "en"
    // and "de". Reloading the same language reports the same id twice.
    oldLanguageID_ = languageID_;
    // While this is false, updateText returns early, so a component started during the wait does
    // not read a half-loaded table. If loading throws, it stays false.
    isInitialized_ = false;

    languageID_ = internalDataManager_->getLanguageID();
    Engine::Async<void> load = table_.loadAsync(&Utils::ResourcePathUtils::getLocalizationPath, languageID_);
    co_await load;

    // languageID_ names a shipped language here, so the path exists.
    dictionary_ = Utils::DictionaryUtils::loadFromDatabase(*Utils::ResourcePathUtils::getDictionaryPath(languageID_));

    // Set before the refresh, because updateText does nothing without it.
    isInitialized_ = true;
    if (isFirstInit_) {
        isFirstInit_ = false;
        refreshTextComponents(true);
        co_return;
    }
    refreshTextComponents(false);
    // Listeners run last, when the table, the dictionary and the labels already match the new
    // language.
    updateEvents_.call(oldLanguageID_, languageID_);
}

const Common::WordDescriptionDictionaryLib::WordDescriptionDictionary& Manager::getDictionary() const {
    if (!dictionary_) throw std::logic_error("Localization: The word-description dictionary is not loaded yet!");
    return *dictionary_;
}

void Manager::refreshTextComponents(bool isFirstInitialization) {
    // A label that refreshes may start or end others; the list is walked as it was.
    const std::vector<LocalizationTextComponent*> snapshot = textComponents_;
    for (LocalizationTextComponent* textComponent : snapshot) {
        // The list check has to come first: a component destroyed by an earlier refresh is still
        // in the snapshot, and calling isDestroyed on it would touch freed memory.
        if (!containsTextComponent(textComponent) || textComponent->isDestroyed()) continue;
        // One label with an unknown id is logged; the rest of the screen still changes language.
        Engine::guarded("a text component refresh", [&] {
            if (isFirstInitialization) {
                textComponent->firstInitialization();
            } else {
                textComponent->updateText();
            }
        });
    }
}

void Manager::addTextComponent(LocalizationTextComponent* textComponent) {
    if (textComponent) textComponents_.push_back(textComponent);
}

void Manager::removeTextComponent(LocalizationTextComponent* textComponent) {
    // Removes the first match only, and a component that is not listed is ignored.
    auto found = std::find(textComponents_.begin(), textComponents_.end(), textComponent);
    if (found != textComponents_.end()) textComponents_.erase(found);
}

void Manager::removeAllTextComponents() {
    // The flags are set while the list still names the components; their onDestroy then skips the
    // removal.
    for (LocalizationTextComponent* textComponent : textComponents_) textComponent->setIsDontRemoveFromManager();
    textComponents_.clear();
}

bool Manager::containsTextComponent(const LocalizationTextComponent* textComponent) const {
    return std::find(textComponents_.begin(), textComponents_.end(), textComponent) != textComponents_.end();
}

Manager::UpdateEventToken Manager::addUpdateEvent(UpdateEvent updateEvent) { return updateEvents_.add(std::move(updateEvent)); }

Manager::UpdateEventToken Manager::addUpdateEvent(const Engine::Component& owner, UpdateEvent updateEvent) {
    return updateEvents_.add(owner, std::move(updateEvent));
}

bool Manager::removeUpdateEvent(UpdateEventToken token) { return updateEvents_.remove(token); }

void Manager::removeAllUpdateEvents() { updateEvents_.clear(); }

} // namespace Korvalin::Lumetria::Game::Managers::Localization
