/*
 * Builds, shows and closes an in-game shop: catalogue entries become tiles laid out top to bottom,
 * and taps on them lead to a purchase, a rewarded advertisement or a longer list. The opener calls
 * init, hands over the catalogue, builds the tiles and then shows the screen, because the show
 * event itself builds none. The show and hide animation events drive one opening: the first shows
 * elements and tiles and starts listening for coin changes, the last sends the counters and calls
 * the top hidden handler. Layout methods share a cursor (nextItemY_, smallItemsCount_,
 * maxRowHeight_, contentHeight_), so the order in which tiles are added decides where they stand.
 */
#include "shop/ShopScreen.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/types/DateTime.h"
#include "data/updatedata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/utils/ScreenUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/statistics/FunAddCoins.h"
#include "server/connection/statistics/FunClickBuyButtonInShop.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/purchase/Manager.h"
#include "shop/Bundle.h"
#include "shop/MoreOffers.h"
#include "shop/Pass.h"
#include "shop/ShopControlPanel.h"
#include "shop/WatchAd.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/notification/NotificationController.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace Korvalin::Lumetria::Game::UI::Shop {
namespace {

using Managers::Advertisement::RewardedActionID;
using Managers::Advertisement::ShowResult;

// The match is exact and case-sensitive; the animation hooks ignore a name that fits neither this
// pair nor the hide pair.
bool isShowName(const std::string& name) { return name == "Show" || name == "Shown"; }
bool isHideName(const std::string& name) { return name == "Hide" || name == "Hidden"; }

// Works on a copy, so the catalogue's own order stays untouched. The stable sort matters for ties:
// priorities 5, 9, 5 come out as 9, then the two fives as they stood.
template <typename T>
std::vector<T> sortedByPriority(const std::vector<T>& products) {
    std::vector<T> sorted = products;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const T& left, const T& right) { return left.getPriority() > right.getPriority(); });
    return sorted;
}

// Returns a reference, so the fallback has to be a static string that outlives the call. Callers
// take an empty result to mean there is no text to show, whether localization is missing, not yet
// initialized or returned nothing.
const std::string& interfaceText(const char* id) {
    static const std::string none;
    auto* localization = Managers::Localization::Manager::getInstance();
    return localization && localization->getIsInitialized() ? localization->getText(id) : none;
}

// The more-offers tile's half width from the centre.
constexpr float moreOffersX = 240.0f;

} // namespace

ShopScreen::ShopScreen(Parts parts, Settings settings) : Screen(std::move(settings)), parts_(std::move(parts)) {}

// Clears the hidden handlers, so an opener has to push its handler after this call, not before it.
void ShopScreen::init(Place placeForStatistics) {
    if (!checkAlive("init")) return;
    screenHiddenEvents_.clear();
    placeForStatistics_ = placeForStatistics;
    const float width = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    // Both gaps come from the width, so rows and columns stand equally far apart: a reference
    // width of 1000 gives 0.03 * 1000 = 30 for each.
    spaceBetweenItemsOnWidth_ = spaceBetweenItemsShare * width;
    spaceBetweenItemsOnHeight_ = spaceBetweenItemsShare * width;
    if (auto* caption = parts_.uiTextCaption) {
        // An empty title leaves the caption with the text it already has.
        if (const std::string& title = interfaceText("shop.title"); !title.empty()) caption->setText(title);
        if (auto* rect = Engine::UI::RectTransform::of(caption->object())) {
            // The size read next depends on a finished layout, hence the rebuild first. The font
            // is then lowered to the height divided by the factor if it is larger, and is not
            // raised if it is smaller.
            rect->forceRebuildLayoutImmediate();
            const float maxFontSize = rect->getSize().y / Constants::fontSizeFactor;
            if (caption->getFontSize() > maxFontSize) caption->setFontSize(maxFontSize);
        }
    }
    if (parts_.uiButtonBack) {
        parts_.uiButtonBack->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonBackClicked(); }));
    }
    if (parts_.uiShopControlPanel) parts_.uiShopControlPanel->lockButton();
    if (parts_.uiNotificationController) parts_.uiNotificationController->init();
}

