/*
 * Runs the dictionary window: it fills the lists on show, switches them by tab, and handles the
 * two ways a meaning gets opened. A button click goes through the checks, the payment, the opening
 * on screen and then one joint save. An advertisement remembers the tapped entry, and its result
 * later opens and saves that single word. setData has to come before the show, since the show
 * reads the stored lists and both ways of opening need the stored level.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryShop.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTabs.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWords.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"
#include "server/utils/SaveUtils.h"
#include "services/advertisement/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "ui/notification/NotificationController.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"

#include <algorithm>
#include <exception>

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
namespace {

using Managers::Advertisement::RewardedActionID;
using Managers::Advertisement::ShowResult;

constexpr const char* logName = "UI.Game.WordDescriptionDictionary.WordDescriptionDictionaryWindow: ";

} // namespace

void WordDescriptionDictionaryWindow::setData(Tutorial::Controller* uiTutorialController,
                                              const Common::LumetriaBase::Level& level,
                                              std::vector<WordDesc> crosswordWordsDesc,
                                              std::vector<WordDesc> additionalWordsDesc) {
    uiTutorialController_ = uiTutorialController;
    setTutorialController(uiTutorialController);
    // The level is copied, so the caller's object need not outlive the call. Until one is set,
    // button clicks are refused and no reward is given.
    level_.emplace(level);
    crosswordWordsDesc_ = std::move(crosswordWordsDesc);
    additionalWordsDesc_ = std::move(additionalWordsDesc);
    // Sorted here, once, because the show hands the lists on in the order they are stored.
    WordDesc::sort(crosswordWordsDesc_);
    WordDesc::sort(additionalWordsDesc_);
}

// Resets the state of the last showing, then fills the lists before it reads their counts for the
// buttons.
void WordDescriptionDictionaryWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    isShown_ = true;
    isRightTab_ = false;
    uiAdvertisementWordsGroupItem_ = nullptr;
    // The window lives as long as its scene and the scene change drops the listeners, so one
    // listener per scene serves every showing.
    if (!isReadinessListened_ && advertisementManager_) {
        isReadinessListened_ = true;
        advertisementManager_->addPreparationRewardedEvent(
            RewardedActionID::wordDescriptionDictionary, Engine::weakCallback(*this, [this](RewardedActionID, bool isReady) {
                // The listener stays registered while the window is hidden, so readiness changes
                // that arrive then are dropped here.
                if (isShown_) onAdvertisementReadinessChanged(isReady);
            }));
    }
    if (parts_.uiWords) {
        parts_.uiWords->setCallback(this);
        // Copies are passed, so the window keeps its own lists for its getters. This must come
        // before active, which builds the visible entries from them, and before the counts are
        // read below.
        parts_.uiWords->init(crosswordWordsDesc_, additionalWordsDesc_);
        parts_.uiWords->active(false);
    }
    if (parts_.uiTabs) parts_.uiTabs->setCallback(this);
    if (parts_.uiButtons) parts_.uiButtons->setCallback(this);
    for (bool isAdditional : {false, true}) {
        auto* button = getButton(isAdditional);
        if (!button || !parts_.uiWords) continue;
        const int opened = isAdditional ? parts_.uiWords->getAdditionalOpenedDescriptionsCount()
                                        : parts_.uiWords->getCrosswordOpenedDescriptionsCount();
        const int available = isAdditional ? parts_.uiWords->getAdditionalAvailableDescriptionsCount()
                                           : parts_.uiWords->getCrosswordAvailableDescriptionsCount();
        // With 3 of 3 meanings open there is nothing left to sell. An empty list, 0 of 0, disables
        // the button too. The else branch matters because a button disabled for an earlier level
        // would otherwise stay so.
        if (opened >= available) button->disable();
        else button->enable();
    }
    // The flag pairs each push with one pop in onLogicHideEnded, so a repeated show does not push
    // a second handler.
    if (shop_ && !isShopHandlerPushed_) {
        isShopHandlerPushed_ = true;
        // A shop closed over the window changes nothing in the scene.
        shop_->pushShopScreenHiddenEventForWordDescriptions([] {});
    }
}

void WordDescriptionDictionaryWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    isShown_ = false;
    // A result that arrives after the hide then finds no entry to open.
    uiAdvertisementWordsGroupItem_ = nullptr;
    if (shop_ && isShopHandlerPushed_) {
        // Pops only what this window pushed; an unpaired pop could remove another owner's handler.
        isShopHandlerPushed_ = false;
        shop_->popShopScreenHiddenEventForWordDescriptions();
    }
}

// Null when the buttons block or the button itself is absent, so callers check the result.
HintButton* WordDescriptionDictionaryWindow::getButton(bool isAdditional) const {
    if (!parts_.uiButtons) return nullptr;
    return isAdditional ? parts_.uiButtons->getAdditionalWordDescsButton() : parts_.uiButtons->getCrosswordWordDescsButton();
}

void WordDescriptionDictionaryWindow::onTabClicked(bool isRight) {
    if (!isShown_) return;
    isRightTab_ = isRight;
    if (parts_.uiWords) parts_.uiWords->active(isRight);
}

// The group's own tab picks the button, not the tab on screen.
void WordDescriptionDictionaryWindow::onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) {
    if (auto* button = getButton(uiWordsGroup.getIsRightTab())) button->disable();
}

bool WordDescriptionDictionaryWindow::onButtonCrosswordWordDescsClicked(int cost) {
    return onButtonWordDescsClicked(false, cost);
}

bool WordDescriptionDictionaryWindow::onButtonAdditionalWordDescsClicked(int cost) {
    return onButtonWordDescsClicked(true, cost);
}

// Common path of both buttons. Returns true only when the meanings were opened and paid for; every
// refusal returns false before any coins, stock or flags change. A positive cost means coins, and
// zero or less means one hint from the stock.
bool WordDescriptionDictionaryWindow::onButtonWordDescsClicked(bool isAdditional, int cost) {
    if (!isShown_ || !level_ || !internalDataManager_) return false;
    // The tutorial hears of the tap before the price checks, so a tap refused for lack of coins
    // still counts as an interaction.
    if (uiTutorialController_) {
        if (auto* button = getButton(isAdditional)) {
            if (auto* element = Tutorial::Element::of(*button->object())) uiTutorialController_->onElementInteracted(*element);
        }
    }
    auto& data = *internalDataManager_;
    // At a cost of 50, a player with 30 coins is sent to the shop and nothing is spent, while
    // exactly 50 coins are enough. The player has to click again after buying.
    if (cost > 0 && data.getCoinsCount() < cost) {
        if (shop_) shop_->openShopForWordDescriptions();
        else Engine::Log::error(std::string(logName) + "the coins fall short and the scene has no shop to open");
        return false;
    }
    const int stock = isAdditional ? data.getHintAdditionalWordDescsCount() : data.getHintCrosswordWordDescsCount();
    // A free click is a hint from the stock; with none left in the model nothing is opened.
    if (cost <= 0 && stock <= 0) {
        Engine::Log::warning(std::string(logName) + "a free click with no meaning hint in stock is refused");
        return false;
    }

    // Set only after both refusals above, so a failed click does not mark the hint as used.
    if (isAdditional) data.setIsUsedAdditionalWordDescsHint(true);
    else data.setIsUsedCrosswordWordDescsHint(true);
    // In the level file, which the unit below writes whole.
    storeLevelValue(isAdditional ? "isUsedAdditionalWordDescsHint" : "isUsedCrosswordWordDescsHint", true);
    if (auto* analytics = Managers::FirebaseAnalytics::Manager::getInstance()) {
        if (isAdditional) analytics->additionalWordDescsOpened();
        else analytics->crosswordWordDescsOpened();
    }
    // Filled by exactly one of the three branches: a coin purchase leaves the hint stock alone,
    // and a stock hint leaves the coins alone. The number returned by the subtraction is what gets
    // saved.
    Utils::SaveUtils::Parameter payment;
    if (cost > 0) {
        const int coins = data.subCoinsCount(cost);
        // Announces the changed coins; the stock branches send no such update.
        if (updateDataManager_) updateDataManager_->call(Managers::UpdateData::UpdateDataType::coins);
        payment = {"coins", std::to_string(coins)};
    } else if (isAdditional) {
        payment = {"additionalWordDescsHints", std::to_string(data.subHintAdditionalWordDescsCount(1))};
    } else {
        payment = {"crosswordWordDescsHints", std::to_string(data.subHintCrosswordWordDescsCount(1))};
    }

    // Disabled before the meanings open, as the whole list is about to be open and a further click
    // would charge for nothing.
    if (auto* button = getButton(isAdditional)) button->disable();
    if (parts_.uiWords) parts_.uiWords->openAllDescriptions(isAdditional);
    std::optional<Utils::SaveUtils::Parameter> opened;
    if (isAdditional) {
        // The level's full word list is passed, not just the words that were closed, so no
        // comparison with the earlier state is needed.
        opened = Utils::SaveUtils::storeOpenedAdditionalWordDescs(*level_, level_->getAdditionalWords());
    } else {
        // The crossword yields word objects, so their letters are collected into a plain list
        // first.
        Utils::SaveUtils::Words words;
        for (const auto& word : level_->getCrossword().getWords()) words.push_back(word.getWord());
        opened = Utils::SaveUtils::storeOpenedCrosswordWordDescs(*level_, words);
    }
    // The payment, the meanings it opened and the used flag as one unit: a kill never keeps the
    // coins spent with the meanings closed.
    Utils::SaveUtils::saveTogether({std::move(payment), std::move(opened)});
    return true;
}

void WordDescriptionDictionaryWindow::onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) {
    // An entry already open needs no advertisement, so the player is not made to watch one for it.
    if (!isShown_ || uiWordsGroupItem.getIsOpenedDescription()) return;
    // One advertisement at a time: a second tap while one runs changes nothing.
    if (uiAdvertisementWordsGroupItem_) return;
    if (!advertisementManager_) {
        showBanner(advertisingUnavailableTextID);
        return;
    }
    // Remembered before the advertisement starts: if the result came during the call itself,
    // storing the entry afterwards would leave it set and block every later tap.
    uiAdvertisementWordsGroupItem_ = &uiWordsGroupItem;
    advertisementManager_->showRewarded(RewardedActionID::wordDescriptionDictionary,
                                        Engine::weakCallback(*this, [this](RewardedActionID, ShowResult result) {
                                            onShowRewardedEnded(result);
                                        }));
}

// Handles every outcome of the advertisement, not just the rewarded one.
void WordDescriptionDictionaryWindow::onShowRewardedEnded(ShowResult result) {
    auto* item = uiAdvertisementWordsGroupItem_;
    // Cleared before any return, so the next advertisement can start whether this one succeeded or
    // failed.
    uiAdvertisementWordsGroupItem_ = nullptr;
    if (result != ShowResult::ok) {
        // Only a skip has its own message; every other result except ok is shown as unavailable.
        showBanner(result == ShowResult::skipped ? advertisingSkippedTextID : advertisingUnavailableTextID);
        return;
    }
    // The window closed or the list changed tab meanwhile: the entry is gone with its list.
    if (!item || !isShown_) {
        Engine::Log::warning(std::string(logName) + "an advertisement ended after its entry was gone; nothing opens");
        return;
    }
    const auto* group = item->getWordDescriptionDictionaryWordsGroup();
    const bool isListed = group && std::find(group->getItems().begin(), group->getItems().end(), item) != group->getItems().end();
    if (!isListed) {
        Engine::Log::warning(std::string(logName) + "an advertisement ended after its entry was gone; nothing opens");
        return;
    }
    openDescriptionByAdvertisement(*item);
}

// Does nothing for an entry already open, so one meaning is not counted twice. Past this check the
// level and the data manager are both present, which saveOpenedDescription relies on.
void WordDescriptionDictionaryWindow::openDescriptionByAdvertisement(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) {
    if (!level_ || !internalDataManager_ || uiWordsGroupItem.getIsOpenedDescription()) return;
    const auto* group = uiWordsGroupItem.getWordDescriptionDictionaryWordsGroup();
    // An entry without a group is treated as a crossword word.
    const bool isAdditional = group && group->getIsRightTab();
    // Copied before the entry is changed, so the word that is saved does not depend on the entry
    // afterwards.
    const Common::LetterString word = uiWordsGroupItem.getWord();
    uiWordsGroupItem.openDescriptionOnly();
    auto& data = *internalDataManager_;
    // In the level file, which the meaning's unit writes whole: the count and the meaning land together.
    if (isAdditional) {
        // The new total goes into the level entity first; saveOpenedDescription must follow to
        // write it out.
        storeLevelValue("usedAdditionalWordDescsAdvertisement", data.addUsedAdditionalWordDescsAdvertisementCount(1));
    } else {
        storeLevelValue("usedCrosswordWordDescsAdvertisement", data.addUsedCrosswordWordDescsAdvertisementCount(1));
    }
    if (auto* analytics = Managers::FirebaseAnalytics::Manager::getInstance()) {
        if (isAdditional) analytics->additionalWordDescriptionAdvertisementWatched();
        else analytics->crosswordWordDescriptionAdvertisementWatched();
    }
    saveOpenedDescription(isAdditional, word);
}

// Needs a level and a data manager, and checks neither.
void WordDescriptionDictionaryWindow::saveOpenedDescription(bool isAdditional, const Common::LetterString& word) {
    const auto& data = *internalDataManager_;
    const auto opened = isAdditional ? Utils::SaveUtils::getOpenedAdditionalWordDescs(*level_, data.getOpenedAdditionalWordDescs())
                                     : Utils::SaveUtils::getOpenedCrosswordWordDescs(*level_, data.getOpenedCrosswordWordDescs());
    Utils::SaveUtils::Words words(opened.begin(), opened.end());
    // With A and B saved, opening C passes A, B and C on, while opening B again passes just A and
    // B.
    if (!opened.contains(word)) words.push_back(word);
    if (isAdditional) Utils::SaveUtils::saveOpenedAdditionalWordDescs(*level_, words);
    else Utils::SaveUtils::saveOpenedCrosswordWordDescs(*level_, words);
}

void WordDescriptionDictionaryWindow::onAdvertisementReadinessChanged(bool isReady) {
    if (!parts_.uiWords) return;
    // Both groups are told, so the list on the hidden tab has the current status when it is
    // switched to.
    for (bool isAdditional : {false, true}) parts_.uiWords->getWordsGroup(isAdditional)->setAdvertisementReadyStatus(isReady);
}

// Changes the level entity of the current language and does not itself request a save; without a
// manager or an entity the value is dropped.
void WordDescriptionDictionaryWindow::storeLevelValue(const char* key, int value) {
    if (!saveManager_ || !internalDataManager_) return;
    if (auto entity = saveManager_->getLevelEntity(internalDataManager_->getLanguageID())) entity->addOrUpdate(key, value);
}

// Kept apart from the int version, since a bool would otherwise be promoted to int before it
// reaches addOrUpdate.
void WordDescriptionDictionaryWindow::storeLevelValue(const char* key, bool value) {
    if (!saveManager_ || !internalDataManager_) return;
    if (auto entity = saveManager_->getLevelEntity(internalDataManager_->getLanguageID())) entity->addOrUpdate(key, value);
}

void WordDescriptionDictionaryWindow::showBanner(const char* textID) {
    // The text ID is the fallback, so a message still appears when localization is not ready or
    // the lookup throws.
    std::string text = textID;
    if (localizationManager_ && localizationManager_->getIsInitialized()) {
        try {
            text = localizationManager_->getText(textID);
        } catch (const std::exception& error) {
            Engine::Log::error(std::string(logName) + error.what());
        }
    }
    if (parts_.uiNotificationController) parts_.uiNotificationController->showAnim(text);
    else Engine::Log::info(std::string(logName) + text);
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
