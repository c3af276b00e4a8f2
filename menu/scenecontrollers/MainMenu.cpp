/*
 * Runs the main menu from its start to the way out. The start checks the scene's references,
 * subscribes to data, language and connection changes, wires the buttons, settles which features
 * this visit offers and which tutorial it teaches, and leaves the buttons inactive. Once the scene
 * shows, the menu group comes in, and after a short delay the visit goes on with the tournament's
 * news or, without any, with the daily word or chest progress. The availability flags and the
 * tournament action are shared by these stages, so they must be settled before the scene is shown.
 * Later data updates and a regained focus refresh only the parts they touch.
 */
#include "menu/scenecontrollers/MainMenu.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/types/DateTime.h"
#include "data/updatedata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "data/utils/StrUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/PromoButton.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Element.h"
#include "meta/dailyword/Rules.h"
#include "meta/tournaments/Manager.h"
#include "services/audio/Manager.h"
#include "shop/ShopControlPanel.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"
#include "ui/notification/NotificationController.h"
#include "ui/settings/SettingsWindow.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {

using Managers::UpdateData::UpdateDataType;

// The first match wins, so the order is the priority. At level 3 with Play not passed the answer
// is still DailyWord, as Play is offered at levels 1 and 2 only. From level 4 on an unpassed
// Backgrounds comes before Tournament, which then has to wait for a visit where it still
// qualifies.
std::optional<std::string> MainMenu::chooseTutorial(int levelNumber, TutorialFlags flags, bool isTournamentCreatedFirst) {
    if ((levelNumber == 1 || levelNumber == 2) && !flags.isPlayPassed) return "Play";
    if (levelNumber == 3 && !flags.isDailyWordPassed) return "DailyWord";
    if (levelNumber >= 4 && !flags.isBackgroundsPassed) return "Backgrounds";
    // The bound is strict: a player exactly at tournamentsAfterLevel is not taught yet.
    if (levelNumber > tournamentsAfterLevel && !flags.isTournamentPassed && isTournamentCreatedFirst) return "Tournament";
    return std::nullopt;
}

// With the text "Level" and number 12 the caption is "Level 12"; once all levels are passed it is
// the text alone.
std::string MainMenu::getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed) {
    return isLevelsPassed ? levelText : levelText + " " + std::to_string(levelNumber);
}

// Counts the levels done in the current background's block; backgroundNumber starts from 1. With a
// pack starting at 21, 5 levels a background and background 3, a highest level of 33 gives 33 - 21
// - 10 = 2, and 40 gives 9, cut to 5. The upper bound is kept from going below zero because
// std::clamp is undefined when its bounds are reversed.
int MainMenu::calcBackgroundValue(int maxLevelNumber, int packStartingLevel, int required, int backgroundNumber) {
    // Past the last pack the count would grow beyond the block.
    return std::clamp(maxLevelNumber - packStartingLevel - required * (backgroundNumber - 1), 0, std::max(required, 0));
}

// Gives null when the scene has no promo list or no entry has the name, so callers must check. Of
// entries with the same name the first is returned.
UI::MainMenu::PromoButton* MainMenu::getPromoButtonByName(const std::string& promoName) const {
    if (!refs_.uiPromoButtonDescs) return nullptr;
    for (const auto& desc : *refs_.uiPromoButtonDescs) {
        if (desc.name == promoName) return desc.uiButton;
    }
    return nullptr;
}

Managers::InternalData::Manager& MainMenu::model() const { return *managers_.internalDataManager; }

const std::string& MainMenu::getLanguageID() const { return model().getLanguageID(); }

std::string MainMenu::getInterfaceText(const char* id) const {
    // A missing text is the table's fault; the menu goes on without it.
    try {
        return managers_.localizationManager->getText(id);
    } catch (const std::exception& error) {
        // The caller gets an empty string and cannot tell a failed lookup from an empty text; only
        // the log does.
        Engine::Log::error(std::string("SceneControllers.MainMenu: ") + error.what());
        return {};
    }
}

