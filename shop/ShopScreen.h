#pragma once

#include "data/types/shop/Bundle.h"
#include "data/types/shop/Content.h"
#include "data/types/shop/Pass.h"
#include "data/types/shop/Products.h"
#include "data/updatedata/IUpdateData.h"
#include "engine/core/Async.h"
#include "engine/core/Object.h"
#include "server/network/http/server/statistics/FunClickBuyButtonInShop.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"
#include "ui/anim/Screen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

class Bundle;
class Item;
class MoreOffers;
class Pass;
class ShopControlPanel;
class WatchAd;

// The shop layer of the game and menu scenes. It opens at once over its scene (the opener
// hides its own elements first), lists the catalogue as tiles in two columns with the free
// coins of an advertisement last, shows the coins while it is up and closes by its back button;
// its closing goes to the handler on top of its hidden-handler stack, so the shop reports to
// whoever opened it. A bought pack is paid through the purchase manager and granted here; while
// the store is not started a note under the caption says so, and an opener that asked for more
// coins than the player has says why above it. A list shorter than the screen stands in its
// middle, a lone tile of the last row in the middle of its row.
class ShopScreen final : public Anim::Screen, public Managers::UpdateData::IUpdateData {
public:
    using Place = Network::Http::Server::Statistics::FunClickBuyButtonInShop::Place;
    using ScreenHiddenEvent = std::function<void()>;
    using ScreenHideEvent = std::function<void()>;

    static constexpr float hideWaitTime = 0.25f;
    static constexpr float spaceBetweenItemsShare = 0.03f;
    static constexpr const char* storeUnavailableTextID = "shop.storeUnavailable";
    static constexpr const char* watchAdCaptionTextID = "shop.free";
    static constexpr const char* watchAdOffCaptionTextID = "advertising.off";

    // What the scene object sets; the elements show and hide with the screen.
    struct Parts {
        std::vector<Anim::EmergenceAndDisappearance*> uiEADs;
        ShopControlPanel* uiShopControlPanel = nullptr;
        UniversalButton* uiButtonBack = nullptr;
        Engine::UI::Text* uiTextCaption = nullptr;
        // The line under the caption while the store is not started.
        Engine::UI::Text* uiTextStoreUnavailable = nullptr;
        // The line above it that says why the shop opened, when its opener gave one.
        Engine::UI::Text* uiTextOpeningNote = nullptr;
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        // The scrolled content the tiles go under: its top centre is their origin.
        Engine::UI::RectTransform* uiContent = nullptr;
        Engine::Template uiBundleTemplate;
        Engine::Template uiPassTemplate;
        Engine::Template uiWatchAdTemplate;
        Engine::Template uiMoreOffersTemplate;
        // By tile position; past the list the last one repeats.
        std::vector<std::shared_ptr<const Engine::Sprite>> bundleIconSprites;
        std::shared_ptr<const Engine::Sprite> spritePassCurrency;
        Notification::NotificationController* uiNotificationController = nullptr;
    };

    ShopScreen(Parts parts, Settings settings);

    // Once per scene: the place the statistics name, the gaps, the caption, the back button and
    // the own control panel's buttons locked. The elements, the own panel among them, are
    // initialised at the first opening.
    void init(Place placeForStatistics);
    // The catalogue's two lists, each by priority, highest first, equal ones in their order;
    // none gives two empty lists.
    void setProducts(const std::shared_ptr<const Types::Shop::Products>& products);
    // Rebuilds the tiles for an opening: the passes, every bundle, then the watch-ad tile.
    void addFullProducts();
    // The shortened list: the first pass and the first two bundles, then a more-offers tile
    // that swaps them for the full list.
    void addPriorityProducts();
    void addMoreOffers();

    // The interface text that says why the next opening happens ("" for none); it shows until
    // the shop closes.
    void setOpeningNote(std::string textID) { openingNoteTextID_ = std::move(textID); }
    const std::string& getOpeningNote() const { return openingNoteTextID_; }
    bool getIsOpeningNoteShown() const;

    void pushScreenHiddenEvent(ScreenHiddenEvent screenHiddenEvent);
    void popScreenHiddenEvent();
    std::size_t getScreenHiddenEventsCount() const { return screenHiddenEvents_.size(); }
    void setScreenHideEvent(ScreenHideEvent screenHideEvent) { screenHideEvent_ = std::move(screenHideEvent); }

