/*
 * Sells, pays for and plays the light, hammer and zipper hints, and the light hint earned by an
 * advertisement. Light and zipper run in one click: input check, choice of payment, choice of
 * cells, payment, use count, then the opening. The hammer is taken up by one click and pays only
 * when useHammer lands it on a cell. All routes meet in openByHint, which records the letters,
 * starts the animations and saves the result together with the payment or time of use. Animations
 * under way are kept in hintFlights_, and coroutines can wait until none is left.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "common/extensions/ListExtensions.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/enums/CoinsSpendingReason.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/time/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "meta/tournaments/Manager.h"
#include "puzzle/scenecontrollers/GameSceneHintButtons.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "server/connection/statistics/FunBuyHint.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "ui/DarknessScreen.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/HintWindow.h"

#include <algorithm>
#include <array>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Managers::Advertisement::RewardedActionID;
using Managers::Advertisement::ShowResult;
using Managers::UpdateData::UpdateDataType;
using HintType = Network::Http::Server::Statistics::FunBuyHint::HintType;

// What differs between the three kinds: the names they are saved and reported under.
struct HintKindNames {
    HintType statisticsType;
    Enums::CoinsSpendingReason spendingReason;
    // Key for the remaining stock in the unit that takeHintPayment returns.
    const char* stockName;
    // Key in the level's save entity for how many hints of this kind were used.
    const char* levelSaveKey;
};

// Looked up by casting a HintKind to an index, so the rows have to follow that enum's values; a
// reordered row would save and report one hint under another's names.
constexpr std::array<HintKindNames, 3> hintKindNames{{
    {HintType::light, Enums::CoinsSpendingReason::hint1, "lightHints", "usedLightHints"},
    {HintType::hammer, Enums::CoinsSpendingReason::hint2, "hammerHints", "usedHammerHints"},
    {HintType::zipper, Enums::CoinsSpendingReason::hint3, "zipperHints", "usedZipperHints"},
}};

// An object can still be held by someone after it was destroyed, so an unexpired pointer alone is
// not enough. It serves for cells and for animations alike.
bool isCellAlive(const std::weak_ptr<Engine::Object>& object) {
    auto held = object.lock();
    return held && !held->isDestroyed();
}

} // namespace

// Each button is optional and is set up on its own. The handlers that take a cost return whether
// the hint was accepted.
void Game::initHintButtons() {
    GameSceneHintButtons* buttons = board_->getHintButtons();
    // A board without hint buttons plays without hints.
    if (!buttons) return;
    auto& data = model();
    if (auto* light = buttons->getLight()) {
        light->setClickedEvent(Engine::weakCallback(*this, [this](int cost) { return onHintButtonLightClicked(cost); }));
        light->setCost(data.getHintLightCost());
        light->setCount(data.getHintLightCount());
    }
    if (auto* hammer = buttons->getHammer()) {
        hammer->setNormalClickEvent(
            Engine::weakCallback(*this, [this](int cost) { return onHintButtonHammerNormalClicked(cost); }));
        hammer->setCancelClickEvent(Engine::weakCallback(*this, [this] { onHintButtonHammerCancelClicked(); }));
        hammer->setCost(data.getHintHammerCost());
        hammer->setCount(data.getHintHammerCount());
    }
    if (auto* zipper = buttons->getZipper()) {
        zipper->setClickedEvent(Engine::weakCallback(*this, [this](int cost) { return onHintButtonZipperClicked(cost); }));
        zipper->setCost(data.getHintZipperCost());
        zipper->setCount(data.getHintZipperCount());
    }
    auto* ads = managers_.advertisementManager;
    if (auto* advertised = buttons->getLightForAdvertising()) {
        advertised->setClickedEvent(
            Engine::weakCallback(*this, [this] { Engine::forget(onLightAdvertisementClicked()); }));
        // Without an advertisement manager both values are false, and the button is still
        // initialized.
        advertised->setIsAdvertisingOffered(ads && ads->getIsOffered());
        advertised->initState(ads && ads->getIsShowRewardedReady(RewardedActionID::lightHint));
    }
    if (ads) {
        // Readiness may come after this setup, so the later signal is listened for as well as the
        // present state being read above.
        ads->addPreparationRewardedEvent(
            RewardedActionID::lightHint, Engine::weakCallback(*this, [this](RewardedActionID actionID, bool isShowReady) {
                onAdvertisementPreparationRewarded(actionID, isShowReady);
            }));
    }
}

// Refreshes only the button whose stock changed, and does nothing while there is no board.
void Game::updateHintButtonsData(UpdateDataType updateDataType) {
    GameSceneHintButtons* buttons = board_ ? board_->getHintButtons() : nullptr;
    if (!buttons) return;
    const auto& data = model();
    switch (updateDataType) {
    case UpdateDataType::lightHints:
        if (auto* light = buttons->getLight()) light->setCount(data.getHintLightCount());
        break;
    case UpdateDataType::hammerHints:
        if (auto* hammer = buttons->getHammer()) {
            // A hammer taken up from the stock is still the model's until it lands.
            const bool isStockedUp = hammer->getIsCancelState() && hammer->getLastCost() == 0;
            // With 3 hammers in the model and one taken up from the stock, the button shows 2. A
            // hammer taken up at a price leaves it at 3. The lower bound keeps the display from
            // going below zero.
            hammer->setCount(std::max(0, data.getHintHammerCount() - (isStockedUp ? 1 : 0)));
        }
        break;
    case UpdateDataType::zipperHints:
        if (auto* zipper = buttons->getZipper()) zipper->setCount(data.getHintZipperCount());
        break;
    default: break;
    }
}

// Locks are counted, so overlapping holders each add and remove their own, and input returns only
// when the last one is gone.
bool Game::checkIsHintInputAllowed() const { return isLevelLoaded_ && !isVictoryLocked_ && hintInputLocksCount_ == 0; }

void Game::removeHintInputLock() {
    // An unmatched removal is logged and leaves the count at zero; going below would keep the
    // equality test above from passing.
    if (hintInputLocksCount_ == 0) {
        Engine::Log::error("SceneControllers.Game: a hint-input lock was removed that was never added");
        return;
    }
    --hintInputLocksCount_;
}

Engine::Component* Game::buttonOf(HintKind kind) const {
    GameSceneHintButtons* buttons = board_->getHintButtons();
    if (!buttons) return nullptr;
    switch (kind) {
    case HintKind::light: return buttons->getLight();
    case HintKind::hammer: return buttons->getHammer();
    case HintKind::zipper: return buttons->getZipper();
    }
    return nullptr;
}

void Game::reportHintToTutorial(const Engine::Component* button) {
    if (button) onTutorialElementInteracted(UI::Tutorial::Element::of(*button->object()));
}

void Game::openShopForHint() {
    Engine::Log::info("SceneControllers.Game: too few coins for the hint; the shop opens");
    Engine::forget(openShopAsync(hintNeedsCoinsTextID));
}

// Decides how a hint would be paid without taking anything; takeHintPayment does that later. A
// cost of 0 means the button offered a hint from the stock. An empty result means too few coins,
// and the shop has then already been asked to open.
std::optional<Game::HintPayment> Game::chooseHintPayment(HintKind kind, int cost) {
    auto& data = model();
    int stock = 0;
    int modelCost = 0;
    switch (kind) {
    case HintKind::light:
        stock = data.getHintLightCount();
        modelCost = data.getHintLightCost();
        break;
    case HintKind::hammer:
        stock = data.getHintHammerCount();
        modelCost = data.getHintHammerCost();
        break;
    case HintKind::zipper:
        stock = data.getHintZipperCount();
        modelCost = data.getHintZipperCost();
        break;
    }
    // Cost 0 with a stock of 2 is paid from the stock. Cost 0 with no stock and a model price of
    // 100 becomes a purchase: 150 coins give a payment of 100, 80 coins open the shop. A cost
    // above 0 buys at that price even if the model has a stock.
    if (cost == 0 && stock > 0) return HintPayment{kind, true, 0};
    // A button that still showed a stock the model no longer has buys at the model's price.
    const int price = cost == 0 ? modelCost : cost;
    if (data.getCoinsCount() < price) {
        openShopForHint();
        return std::nullopt;
    }
    return HintPayment{kind, false, price};
}

// Takes the payment from the model and returns the changed balance as a key and value for the
// save. Buying for 100 with 500 coins gives "coins" and "400"; a stock payment gives the kind's
// stock key and its new count.
Game::SaveParameters::value_type Game::takeHintPayment(const HintPayment& payment) {
    auto& data = model();
    const auto& names = hintKindNames[static_cast<std::size_t>(payment.kind)];
    if (payment.isFromStock) {
        int count = 0;
        switch (payment.kind) {
        case HintKind::light: count = data.subHintLightCount(1); break;
        case HintKind::hammer: count = data.subHintHammerCount(1); break;
        case HintKind::zipper: count = data.subHintZipperCount(1); break;
        }
        return {names.stockName, std::to_string(count)};
    }
    const int coins = data.subCoinsCount(payment.price);
    // Only a purchase changes the coins shown on the board; the stock branch has returned before
    // this.
    board_->setCoinsCount(coins);
    return {"coins", std::to_string(coins)};
}

// Reports coin spending only, so a hint from the stock leaves at once. It reads the current level
// number, hence the need to call it before an opening that may complete the level.
void Game::reportHintPayment(const HintPayment& payment) {
    if (payment.isFromStock) return;
    const auto& names = hintKindNames[static_cast<std::size_t>(payment.kind)];
    const auto& data = model();
    const bool isTournamentAvailable =
        managers_.tournamentsManager && managers_.tournamentsManager->checkIsTournamentAvailable(data.getLanguageID());
    if (auto* analytics = Managers::AmplitudeAnalytics::Manager::getInstance()) {
        analytics->coinsSpent(data.getLevelNumber(), names.spendingReason, payment.price, isTournamentAvailable);
    }
    Engine::forget(Managers::Connection::Statistics::FunBuyHint::callAsync(names.statisticsType, payment.price, 0.0f));
}

// Adds one to the model's count, tells the analytics if there is one, and puts the new total in
// the level's save entity. With no entity for the language, the model alone has the count.
void Game::countHintUse(HintKind kind) {
    auto& data = model();
    int used = 0;
    auto* analytics = Managers::FirebaseAnalytics::Manager::getInstance();
    switch (kind) {
    case HintKind::light:
        used = data.addUsedLightHintsCount(1);
        if (analytics) analytics->lightHintUsed();
        break;
    case HintKind::hammer:
        used = data.addUsedHammerHintsCount(1);
        if (analytics) analytics->hammerHintUsed();
        break;
    case HintKind::zipper:
        used = data.addUsedZipperHintsCount(1);
        if (analytics) analytics->zipperHintUsed();
        break;
    }
    if (auto entity = managers_.saveManager->getLevelEntity(data.getLanguageID())) {
        entity->addOrUpdate(hintKindNames[static_cast<std::size_t>(kind)].levelSaveKey, used);
    }
}

// The common end of each hint. The letters are recorded before any animation starts, so the
// outcome does not depend on an animation finishing. The unit carries what the hint cost, or when
// it was used, into the same save as the letters.
void Game::openByHint(GameBoard::HintAnimationType type,
                      const std::vector<std::pair<UI::Game::CrosswordCell*, int>>& targets, SaveParameters unit) {
    std::vector<Common::Point2I> squares;
    for (const auto& [cell, positionIndex] : targets) {
        // A cell for which no square is found is left out of the plan.
        if (auto square = squareOf(*cell)) squares.push_back(*square);
    }
    // All squares go into one plan, so the three letters of a zipper give one record, one solved
    // result and one save.
    const Openings openings = planOpenings(squares, false);
    const bool isSolved = recordOpenings(openings);
    for (const auto& [cell, positionIndex] : targets) startHintFlight(type, *cell, positionIndex);
    saveAction(openings, std::move(unit), isSolved);
}

// Returns true only when a letter is being opened. Each refusal comes before the payment is taken,
// so a false result costs the player nothing.
bool Game::onHintButtonLightClicked(int cost) {
    if (!checkIsHintInputAllowed()) return false;
    // Nothing left to open: refused before anything is paid or counted.
    if (board_->getClosedCellsCount() <= 0) return false;
    // Chosen before a cell is picked: a player short of coins must not leave a cell marked
    // independent with no hint on its way to it.
    const auto payment = chooseHintPayment(HintKind::light, cost);
    if (!payment) return false;
    auto* cell = board_->getRandomClosedLetterAndMakeItIndependent();
    if (!cell) return false;
    reportHintToTutorial(buttonOf(HintKind::light));
    // Told before the hint's unit: a hint that wins the level moves the level on.
    reportHintPayment(*payment);
    SaveParameters unit{takeHintPayment(*payment)};
    countHintUse(HintKind::light);
    openByHint(GameBoard::HintAnimationType::light, {{cell, 0}}, std::move(unit));
    return true;
}

// Opens up to three random cells for a single payment and counts as one use, however many cells
// are left.
bool Game::onHintButtonZipperClicked(int cost) {
    if (!checkIsHintInputAllowed()) return false;
    const int closedCount = board_->getClosedCellsCount();
    if (closedCount <= 0) return false;
    const auto payment = chooseHintPayment(HintKind::zipper, cost);
    if (!payment) return false;
    reportHintToTutorial(buttonOf(HintKind::zipper));
    // One position index for each possible letter, shuffled so that the order in which cells are
    // picked does not fix which position each gets.
    std::vector<int> positions{0, 1, 2};
    Common::Extensions::ListExtensions::shuffle(positions);
    // Every cell is chosen now, so the letters are saved with the payment.
    std::vector<std::pair<UI::Game::CrosswordCell*, int>> targets;
    // With 2 closed cells and positions shuffled to 2, 0, 1, the first cell gets position 2, the
    // second gets 0, and the last index goes unused.
    for (int i = 0; i < std::min(3, closedCount); ++i) {
        auto* cell = board_->getRandomClosedLetterAndMakeItIndependent();
        if (!cell) break;
        targets.emplace_back(cell, positions[static_cast<std::size_t>(i)]);
    }
    reportHintPayment(*payment);
    SaveParameters unit{takeHintPayment(*payment)};
    countHintUse(HintKind::zipper);
    openByHint(GameBoard::HintAnimationType::zipper, targets, std::move(unit));
    return true;
}

// Only takes the hammer up: nothing is paid, counted or saved. The true result means that it is
// now up, not that a letter was opened.
bool Game::onHintButtonHammerNormalClicked(int cost) {
    if (!checkIsHintInputAllowed()) return false;
    if (board_->getClosedCellsCount() <= 0) return false;
    // Only the coins are checked here: the hammer pays when it lands on a cell.
    if (cost != 0 && model().getCoinsCount() < cost) {
        openShopForHint();
        return false;
    }
    reportHintToTutorial(buttonOf(HintKind::hammer));
    // useHammer refuses every cell until this is set.
    isHintHammerActive_ = true;
    if (auto* darkness = board_->getDarknessScreenHintHammer()) {
        darkness->show(Engine::weakCallback(*this, [this] { hideHintWindow(); }));
    }
    if (auto* window = board_->getHintWindow()) window->showAnim(getInterfaceText("tutorial.hammerHint"), false);
    return true;
}

// Nothing has to be refunded, since a raised hammer has not been paid for yet.
void Game::onHintButtonHammerCancelClicked() {
    isHintHammerActive_ = false;
    if (auto* darkness = board_->getDarknessScreenHintHammer()) darkness->hide();
    hideHintWindow();
}

// The window is asked first whether it can hide, so the cancel and landing paths may call this
// whatever its state.
void Game::hideHintWindow() {
    auto* window = board_->getHintWindow();
    if (window && window->checkHideAnimPossibility()) window->hideAnim(false);
}

// Puts the hammer down from the scene's side. Unlike the button's own cancel, the button has to be
// told, so its cancel state and its count are restored here too.
void Game::cancelHammer() {
    onHintButtonHammerCancelClicked();
    GameSceneHintButtons* buttons = board_->getHintButtons();
    if (auto* hammer = buttons ? buttons->getHammer() : nullptr) {
        hammer->resetCancel();
        // The count it took up for a stocked hammer goes back: the model's stock is untouched.
        hammer->setCount(model().getHintHammerCount());
    }
}

// Lands the raised hammer on a cell and returns true only if it was used. The payment is worked
// out afresh from the model, stock first and then coins, because either may have changed since the
// hammer was taken up.
bool Game::useHammer(UI::Game::CrosswordCell& uiCell) {
    // After the victory a hammer still up opens nothing.
    if (!isHintHammerActive_ || !checkIsHintInputAllowed()) return false;
    // An opened or claimed cell is no target: the hammer stays up.
    if (uiCell.getState() != Enums::Game::CrosswordCellState::closed || uiCell.getIsIndependent()) return false;
    // A cell with a hint already flying to it can still be in the closed state, so the state check
    // alone would let a second hint be spent on it.
    const bool isClaimed = std::any_of(hintFlights_.begin(), hintFlights_.end(),
                                       [&](const HintFlight& flight) { return flight.cell == &uiCell; });
    if (isClaimed) return false;
    auto& data = model();
    HintPayment payment{HintKind::hammer, true, 0};
    // If the last stocked hammer went after the selection, this one is bought at the model's
    // price, provided the coins suffice.
    if (data.getHintHammerCount() <= 0) {
        payment = HintPayment{HintKind::hammer, false, data.getHintHammerCost()};
        // The coins may have gone since the selection.
        if (data.getCoinsCount() < payment.price) {
            cancelHammer();
            openShopForHint();
            return false;
        }
    }
    // Cleared before the opening, so another tap finds no raised hammer and cannot pay twice.
    isHintHammerActive_ = false;
    if (auto* darkness = board_->getDarknessScreenHintHammer()) darkness->hide();
    GameSceneHintButtons* buttons = board_->getHintButtons();
    // Comes before the payment: updateHintButtonsData takes one off the shown count for a stocked
    // hammer in the cancel state, and the model is about to lose that same one itself.
    if (auto* hammer = buttons ? buttons->getHammer() : nullptr) hammer->resetCancel();
    board_->unlockLetters();
    reportHintPayment(payment);
    SaveParameters unit{takeHintPayment(payment)};
    countHintUse(HintKind::hammer);
    // Both words through a crossing cell are saved with the payment.
    openByHint(GameBoard::HintAnimationType::hammer, {{&uiCell, 0}}, std::move(unit));
    hideHintWindow();
    return true;
}

// Only ever switches the button on; a signal that the show is not ready is ignored here.
void Game::onAdvertisementPreparationRewarded(RewardedActionID actionID, bool isShowReady) {
    if (actionID != RewardedActionID::lightHint || !isShowReady) return;
    GameSceneHintButtons* buttons = board_ ? board_->getHintButtons() : nullptr;
    if (auto* advertised = buttons ? buttons->getLightForAdvertising() : nullptr) {
        // A placement that readies has a provider behind it.
        advertised->setIsAdvertisingOffered(true);
        advertised->setIsAdvertisingShowReady(true);
    }
}

// Hides the board, waits for the scene change delay and then shows the advertisement. The reward
// itself is given in onAdvertisementShowRewardedLight, once the result arrives.
Engine::Async<void> Game::onLightAdvertisementClicked() {
    if (!checkIsHintInputAllowed()) co_return;
    // Nothing left to open: no advertisement is shown for it, and the button stays as it was.
    if (board_->getClosedCellsCount() <= 0) co_return;
    GameSceneHintButtons* buttons = board_->getHintButtons();
    if (auto* advertised = buttons ? buttons->getLightForAdvertising() : nullptr) {
        reportHintToTutorial(advertised);
        // Switched off before the provider is asked, so the button also stops offering a show when
        // the check below fails.
        advertised->setIsAdvertisingShowReady(false);
    }
    auto* ads = managers_.advertisementManager;
    // Asked again at the click, because the readiness the button showed may be out of date.
    if (!ads || !ads->getIsShowRewardedReady(RewardedActionID::lightHint)) {
        if (const std::string& text = getInterfaceText("advertising.unavailable"); !text.empty()) board_->showBanner(text);
        co_return;
    }
    board_->hideElements();
    board_->hideCrossword();
    co_await waitFrameTimer(sceneChangeDelay);
    // The scene can be destroyed during the wait; no advertisement is started for it then.
    if (getObject()->isDestroyed()) co_return;
    ads->showRewarded(RewardedActionID::lightHint,
                      Engine::weakCallback(*this, [this](RewardedActionID actionID, ShowResult result) {
                          Engine::forget(onAdvertisementShowRewardedLight(actionID, result));
                      }));
}

// Gives one light hint for a fully watched advertisement. It involves no coins or stock and does
// not go through countHintUse, so the used light hints stay as they were.
Engine::Async<void> Game::onAdvertisementShowRewardedLight(RewardedActionID actionID, ShowResult result) {
    (void)actionID;
    // Undoes the hiding done before the show, and comes first so that a skipped or failed
    // advertisement also brings the board back.
    board_->showElements();
    board_->showCrossword();
    if (result != ShowResult::ok) {
        const char* textID = result == ShowResult::skipped ? "advertising.skipped" : "advertising.unavailable";
        if (const std::string& text = getInterfaceText(textID); !text.empty()) board_->showBanner(text);
        co_return;
    }
    // Reported before a cell is looked for: the advertisement was watched even if no closed cell
    // is left to open.
    if (auto* analytics = Managers::FirebaseAnalytics::Manager::getInstance()) analytics->lightHintAdvertisementWatched();
    auto* cell = board_->getRandomClosedLetterAndMakeItIndependent();
    if (!cell) {
        // Every cell was taken meanwhile: the reward had nothing to open, so no cooldown either.
        Engine::Log::info("SceneControllers.Game: the rewarded light hint found no closed cell left");
        co_return;
    }
    // Read once, so the model and the save hold the same moment.
    const Types::DateTime now = Types::DateTime::utcNow();
    model().setLightHintForAdvertisingLastUsedTime(now);
    // The time of use and the letter it opens land as one unit.
    openByHint(GameBoard::HintAnimationType::light, {{cell, 0}},
               {{"lightHintForAdvertisingLastUsedTime", Utils::TimeUtils::toCrossTimeStampString(now)}});
    GameSceneHintButtons* buttons = board_->getHintButtons();
    // Reached only after a cell was opened, and after the model has the new time of use.
    if (auto* advertised = buttons ? buttons->getLightForAdvertising() : nullptr) advertised->setNewTimer();
}

// Starts the animation that carries a letter to its cell and remembers it as a flight. When the
// board makes none, the cell opens directly and no flight is stored, so nobody waits for it.
void Game::startHintFlight(GameBoard::HintAnimationType type, UI::Game::CrosswordCell& uiCell, int positionIndex) {
    auto animation = board_->makeHintAnimation(type, uiCell, positionIndex);
    if (!animation) {
        Engine::Log::error("SceneControllers.Game: the board made no hint animation; the cell opens at once");
        uiCell.open(false, false, false);
        return;
    }
    // The raw cell pointer is kept for comparing addresses; it is dereferenced only after
    // cellObject has shown that the cell is still alive.
    hintFlights_.push_back({animation, uiCell.getObject(), &uiCell});
}

// A flight counts while its cell lives and either its animation lives or the cell is already
// opened. An opened cell therefore counts on after its animation has gone, until one of the forget
// methods removes it; a closed cell without an animation does not count.
bool Game::hasHintFlightsUnderWay() const {
    return std::any_of(hintFlights_.begin(), hintFlights_.end(), [](const HintFlight& flight) {
        if (!isCellAlive(flight.cellObject)) return false;
        // Landed and opening, or still on its way.
        return isCellAlive(flight.animation) || flight.cell->getState() == Enums::Game::CrosswordCellState::opened;
    });
}

// Returns at once when nothing is under way; otherwise it suspends until
// completeHintFlightsWaiters sets this caller's own source.
Engine::Async<void> Game::waitHintFlightsAsync() {
    if (!hasHintFlightsUnderWay()) co_return;
    Engine::AsyncSource<void> landed;
    hintFlightsWaiters_.push_back(landed);
    co_await landed.task();
}

// Drops the flights to one cell and, if no other is under way, wakes the waiters. It compares
// addresses only, so it never reads a stored cell.
void Game::forgetHintFlightsOfCell(const UI::Game::CrosswordCell& uiCell) {
    if (hintFlights_.empty()) return;
    std::erase_if(hintFlights_, [&](const HintFlight& flight) { return flight.cell == &uiCell; });
    if (!hasHintFlightsUnderWay()) completeHintFlightsWaiters();
}

// Drops the flights whose cell is gone and those whose cell is opened and belongs to the word. A
// cell of the word that is still closed keeps its flight. An opened crossing cell is dropped for
// whichever of its words is named first.
void Game::forgetHintFlightsOfWord(const Common::LetterString& word) {
    if (hintFlights_.empty()) return;
    std::erase_if(hintFlights_, [&](const HintFlight& flight) {
        if (!isCellAlive(flight.cellObject)) return true;
        const auto& infos = flight.cell->getWordsInfos();
        return flight.cell->getState() == Enums::Game::CrosswordCellState::opened &&
               std::any_of(infos.begin(), infos.end(), [&](const auto& info) { return info.word == word; });
    });
    if (!hasHintFlightsUnderWay()) completeHintFlightsWaiters();
}

// Releases the waiters when flights end without either forget method being called. Stale entries
// stay as long as one flight is under way, and are then cleared together.
void Game::updateHintFlights() {
    if (hintFlights_.empty()) return;
    // A flight gone without opening its cell, or a cell gone, is under way no more.
    if (hasHintFlightsUnderWay()) return;
    hintFlights_.clear();
    completeHintFlightsWaiters();
}

void Game::completeHintFlightsWaiters() {
    if (hintFlightsWaiters_.empty()) return;
    // Moved out before any is completed: a resumed coroutine may wait again and add to the member
    // list, which must not change under the loop.
    auto waiters = std::move(hintFlightsWaiters_);
    hintFlightsWaiters_.clear();
    for (auto& waiter : waiters) waiter.setValue();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
