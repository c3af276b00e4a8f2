/*
 * Drives the shop layer through the screen's animation callbacks. init sets the spacing, caption
 * and back button; the Show callback then readies the elements, zeroes the counters, starts
 * listening for coin changes and slides the elements in. The back button sends the elements out,
 * waits, and hides the screen. The Hide callbacks run screenHideEvent_ at the start and, at the
 * end, pass the counters to analytics before calling the top hidden handler. init empties the
 * handler stack, so an opener has to push its handler after init.
 */
#include "services/shop/ShopScreen.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/updatedata/Manager.h"
#include "data/utils/SceneUtils.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/shop/ShopControlPanel.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Shop {
namespace {

// Both names count as an opening, so the callbacks treat them alike.
bool isShowName(const std::string& name) { return name == "Show" || name == "Shown"; }
bool isHideName(const std::string& name) { return name == "Hide" || name == "Hidden"; }

// Works on a copy, so the catalogue's own list keeps its order. The stable sort keeps equal
// priorities as they came: A1, B3, C3 becomes B3, C3, A1.
template <typename T>
std::vector<T> sortedByPriority(const std::vector<T>& products) {
    std::vector<T> sorted = products;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const T& left, const T& right) { return left.getPriority() > right.getPriority(); });
    return sorted;
}

} // namespace

ShopScreen::ShopScreen(Parts parts, Settings settings) : Screen(std::move(settings)), parts_(std::move(parts)) {}

void ShopScreen::init(Place placeForStatistics) {
    if (!checkAlive("init")) return;
    screenHiddenEvents_.clear();
    placeForStatistics_ = placeForStatistics;
    // Both gaps come from the width, so they are equal: a reference width of 1000 gives 30 each
    // way.
    const float width = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    spaceBetweenItemsOnWidth_ = spaceBetweenItemsShare * width;
    spaceBetweenItemsOnHeight_ = spaceBetweenItemsShare * width;
    if (auto* caption = parts_.uiTextCaption) {
        auto* localization = Managers::Localization::Manager::getInstance();
        // Until the localization is ready the caption keeps the text it already has.
        if (localization && localization->getIsInitialized()) caption->setText(localization->getText("shop.title"));
        if (auto* rect = Engine::UI::RectTransform::of(caption->object())) {
            // The font is only ever made smaller here, to fit the height of the caption's
            // rectangle; a size already below the limit stays.
            const float maxFontSize = rect->getSize().y / Constants::fontSizeFactor;
            if (caption->getFontSize() > maxFontSize) caption->setFontSize(maxFontSize);
        }
    }
    if (parts_.uiButtonBack) {
        parts_.uiButtonBack->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonBackClicked(); }));
    }
    if (parts_.uiShopControlPanel) parts_.uiShopControlPanel->lockButton();
}

void ShopScreen::initElements() {
    // A closed layer is switched off and has no layout, so its elements take their places at
    // the first opening, once it is on.
    if (isElementsInitialized_) return;
    isElementsInitialized_ = true;
    // The layout is rebuilt before any init, so that the elements start from their final places.
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->forceRebuildLayoutImmediate();
    if (parts_.uiShopControlPanel) parts_.uiShopControlPanel->init();
    for (auto* element : parts_.uiEADs) {
        // The control panel was initialised just above and may also be in uiEADs; skipping it here
        // keeps it from being initialised twice.
        if (element && element != parts_.uiShopControlPanel) element->init();
    }
}

void ShopScreen::setProducts(const std::shared_ptr<const Types::Shop::Products>& products) {
    if (!products) {
        passes_.clear();
        bundles_.clear();
        return;
    }
    passes_ = sortedByPriority(products->getPasses());
    bundles_ = sortedByPriority(products->getBundles());
}

void ShopScreen::addFullProducts() {
    // The product and watch-ad tiles come with the shop's purchases; until then an opening
    // only starts its content from the top again.
    nextItemY_ = 0.0f;
    smallItemsCount_ = 0;
    maxRowHeight_ = 0.0f;
}

void ShopScreen::pushScreenHiddenEvent(ScreenHiddenEvent screenHiddenEvent) {
    screenHiddenEvents_.push_back(std::move(screenHiddenEvent));
}