void ShopScreen::initElements() {
    // A closed layer is switched off and has no layout, so its elements take their places at
    // the first opening, once it is on.
    if (isElementsInitialized_) return;
    // Set before the work starts, so the elements are initialised once however many openings
    // follow.
    isElementsInitialized_ = true;
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->forceRebuildLayoutImmediate();
    if (parts_.uiShopControlPanel) parts_.uiShopControlPanel->init();
    for (auto* element : parts_.uiEADs) {
        // The control panel may also stand in the element list. It was initialised just above, and
        // its init binds buttons and listens for readiness, so it is passed over here.
        if (element && element != parts_.uiShopControlPanel) element->init();
    }
}

// Changes the lists but not the tiles on screen; those stay until addFullProducts or
// addPriorityProducts runs again.
void ShopScreen::setProducts(const std::shared_ptr<const Types::Shop::Products>& products) {
    if (!products) {
        passes_.clear();
        bundles_.clear();
        return;
    }
    passes_ = sortedByPriority(products->getPasses());
    bundles_ = sortedByPriority(products->getBundles());
}

void ShopScreen::clearItems() {
    if (parts_.uiScrollRect) parts_.uiScrollRect->setVerticalNormalizedPosition(1.0f);
    for (Item* item : items_) {
        // The handler is taken off before the removal because onItemRemoved erases from items_,
        // which would break the loop running over it. It also keeps these removals out of the
        // more-offers exchange.
        item->setRemoveEvent(nullptr);
        item->remove();
    }
    items_.clear();
    contentHeight_ = 0.0f;
    nextItemY_ = 0.0f;
    smallItemsCount_ = 0;
    maxRowHeight_ = 0.0f;
    // growContent takes the larger of the old and new height, so it can bring the content back to
    // zero only because contentHeight_ was reset above.
    growContent(0.0f);
}

// Passes have to come first: a pass takes a full row at nextItemY_, and a left tile without a
// partner does not move that cursor, so a pass added after it would land on the same row. Centring
// comes last since it needs the final height and count.
void ShopScreen::addFullProducts() {
    clearItems();
    for (const auto& pass : passes_) addPass(pass);
    for (const auto& bundle : bundles_) addBundle(bundle);
    addWatchAd();
    centreItems();
}

void ShopScreen::centreItems() {
    // An odd count means the last small tile took the left column alone. It is also the last entry
    // of items_, as the passes went in earlier.
    if (smallItemsCount_ % 2 == 1 && !items_.empty()) {
        Item& lone = *items_.back();
        lone.setPos(0.0f, lone.getPos().y);
    }
    if (!parts_.uiScrollRect || !parts_.uiContent) return;
    auto* view = parts_.uiScrollRect->getViewport();
    if (!view) return;
    // With a view of 1000 and content of 600 the room is 400: each tile moves down by 200 and the
    // content grows to 1000. A list as tall as the view or taller stays at the top and scrolls.
    const float room = view->getRect().height - contentHeight_;
    if (room <= 0.0f) return;
    for (Item* item : items_) item->setPos(item->getPos().x, item->getPos().y - room / 2.0f);
    growContent(contentHeight_ + room);
}

// Stops after the pass and the bundles; the more-offers tile is a separate call to addMoreOffers,
// to be made afterwards so that it takes the next free place. With two bundles their row is full
// and that tile starts a new one on the left.
void ShopScreen::addPriorityProducts() {
    clearItems();
    if (!passes_.empty()) addPass(passes_.front());
    for (std::size_t i = 0; i < bundles_.size() && i < 2; ++i) addBundle(bundles_[i]);
}

void ShopScreen::addMoreOffers() {
    auto object = makeItem(parts_.uiMoreOffersTemplate, "MoreOffers");
    auto tile = object ? object->getComponent<MoreOffers>() : nullptr;
    if (!tile) return;
    tile->setRemoveEvent([this](Item& item) { onItemRemoved(item); });
    tile->setClickEvent([this](MoreOffers& moreOffers) { onMoreOffersClicked(moreOffers); });
    placeSmallItem(*tile, tile->getWidth(), tile->getHeight(), true);
}

// Null means a missing template or content, which is logged. The callers then return before
// placing anything, so a tile that could not be made leaves no hole in the layout.
std::shared_ptr<Engine::Object> ShopScreen::makeItem(const Engine::Template& itemTemplate, const char* name) {
    if (!itemTemplate || !parts_.uiContent) {
        Engine::Log::error(std::string("UI::Shop::ShopScreen: no template or content for the tile ") + name);
        return nullptr;
    }
    return Engine::instantiate(itemTemplate, name, parts_.uiContent->getObject());
}