// Its panels stand unplaced and its background unset until the start has run.
void MainMenu::onCreate() { holdDrawingUntilShown(); }

Engine::Async<void> MainMenu::startController() {
    // All missing names go into one log line, joined by commas. The check stands first because the
    // code below uses these references without testing them.
    const auto missing = refs_.getMissing();
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        Engine::Log::error("SceneControllers.MainMenu: the scene lacks " + names + "; the menu cannot start");
        // The only coroutine keyword in this function: without it the body would be a plain
        // function that returns no Async.
        co_return;
    }
    refs_.uiBackgroundController->init();

    managers_.updateDataManager->add(this);
    managers_.localizationManager->addUpdateEvent(*this, [this](const std::string& oldLanguageID, const std::string& newLanguageID) {
        runHeldFlow(*this, onLocalizationUpdated(oldLanguageID, newLanguageID));
    });
    managers_.tournamentsManager->addOnlineEvent(Engine::weakCallback(*this, [this](bool isOnline) { onConnectionChanged(isOnline); }));

    refs_.uiButtonSettings->setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) { onButtonSettingsClicked(); }));
    refs_.uiButtonBackground->setClickEvent(*this, [this] { runHeldFlow(*this, onButtonBackgroundsClicked()); });
    refs_.uiButtonDailyWord->setClickEvent(*this, [this] { onButtonDailyWordClicked(); });
    refs_.uiButtonTournament->setClickEvent(*this, [this] { onButtonTournamentClicked(); });
    refs_.uiRatingButton->setClickEvent(*this, [this] { onButtonRatingClicked(); });

    refs_.uiTextExperience->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
    setExperienceText();

    refs_.uiButtonPlay->setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) { runHeldFlow(*this, onButtonPlayClicked()); }));

    // Started but not awaited, so the rest of the start does not wait for the bar to finish.
    runHeldFlow(*this, initChestProgressBar());

    initShop();
    refs_.uiGiftScreen->init();

    // Whatever played before is stopped even when the scene has no music of its own; the menu is
    // then silent.
    managers_.audioManager->stopAllMusic();
    if (refs_.music) managers_.audioManager->playMusic(refs_.music, std::nullopt, std::nullopt, true);

    initDailyWordWindow();
    refs_.uiNameWindow->init();

    // Settled once for the visit. The start, getMenuGroup and showSceneAsync rely on these flags,
    // so the buttons set up are the same ones that are shown. The bound is strict: at
    // backgroundsAfterLevel itself the button is still off.
    isBackgroundsAvailable_ = model().getLevelNumber() > backgroundsAfterLevel;
    isDailyWordAvailable_ = refs_.uiDailyWordWindow->getIsAvailable();

    refs_.uiTournamentWindow->initWindow();
    doTournamentLogic();
    isRatingAvailable_ = true;

    // The choice reads isTournamentCreatedFirst_, so the tournament logic has to run before it.
    chooseAndInitTutorial();

    // The coin panel was set up with the shop: a slide set up twice would take its hidden place for its shown one.
    for (auto* element : refs_.uiEADs) {
        if (element != refs_.uiShopControlPanel) element->init();
    }
    if (isBackgroundsAvailable_) initButtonBackground();
    if (isDailyWordAvailable_) refs_.uiButtonDailyWord->init();
    if (checkIsTournamentButton()) setUpTournamentButton();
    if (isRatingAvailable_) {
        refs_.uiRatingWindow->initWindow();
        refs_.uiRatingWindow->init();
    }
    setPlayCaption();

    // They come in once the scene shows.
    for (auto* element : refs_.uiEADs) element->getObject()->setActive(false);
    // The three feature buttons are switched off whether available or not. showMenuGroup switches
    // on only the available ones, so the others stay hidden.
    refs_.uiButtonBackground->getObject()->setActive(false);
    refs_.uiButtonDailyWord->getObject()->setActive(false);
    refs_.uiButtonTournament->getObject()->setActive(false);

    refs_.uiNotificationController->init();
    addTournamentTickEvents(getLanguageID());
    // Comes last: showing the scene leads to onSceneShown, which uses everything set up above.
    showScene();
}