// pop_back on an empty vector is undefined behaviour, so a pop without a matching push is logged
// and ignored.
void ShopScreen::popScreenHiddenEvent() {
    if (screenHiddenEvents_.empty()) {
        Engine::Log::error("UI::Shop::ShopScreen: no hidden handler to pop");
        return;
    }
    screenHiddenEvents_.pop_back();
}

void ShopScreen::onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) {
    if (updateDataType == Managers::UpdateData::UpdateDataType::coins) updateCoinsCount();
}

void ShopScreen::updateCoinsCount() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (model && parts_.uiShopControlPanel) parts_.uiShopControlPanel->setCoinsCount(model->getCoinsCount());
}

// A screen on its way out counts as not opened, which also makes onButtonBackClicked ignore taps
// then.
bool ShopScreen::getIsOpened() const {
    using Enums::UI::Anim::VisibilityState;
    const auto state = getAnimVisibilityState();
    return state == VisibilityState::shown || state == VisibilityState::showing;
}

void ShopScreen::onButtonBackClicked() {
    // One close per opening: a second tap while the elements leave changes nothing.
    if (isClosing_ || !getIsOpened()) return;
    isClosing_ = true;
    // Coin changes stop reaching the counter from here on; the next opening reads the count
    // afresh.
    unregisterListener();
    for (auto* element : parts_.uiEADs) {
        if (element) element->hideAnim();
    }
    closeAfterElements();
}

Engine::Flow ShopScreen::closeAfterElements() {
    auto* timer = Managers::Time::Manager::getInstance();
    if (timer) co_await timer->addTask(hideWaitTime);
    else Engine::Log::error("UI::Shop::ShopScreen: no frame timer; the shop closes without waiting for its elements");
    hide(false);
}

void ShopScreen::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Screen::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    // The base class sees both kinds of event, but the work below runs only for the one with
    // isStartingEvent false.
    if (isStartingEvent) return;
    if (isShowName(animName)) {
        // The elements must be initialised before showAnim is called on them below.
        initElements();
        isClosing_ = false;
        adProductTake_ = 0;
        adProductGet_ = 0;
        inAppPurchasePress_ = 0;
        inAppPurchaseGet_ = 0;
        registerListener();
        // Changes made while the shop was closed were not heard, so the count is read once after
        // registering.
        updateCoinsCount();
        if (parts_.uiButtonBack) parts_.uiButtonBack->resetStates();
        for (auto* element : parts_.uiEADs) {
            if (element) element->showAnim();
        }
    } else if (isHideName(animName)) {
        if (screenHideEvent_) screenHideEvent_();
    }
}

void ShopScreen::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Screen::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (isStartingEvent || !isHideName(animName)) return;
    // The back button has already unregistered, but a hide can start without it; a second call
    // does nothing because isListening_ is false.
    unregisterListener();
    if (auto* analytics = Managers::AmplitudeAnalytics::Manager::getInstance()) {
        analytics->shopClosed(Utils::SceneUtils::getCurrentSceneName(), adProductTake_, adProductGet_, inAppPurchasePress_,
                              inAppPurchaseGet_);
    }
    // Analytics has been told by now, so a missing handler costs only the report to the opener.
    // The handler is not popped here; that is left to popScreenHiddenEvent.
    if (screenHiddenEvents_.empty()) {
        Engine::Log::error("UI::Shop::ShopScreen: the shop closed with nobody to report to");
        return;
    }
    // Called from a copy: the handler may push or pop.
    ScreenHiddenEvent top = screenHiddenEvents_.back();
    if (top) top();
}

void ShopScreen::onDestroyEvent() {
    Screen::onDestroyEvent();
    unregisterListener();
}

// The flag prevents a second add, and it is set only after a real one, so a call made without the
// manager can be repeated later.
void ShopScreen::registerListener() {
    if (isListening_) return;
    if (auto* updates = Managers::UpdateData::Manager::getInstance()) {
        updates->add(this);
        isListening_ = true;
    }
}

void ShopScreen::unregisterListener() {
    if (!isListening_) return;
    isListening_ = false;
    if (auto* updates = Managers::UpdateData::Manager::getInstance()) updates->remove(this);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