// Takes the distance down from the top as a positive number, while tile positions go negative: a
// cursor at -300 and a tile 200 high give 500.
void ShopScreen::growContent(float bottom) {
    // The last row's bottom, gaps included, so that row scrolls fully into view.
    contentHeight_ = std::max(contentHeight_, bottom);
    if (parts_.uiContent) parts_.uiContent->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, contentHeight_);
}

void ShopScreen::addPass(const Types::Shop::Pass& pass) {
    auto object = makeItem(parts_.uiPassTemplate, "Pass");
    auto tile = object ? object->getComponent<Pass>() : nullptr;
    if (!tile) return;
    tile->setRemoveEvent([this](Item& item) { onItemRemoved(item); });
    // Read before setSize, which changes the width and hands the same height back.
    const float height = tile->getHeight();
    // As wide as the two columns of half-width tiles.
    tile->setSize(2.0f * Bundle::tileWidth() + spaceBetweenItemsOnWidth_, height);
    tile->setPos(0.0f, nextItemY_);
    growContent(-nextItemY_ + height);
    // With a height of 200 and a gap of 30, a pass at 0 ends the content at 200 and puts the next
    // row at -230.
    nextItemY_ -= height + spaceBetweenItemsOnHeight_;
    // The tile gets its own copy, so a later setProducts can replace passes_ without touching what
    // the tile shows.
    tile->setInfo(std::make_shared<const Types::Shop::Pass>(pass));
    tile->showInfo();
    // Passes carry no price text: the decimal cost stands beside the pass currency.
    tile->setCurrencyIcon(parts_.spritePassCurrency);
    tile->setCost(pass.getCost().toString(), parts_.spritePassCurrency);
    tile->setClickEvent([this](Pass& clicked) { onPassClicked(clicked); });
    items_.push_back(tile.get());
}

void ShopScreen::addBundle(const Types::Shop::Bundle& bundle) {
    auto object = makeItem(parts_.uiBundleTemplate, "Bundle");
    auto tile = object ? object->getComponent<Bundle>() : nullptr;
    if (!tile) return;
    tile->setRemoveEvent([this](Item& item) { onItemRemoved(item); });
    // Taken before placeSmallItem, which appends the tile and would shift the index by one. Passes
    // count too: after one pass the first bundle has position 1.
    const std::size_t position = items_.size();
    placeSmallItem(*tile, tile->getWidth(), tile->getHeight(), false);
    tile->setInfo(std::make_shared<const Types::Shop::Bundle>(bundle));
    tile->setCurrencyIcon(nullptr);
    tile->setClickEvent([this](Bundle& clicked) { onBundleClicked(clicked); });
    // Only the coins are shown, whatever else the bundle holds.
    int coins = 0;
    // A bundle with coin items of 300 and 200 shows 500.
    for (const auto& item : bundle.getContent()) {
        if (item.getContentType() == Enums::Shop::ContentType::coin) coins += item.getValue();
    }
    tile->setContentText(std::to_string(coins));
    const auto& icons = parts_.bundleIconSprites;
    // The index is held to the last icon: with three icons and one pass ahead, three bundles get
    // icons 1, 2 and 2. An empty list gives no icon, and checking it first keeps size() - 1 from
    // wrapping round.
    tile->setIcon(icons.empty() ? nullptr : icons[std::min(position, icons.size() - 1)]);
}

void ShopScreen::addWatchAd() {
    auto object = makeItem(parts_.uiWatchAdTemplate, "WatchAd");
    auto tile = object ? object->getComponent<WatchAd>() : nullptr;
    if (!tile) return;
    tile->setRemoveEvent([this](Item& item) { onItemRemoved(item); });
    placeSmallItem(*tile, tile->getWidth(), tile->getHeight(), false);
    tile->setClickEvent([this](WatchAd& clicked) { onWatchAdClicked(clicked); });
    tile->setContentText(std::to_string(Constants::shopCoinsCountForAdvertising));
    tile->setCaptions(interfaceText(watchAdCaptionTextID), interfaceText(watchAdOffCaptionTextID));
    const auto* ads = Managers::Advertisement::Manager::getInstance();
    // Off and enabled are separate states: off follows from whether advertisements are offered at
    // all, enabled from the free-coins status. A tile rebuilt while an advertisement is under way
    // starts disabled.
    tile->setIsOff(!ads || !ads->getIsOffered());
    tile->setIsEnabled(isExclamationMarkEnabled_ && !isWatchingAdvertisement_);
}

