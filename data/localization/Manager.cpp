#include "data/localization/Manager.h"

#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/localization/LocalizationTextComponent.h"
#include "data/utils/DictionaryUtils.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/core/Guard.h"
#include "engine/resources/ResourceDatabase.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Localization {
namespace {

constexpr const char* owner = "Localization";

// The texts of one language, or none when that language has no resource (an id that names no
// shipped language counts as one without).
Engine::Async<std::shared_ptr<const Engine::TextAsset>> requestTexts(std::string languageID) {
    auto path = Utils::ResourcePathUtils::getLocalizationPath(languageID);
    if (!path) co_return nullptr;
    auto awaiter = Awaiters::ResourceRequestExtensions::getAwaiter(Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(*path));
    co_return co_await awaiter;
}

} // namespace

Manager::Manager() : internalDataManager_(InternalData::Manager::getInstance()) {
    if (!internalDataManager_) {
        throw std::logic_error("Managers::Localization::Manager: the player model must be created first");
    }
}

Engine::Async<void> Manager::loadAsync() {
    oldLanguageID_ = languageID_;
    isInitialized_ = false;

    languageID_ = internalDataManager_->getLanguageID();
    Engine::Async<std::shared_ptr<const Engine::TextAsset>> request = requestTexts(languageID_);
    std::shared_ptr<const Engine::TextAsset> asset = co_await request;
    if (!asset && languageID_ != Utils::LanguageUtils::english) {
        // The player's language stays as chosen; only the table falls back.
        languageID_ = std::string(Utils::LanguageUtils::english);
        Engine::Async<std::shared_ptr<const Engine::TextAsset>> fallback = requestTexts(languageID_);
        asset = co_await fallback;
    }

    table_.clear();
    Utils::TextResourceUtils::require(asset, *Utils::ResourcePathUtils::getLocalizationPath(Utils::LanguageUtils::english),
                                      owner);
    table_.parse(asset->getBytes(), languageID_);

    // languageID_ names a shipped language here, so the path exists.
    dictionary_ = Utils::DictionaryUtils::loadFromDatabase(*Utils::ResourcePathUtils::getDictionaryPath(languageID_));

    isInitialized_ = true;
    if (isFirstInit_) {
        isFirstInit_ = false;
        refreshTextComponents(true);
        co_return;
    }
    refreshTextComponents(false);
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
    auto found = std::find(textComponents_.begin(), textComponents_.end(), textComponent);
    if (found != textComponents_.end()) textComponents_.erase(found);
}

void Manager::removeAllTextComponents() {
    for (LocalizationTextComponent* textComponent : textComponents_) textComponent->setIsDontRemoveFromManager();
    textComponents_.clear();
}

bool Manager::containsTextComponent(const LocalizationTextComponent* textComponent) const {
    return std::find(textComponents_.begin(), textComponents_.end(), textComponent) != textComponents_.end();
}

Manager::UpdateEventToken Manager::addUpdateEvent(UpdateEvent updateEvent) { return updateEvents_.add(std::move(updateEvent)); }

bool Manager::removeUpdateEvent(UpdateEventToken token) { return updateEvents_.remove(token); }

void Manager::removeAllUpdateEvents() { updateEvents_.clear(); }

} // namespace Korvalin::Lumetria::Game::Managers::Localization