void MainMenu::initButtonBackground() {
    refs_.uiButtonBackground->init();
    auto* catalogue = managers_.backgroundsManager;
    // Without a catalogue or packs there is no block to measure, and the button stays initialized
    // with no values set.
    if (!catalogue || catalogue->getPacksCount() == 0) return;
    const int packIndex = catalogue->getCurrentPackIndex();
    try {
        // The block's size serves twice: as the step between backgrounds in the count and as the
        // total the count is shown against, such as 2 of 5.
        const int required = catalogue->getPackLevelsCountPerBackground(packIndex);
        refs_.uiButtonBackground->setValues(
            calcBackgroundValue(model().getMaxLevelNumber(), catalogue->getPackStartingRangeLevelNumber(packIndex), required,
                                catalogue->getCurrentBackgroundNumber()),
            required);
    } catch (const std::exception& error) {
        // The button merely keeps no progress values; the error must not escape, or it would end
        // the menu's start.
        Engine::Log::error(std::string("SceneControllers.MainMenu: the background progress cannot be shown: ") + error.what());
    }
}

void MainMenu::setPlayCaption() {
    refs_.uiButtonPlay->setCaption(getPlayCaption(getInterfaceText("mainMenu.level"), model().getLevelNumber(), model().getIsLevelsPassed()));
}

void MainMenu::setExperienceText() { refs_.uiTextExperience->setText(Utils::StrUtils::experienceToString(model().getExperienceCount())); }

void MainMenu::chooseAndInitTutorial() {
    const auto& data = model();
    // The flags are passed by position, so their order must match the fields of TutorialFlags. All
    // are bool, and a swap would compile unnoticed.
    tutorialName_ = chooseTutorial(data.getLevelNumber(),
                                   {data.getIsTutorialPlayPassed(), data.getIsTutorialDailyWordPassed(),
                                    data.getIsTutorialBackgroundsPassed(), data.getIsTutorialTournamentPassed()},
                                   isTournamentCreatedFirst_);
    // No tutorial is passed on as an empty name. The result is kept, as the controller is told of
    // the shown scene only if it took a tutorial.
    isTutorialInitialized_ = refs_.uiTutorialController->init(tutorialName_.value_or(std::string()));
}

void MainMenu::onSceneShown() { runHeldFlow(*this, showSceneAsync()); }

Engine::Async<void> MainMenu::showSceneAsync() {
    // Opens the way for onFocusChanged, which ignores a regained focus until now.
    isSceneShown_ = true;
    showMenuGroup();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The menu may have been destroyed during the wait, so this is checked before its members are
    // used again, here and after the tournament's creation.
    if (getObject()->isDestroyed()) co_return;
    // A change begun in the first quarter second leaves nothing to open on the way out.
    if (!isSceneChangeStarted_) {
        // Set when the tournament has nothing to open. A result to show or a tournament just
        // created leaves it false, and the daily word and chest progress are then not started from
        // here.
        bool isWithoutTournamentNews = false;
        switch (tournamentAction_) {
        case TournamentAction::showResult: doTournamentShow(); break;
        case TournamentAction::create:
        case TournamentAction::createFirst: {
            // Both create actions share this branch; only the argument tells the first tournament
            // from a later one.
            const bool isCreated = co_await createTournament(tournamentAction_ == TournamentAction::createFirst);
            if (getObject()->isDestroyed()) co_return;
            if (isCreated) {
                onTournamentStarted();
            } else {
                // No tournament: the visit goes on as one without.
                tournamentAction_ = TournamentAction::none;
                isWithoutTournamentNews = true;
            }
            break;
        }
        case TournamentAction::none:
        case TournamentAction::show: isWithoutTournamentNews = true; break;
        }
        if (isWithoutTournamentNews) {
            // One or the other: with the daily word available, the chest bar is not updated from
            // this point.
            if (isDailyWordAvailable_) updateDailyWordProgress();
            else updateChestProgressBarIfDue();
        }
    }
    // Told after the delay and after any tournament creation has been awaited, so the tutorial
    // does not start in the middle of it.
    if (isTutorialInitialized_) refs_.uiTutorialController->onSceneShown();
}