// Fills rows left, then right, by the parity of smallItemsCount_. The more-offers tile is given
// the row's top as its y, the other small tiles a point half their height lower.
void ShopScreen::placeSmallItem(Item& item, float width, float height, bool isMoreOffers) {
    const bool isLeft = smallItemsCount_ % 2 == 0;
    const float gap = spaceBetweenItemsOnWidth_;
    if (isMoreOffers) {
        item.setPos(isLeft ? -moreOffersX : moreOffersX, nextItemY_);
    } else {
        // A width of 400 and a gap of 30 give -215 for the left tile and 215 for the right one,
        // which leaves the gap open around the centre.
        const float x = isLeft ? -(gap / 2.0f) - (width / 2.0f) : (width / 2.0f) + (gap / 2.0f);
        item.setPos(x, nextItemY_ - height / 2.0f);
    }
    item.setSize(width, height);
    if (isLeft) {
        maxRowHeight_ = height;
        // The content already grows for the left tile, so a last row with a single tile can still
        // be scrolled to. The cursor stays where it is, since the right tile shares this row.
        growContent(-nextItemY_ + height);
    } else {
        maxRowHeight_ = std::max(maxRowHeight_, height);
        growContent(-nextItemY_ + maxRowHeight_);
        // The taller tile sets the step: heights of 300 and 340 with a gap of 30 move the next row
        // down by 370.
        nextItemY_ -= maxRowHeight_ + spaceBetweenItemsOnHeight_;
    }
    ++smallItemsCount_;
    items_.push_back(&item);
}

// Ends the more-offers exchange when the last tile reports after the removal loop is through.
// While the loop runs isStartRemoveFinished_ is false, so the new list is not built in the middle
// of it.
void ShopScreen::onItemRemoved(Item& item) {
    std::erase(items_, &item);
    ++removedItems_;
    if (isStartRemoveFinished_ && isNeedProccessAllItemsRemoved_ && items_.empty()) onAllItemsRemoved();
}

void ShopScreen::onAllItemsRemoved() {
    // Cleared first, which closes this exchange before the full list is built and lets a later
    // more-offers tap through.
    isNeedProccessAllItemsRemoved_ = false;
    contentHeight_ = 0.0f;
    nextItemY_ = 0.0f;
    smallItemsCount_ = 0;
    addFullProducts();
    // If the shop is closed by now the tiles are left alone; the next opening shows them.
    if (getIsOpened()) showElementsAndItems();
}

// Works whether tiles report their removal at once or later: the check after the loop covers the
// first case, onItemRemoved the second. A further tap during the exchange is ignored.
void ShopScreen::onMoreOffersClicked(MoreOffers&) {
    if (isNeedProccessAllItemsRemoved_) return;
    isNeedProccessAllItemsRemoved_ = true;
    isStartRemoveFinished_ = false;
    removedItems_ = 0;
    // A copy: each removal takes its tile out of the list.
    const std::vector<Item*> removing = items_;
    for (Item* item : removing) item->remove();
    isStartRemoveFinished_ = true;
    if (items_.empty()) onAllItemsRemoved();
}

// Null is a normal answer, for instance while the shortened list stands, which has no such tile.
WatchAd* ShopScreen::getWatchAd() const {
    for (Item* item : items_) {
        if (auto* watchAd = dynamic_cast<WatchAd*>(item)) return watchAd;
    }
    return nullptr;
}

void ShopScreen::setExclamationMarkStatus(bool isEnabled) {
    // Stored even during an advertisement, so onAdvertisementShownAsync can apply the latest
    // status if no reward was earned.
    isExclamationMarkEnabled_ = isEnabled;
    // From the tap to the advertisement's result the tile stays off, whatever the panel says.
    if (isWatchingAdvertisement_) return;
    if (auto* watchAd = getWatchAd()) watchAd->setIsEnabled(isEnabled);
}