    // Whether the free coins can be earned now, from the scene's control panel; the first
    // watch-ad tile follows, except while its advertisement is under way.
    void setExclamationMarkStatus(bool isEnabled);
    bool getIsExclamationMarkEnabled() const { return isExclamationMarkEnabled_; }

    void onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) override;
    void updateCoinsCount();

    // The back button's close: the elements leave, then the screen hides.
    void onButtonBackClicked();
    void onBundleClicked(Bundle& bundle);
    void onPassClicked(Pass& pass);
    void onWatchAdClicked(WatchAd& watchAd);
    void onMoreOffersClicked(MoreOffers& moreOffers);

    Place getPlaceForStatistics() const { return placeForStatistics_; }
    const std::vector<Types::Shop::Pass>& getPasses() const { return passes_; }
    const std::vector<Types::Shop::Bundle>& getBundles() const { return bundles_; }
    const std::vector<Item*>& getItems() const { return items_; }
    WatchAd* getWatchAd() const;
    float getContentHeight() const { return contentHeight_; }
    float getSpaceBetweenItemsOnWidth() const { return spaceBetweenItemsOnWidth_; }
    float getSpaceBetweenItemsOnHeight() const { return spaceBetweenItemsOnHeight_; }
    const Parts& getParts() const { return parts_; }
    // Whether the screen is up: shown or on its way in.
    bool getIsOpened() const;
    bool getIsStoreUnavailableShown() const;
    bool getIsWatchingAdvertisement() const { return isWatchingAdvertisement_; }

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onDestroyEvent() override;

private:
    void initElements();
    Engine::Flow closeAfterElements();
    void registerListener();
    void unregisterListener();
    void showElementsAndItems();
    void hideElementsAndItems();
    void showStoreNote();
    void showOpeningNote();
    // A list shorter than its view moves down to the view's middle; a last row of one tile has
    // it in the row's middle.
    void centreItems();
    void showBanner(const char* textID);

    // Drops every tile at once, the list back at its top.
    void clearItems();
    void addPass(const Types::Shop::Pass& pass);
    void addBundle(const Types::Shop::Bundle& bundle);
    void addWatchAd();
    void placeSmallItem(Item& item, float width, float height, bool isMoreOffers);
    void growContent(float bottom);
    std::shared_ptr<Engine::Object> makeItem(const Engine::Template& itemTemplate, const char* name);
    void onItemRemoved(Item& item);
    void onAllItemsRemoved();

    // The payment of a pack the screen asked for: counted, each coin item's event sent, the
    // coins written in one data-front call and announced. True once they are written.
    Engine::Async<bool> payAsync(std::vector<Types::Shop::Content> content, std::string productName);
    Engine::Async<void> watchAdvertisementAsync();
    Engine::Async<void> onAdvertisementShownAsync(Managers::Advertisement::ShowResult result);

    Parts parts_;
    std::vector<Types::Shop::Pass> passes_;
    std::vector<Types::Shop::Bundle> bundles_;
    ScreenHideEvent screenHideEvent_;
    std::string openingNoteTextID_;
    std::vector<ScreenHiddenEvent> screenHiddenEvents_;
    std::vector<Item*> items_;
    float nextItemY_ = 0.0f;
    int smallItemsCount_ = 0;
    float maxRowHeight_ = 0.0f;
    float contentHeight_ = 0.0f;
    float spaceBetweenItemsOnWidth_ = 80.0f;
    float spaceBetweenItemsOnHeight_ = 48.0f;
    Place placeForStatistics_ = Place::mainMenu;
    bool isExclamationMarkEnabled_ = false;
    bool isWatchingAdvertisement_ = false;
    bool isClosing_ = false;
    bool isListening_ = false;
    bool isElementsInitialized_ = false;
    // The more-offers exchange.
    bool isStartRemoveFinished_ = false;
    bool isNeedProccessAllItemsRemoved_ = false;
    int removedItems_ = 0;
    // The counters of one opening: advertisements started and rewarded, buy presses and
    // purchases paid.
    int adProductTake_ = 0;
    int adProductGet_ = 0;
    int inAppPurchasePress_ = 0;
    int inAppPurchaseGet_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