// Built anew at each call from the visit's flags. The coin panel is recognized by its effect's
// name, not by its pointer, so changing that name would keep it in a group meant to be without it.
std::vector<UI::Anim::EmergenceAndDisappearance*> MainMenu::getMenuGroup(bool isWithShopControlPanel) const {
    std::vector<UI::Anim::EmergenceAndDisappearance*> group;
    for (auto* element : refs_.uiEADs) {
        if (isWithShopControlPanel || element->getEmergenceAndDisappearanceName() != UI::Anim::EmergenceAndDisappearance::shopControlPanelName) {
            group.push_back(element);
        }
    }
    if (isBackgroundsAvailable_) group.push_back(refs_.uiButtonBackground);
    if (isDailyWordAvailable_) group.push_back(refs_.uiButtonDailyWord);
    // Asked again at each call rather than kept as a flag, so the answer may differ between
    // showing and hiding.
    if (checkIsTournamentButton()) group.push_back(refs_.uiButtonTournament);
    return group;
}

void MainMenu::showMenuGroup() {
    const auto group = getMenuGroup(true);
    // The start left these objects inactive. All are switched on before the first animation
    // begins, hence the two loops.
    for (auto* element : group) element->getObject()->setActive(true);
    for (auto* element : group) element->showAnim();
}

void MainMenu::hideMenuGroup() {
    for (auto* element : getMenuGroup(true)) element->hideAnim();
}

bool MainMenu::checkIsInputAllowed() const { return !isSceneChangeStarted_ && !isShopOpened_; }

void MainMenu::interactWithElement(UI::Tutorial2::Element& element) { refs_.uiTutorialController->onElementInteracted(element); }

void MainMenu::interactWithElementOf(const Engine::Component& button) {
    // A button without a tutorial element is passed over, so handlers can call this for any
    // button.
    if (auto* element = UI::Tutorial2::Element::of(*button.getObject())) interactWithElement(*element);
}

void MainMenu::onUpdate(float deltaTime) { updateDailyWordTimer(deltaTime); }

void MainMenu::onFocusChanged(bool hasFocus) {
    // Only a started menu holds what it recomputes.
    if (!hasFocus || !isSceneShown_) return;
    if (isDailyWordAvailable_) {
        // The timer is set again from the current UTC time, because the frame deltas it otherwise
        // runs on need not cover the time spent away.
        startDailyWordTimer(Managers::DailyWord::Rules::getElapsedTime(Types::DateTime::utcNow()));
    }
    auto* tournaments = managers_.tournamentsManager;
    // The tournament's time and bots are brought up to date only when its manager exists and has
    // been initialized.
    if (tournaments && tournaments->getIsInitialized()) {
        tournaments->recalcTournamentTime(getLanguageID());
        tournaments->recalcBots();
    }
}

// The event carries only the kind of change; the new value is read from the model, which must
// already hold it. Kinds the menu does not show are ignored.
void MainMenu::onUpdateData(UpdateDataType updateDataType) {
    switch (updateDataType) {
    case UpdateDataType::experience: setExperienceText(); break;
    case UpdateDataType::coins: refs_.uiShopControlPanel->setCoinsCount(model().getCoinsCount()); break;
    case UpdateDataType::stars:
        // Cleared before the flow starts, so the bar does not count as up to date while the new
        // stars are still being shown.
        isUpdateChestProgressBarCompleted_ = false;
        runHeldFlow(*this, updateChestProgressBar());
        break;
    default: break;
    }
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