// The newest handler is the one a closing calls, and closing does not take it off; whoever pushed
// it has to pop it.
void ShopScreen::pushScreenHiddenEvent(ScreenHiddenEvent screenHiddenEvent) {
    screenHiddenEvents_.push_back(std::move(screenHiddenEvent));
}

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

// Also run at each opening, because coin changes are not listened to while the shop is closed.
void ShopScreen::updateCoinsCount() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (model && parts_.uiShopControlPanel) parts_.uiShopControlPanel->setCoinsCount(model->getCoinsCount());
}

// A screen still on its way in counts as open, so the back button already works during the show
// animation.
bool ShopScreen::getIsOpened() const {
    using Enums::UI::Anim::VisibilityState;
    const auto state = getAnimVisibilityState();
    return state == VisibilityState::shown || state == VisibilityState::showing;
}

bool ShopScreen::getIsStoreUnavailableShown() const {
    return parts_.uiTextStoreUnavailable && parts_.uiTextStoreUnavailable->object()->isActiveSelf();
}

bool ShopScreen::getIsOpeningNoteShown() const {
    return parts_.uiTextOpeningNote && parts_.uiTextOpeningNote->object()->isActiveSelf();
}

void ShopScreen::showOpeningNote() {
    auto* note = parts_.uiTextOpeningNote;
    if (!note) return;
    // One branch makes a temporary string, so the result is a temporary too; binding it to a const
    // reference keeps it alive to the end of the method.
    const std::string& text = openingNoteTextID_.empty() ? std::string() : interfaceText(openingNoteTextID_.c_str());
    if (!text.empty()) note->setText(text);
    note->object()->setActive(!text.empty());
}

// Checked once per opening: a missing purchase manager counts the same as one that is not
// initialized.
void ShopScreen::showStoreNote() {
    auto* note = parts_.uiTextStoreUnavailable;
    if (!note) return;
    const auto* purchases = Managers::Purchase::Manager::getInstance();
    const bool isShown = !purchases || !purchases->getIsInitialized();
    if (isShown) note->setText(interfaceText(storeUnavailableTextID));
    note->object()->setActive(isShown);
}

void ShopScreen::showBanner(const char* textID) {
    const std::string& text = interfaceText(textID);
    if (parts_.uiNotificationController && !text.empty()) parts_.uiNotificationController->showAnim(text);
}

void ShopScreen::showElementsAndItems() {
    for (auto* element : parts_.uiEADs) {
        if (element) element->showAnim();
    }
    for (Item* item : items_) item->showAnim();
}

void ShopScreen::hideElementsAndItems() {
    for (auto* element : parts_.uiEADs) {
        if (element) element->hideAnim();
    }
    for (Item* item : items_) item->hideAnim();
}

void ShopScreen::onButtonBackClicked() {
    // One close per opening: a second tap while the elements leave changes nothing.
    if (isClosing_ || !getIsOpened()) return;
    isClosing_ = true;
    // Stops coin updates before the elements start to leave. isClosing_ stays set until the next
    // show event clears it.
    unregisterListener();
    hideElementsAndItems();
    closeAfterElements();
}

Engine::Flow ShopScreen::closeAfterElements() {
    auto* timer = Managers::Time::Manager::getInstance();
    if (timer) co_await timer->addTask(hideWaitTime);
    else Engine::Log::error("UI::Shop::ShopScreen: no frame timer; the shop closes without waiting for its elements");
    // Reached after the 0.25 second wait, or directly without a timer; the hide events that follow
    // finish the closing.
    hide(false);
}

void ShopScreen::onBundleClicked(Bundle& bundle) {
    const auto info = bundle.getInfo();
    if (!info) return;
    // Counted and reported even when the store ignores the buy; nobody waits on statistics.
    Engine::forget(Managers::Connection::Statistics::FunClickBuyButtonInShop::callAsync(placeForStatistics_, info->getCost(), 0.0f));
    ++inAppPurchasePress_;
    auto* purchases = Managers::Purchase::Manager::getInstance();
    if (!purchases) return;
    purchases->buy(*info, Engine::weakCallback(*this, [this](bool isSuccessed, const Types::Shop::Product* product)
                                                          -> std::optional<Engine::Async<bool>> {
                       // No value tells the purchase manager that there is nothing to grant.
                       // Otherwise it gets the pending result of payAsync, which turns true once
                       // the coins are written.
                       if (!isSuccessed || !product) return std::nullopt;
                       return payAsync(product->getContent(), product->getName());
                   }));
}

// Takes content and name by value because the coroutine still reads the content after its wait,
// when the caller's product may be gone.
Engine::Async<bool> ShopScreen::payAsync(std::vector<Types::Shop::Content> content, std::string productName) {
    ++inAppPurchaseGet_;
    if (auto* analytics = Managers::FirebaseAnalytics::Manager::getInstance()) analytics->shopProductPurchased();
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) co_return false;
    const std::string sceneName = Utils::SceneUtils::getCurrentSceneName();
    int coins = 0;
    for (const auto& item : content) {
        if (item.getContentType() != Enums::Shop::ContentType::coin) continue;
        if (auto* analytics = Managers::AmplitudeAnalytics::Manager::getInstance()) {
            analytics->shopProductPurchased(sceneName, item.getValue(), productName);
        }
        coins += item.getValue();
    }
    // Every coin item of the purchase in one write: the store is confirmed once it is down.
    const bool isWritten = co_await Managers::Purchase::Manager::storeCoinsAsync(coins);
    if (!isWritten) co_return false;
    using AddType = Network::Http::Server::Statistics::FunAddCoins::AddType;
    // Runs after the write, so a failed one sends no such event. Coin items of 300 and 200 make
    // one write of 500 but two events.
    for (const auto& item : content) {
        if (item.getContentType() != Enums::Shop::ContentType::coin) continue;
        Engine::forget(Managers::Connection::Statistics::FunAddCoins::callAsync(AddType::shop, item.getValue(), 0.0f));
    }
    // Comes back through onUpdateData while the shop is listening and refreshes the counter.
    if (auto* updates = Managers::UpdateData::Manager::getInstance()) updates->call(Managers::UpdateData::UpdateDataType::coins);
    co_return true;
}

void ShopScreen::onPassClicked(Pass&) {}

// The status is cleared here and in the control panel before the advertisement is tried, so after
// a failure the tile stays disabled until the panel reports readiness again.
void ShopScreen::onWatchAdClicked(WatchAd& watchAd) {
    if (isWatchingAdvertisement_) return;
    isExclamationMarkEnabled_ = false;
    if (parts_.uiShopControlPanel) parts_.uiShopControlPanel->disableExclamationMark();
    auto* ads = Managers::Advertisement::Manager::getInstance();
    if (!ads || !ads->getIsShowRewardedReady(RewardedActionID::shop)) {
        // An off tile stays as it is, to say so again at the next tap.
        watchAd.setIsEnabled(false);
        showBanner("advertising.unavailable");
        return;
    }
    // Set before the coroutine starts; it blocks a second tap and keeps status changes from
    // enabling the tile until onAdvertisementShownAsync clears it.
    isWatchingAdvertisement_ = true;
    watchAd.setIsEnabled(false);
    Engine::forget(watchAdvertisementAsync());
}

Engine::Async<void> ShopScreen::watchAdvertisementAsync() {
    hideElementsAndItems();
    auto* timer = Managers::Time::Manager::getInstance();
    if (timer) co_await timer->addTask(hideWaitTime);
    // The scene may have gone during the wait, so this check has to come before members are used
    // again.
    if (isDestroyed()) co_return;
    ++adProductTake_;
    auto* ads = Managers::Advertisement::Manager::getInstance();
    if (!ads) {
        // Even without a manager the result goes through the common handler, since that is what
        // brings the elements back and clears isWatchingAdvertisement_.
        co_await onAdvertisementShownAsync(ShowResult::notInitialized);
        co_return;
    }
    ads->showRewarded(RewardedActionID::shop, Engine::weakCallback(*this, [this](RewardedActionID, ShowResult result) {
                          Engine::forget(onAdvertisementShownAsync(result));
                      }));
}

Engine::Async<void> ShopScreen::onAdvertisementShownAsync(ShowResult result) {
    showElementsAndItems();
    isWatchingAdvertisement_ = false;
    if (result == ShowResult::ok) {
        ++adProductGet_;
        // The free coins are used now: the tile stays off until the panel says otherwise.
        isExclamationMarkEnabled_ = false;
        if (auto* watchAd = getWatchAd()) watchAd->setIsEnabled(false);
        auto* model = Managers::InternalData::Manager::getInstance();
        if (!model) co_return;
        // One reading of the clock serves both the model and the stored values, so the two agree.
        const Types::DateTime now = Types::DateTime::utcNow();
        // In the model before the wait, so a re-check meanwhile sees them used.
        const int total = model->addCoinsCount(Constants::shopCoinsCountForAdvertising);
        model->setShopCoinsForAdvertisingLastUsedTime(now);
        Managers::Connection::SetData::Function::Parameters values;
        // The new total is sent, not the amount added.
        values.emplace_back("coins", std::to_string(total));
        values.emplace_back("shopCoinsForAdvertisingLastUsedTime", Utils::TimeUtils::toCrossTimeStampString(now));
        // A failed write is logged and the update below is still announced, as the model already
        // holds the coins. After this wait no member of the screen is used; code added here that
        // needs one must check isDestroyed first.
        try {
            (void)co_await Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f);
        } catch (const std::exception& error) {
            Engine::Log::error(std::string("UI::Shop::ShopScreen: the free coins could not be stored: ") + error.what());
        }
        if (auto* updates = Managers::UpdateData::Manager::getInstance()) updates->call(Managers::UpdateData::UpdateDataType::coins);
        co_return;
    }
    // Takes the status as it is now: false since the tap, unless the panel reported readiness
    // while the advertisement ran.
    if (auto* watchAd = getWatchAd()) watchAd->setIsEnabled(isExclamationMarkEnabled_);
    showBanner(result == ShowResult::skipped ? "advertising.skipped" : "advertising.unavailable");
}

// The elements are initialised before they are animated, and the counters start from zero for this
// opening. Events flagged as starting go to the base class and no further.
void ShopScreen::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Screen::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if (isStartingEvent) return;
    if (isShowName(animName)) {
        initElements();
        isClosing_ = false;
        adProductTake_ = 0;
        adProductGet_ = 0;
        inAppPurchasePress_ = 0;
        inAppPurchaseGet_ = 0;
        registerListener();
        updateCoinsCount();
        showStoreNote();
        showOpeningNote();
        if (parts_.uiButtonBack) parts_.uiButtonBack->resetStates();
        showElementsAndItems();
        Engine::Log::info("UI.Shop.ShopScreen: opened with " + std::to_string(items_.size()) + " tiles" +
                          (getIsStoreUnavailableShown() ? ", the store not available" : ""));
    } else if (isHideName(animName)) {
        // Runs as the hiding begins; the hidden handler follows when it has ended.
        if (screenHideEvent_) screenHideEvent_();
    }
}

void ShopScreen::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Screen::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (isStartingEvent || !isHideName(animName)) return;
    // Already done after a tap on the back button, where this second call does nothing; it covers
    // a hide started in another way.
    unregisterListener();
    // The reason was this opening's; the next one gives its own.
    openingNoteTextID_.clear();
    if (parts_.uiTextOpeningNote) parts_.uiTextOpeningNote->object()->setActive(false);
    Engine::Log::info("UI.Shop.ShopScreen: closed");
    if (auto* analytics = Managers::AmplitudeAnalytics::Manager::getInstance()) {
        analytics->shopClosed(Utils::SceneUtils::getCurrentSceneName(), adProductTake_, adProductGet_, inAppPurchasePress_,
                              inAppPurchaseGet_);
    }
    if (screenHiddenEvents_.empty()) {
        Engine::Log::error("UI::Shop::ShopScreen: the shop closed with nobody to report to");
        return;
    }
    // Called from a copy: the handler may push or pop.
    ScreenHiddenEvent top = screenHiddenEvents_.back();
    // An empty function can have been pushed, and calling one would throw.
    if (top) top();
}

void ShopScreen::onDestroyEvent() {
    Screen::onDestroyEvent();
    // The update manager was given a plain pointer to this screen, so it has to be taken back
    // before the screen is gone.
    unregisterListener();
}

// The flag keeps the screen from being added twice and is set only when there was a manager to add
// it to, so a later opening can try again.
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
