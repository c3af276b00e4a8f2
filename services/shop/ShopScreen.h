#pragma once

#include "data/types/shop/Bundle.h"
#include "data/types/shop/Pass.h"
#include "data/types/shop/Products.h"
#include "data/updatedata/IUpdateData.h"
#include "engine/core/Async.h"
#include "server/network/http/server/statistics/FunClickBuyButtonInShop.h"
#include "ui/anim/Screen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

class ShopControlPanel;

// The shop layer of the game and menu scenes. It opens at once over its scene (the opener
// hides its own elements first), slides its elements in, shows the coins while it is up and
// closes by its back button; its closing goes to the handler on top of its hidden-handler
// stack, so the shop reports to whoever opened it.
//
// This form lists no products: the catalogue is taken and sorted, but the product and
// watch-ad tiles come with the shop's purchases, so the content stays empty.
class ShopScreen final : public Anim::Screen, public Managers::UpdateData::IUpdateData {
public:
    using Place = Network::Http::Server::Statistics::FunClickBuyButtonInShop::Place;
    using ScreenHiddenEvent = std::function<void()>;
    using ScreenHideEvent = std::function<void()>;

    static constexpr float hideWaitTime = 0.25f;
    static constexpr float spaceBetweenItemsShare = 0.03f;

    // What the scene object sets; the elements show and hide with the screen.
    struct Parts {
        std::vector<Anim::EmergenceAndDisappearance*> uiEADs;
        ShopControlPanel* uiShopControlPanel = nullptr;
        UniversalButton* uiButtonBack = nullptr;
        Engine::UI::Text* uiTextCaption = nullptr;
        Engine::UI::RectTransform* uiContent = nullptr;
    };

    ShopScreen(Parts parts, Settings settings);

    // Once per scene: the place the statistics name, the back button and the own control
    // panel's buttons locked. The elements, the own panel among them, are initialised at the
    // first opening.
    void init(Place placeForStatistics);
    // The catalogue's two lists, each by priority, highest first, equal ones in their order;
    // none gives two empty lists.
    void setProducts(const std::shared_ptr<const Types::Shop::Products>& products);
    // Rebuilds the content for an opening.
    void addFullProducts();

    void pushScreenHiddenEvent(ScreenHiddenEvent screenHiddenEvent);
    void popScreenHiddenEvent();
    std::size_t getScreenHiddenEventsCount() const { return screenHiddenEvents_.size(); }
    void setScreenHideEvent(ScreenHideEvent screenHideEvent) { screenHideEvent_ = std::move(screenHideEvent); }

    // Whether the free coins can be earned now, from the scene's control panel.
    void setExclamationMarkStatus(bool isEnabled) { isExclamationMarkEnabled_ = isEnabled; }
    bool getIsExclamationMarkEnabled() const { return isExclamationMarkEnabled_; }

    void onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) override;
    void updateCoinsCount();

    // The back button's close: the elements leave, then the screen hides.
    void onButtonBackClicked();

    Place getPlaceForStatistics() const { return placeForStatistics_; }
    const std::vector<Types::Shop::Pass>& getPasses() const { return passes_; }
    const std::vector<Types::Shop::Bundle>& getBundles() const { return bundles_; }
    float getSpaceBetweenItemsOnWidth() const { return spaceBetweenItemsOnWidth_; }
    float getSpaceBetweenItemsOnHeight() const { return spaceBetweenItemsOnHeight_; }
    const Parts& getParts() const { return parts_; }
    // Whether the screen is up: shown or on its way in.
    bool getIsOpened() const;

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onDestroyEvent() override;

private:
    void initElements();
    Engine::Flow closeAfterElements();
    void registerListener();
    void unregisterListener();

    Parts parts_;
    std::vector<Types::Shop::Pass> passes_;
    std::vector<Types::Shop::Bundle> bundles_;
    ScreenHideEvent screenHideEvent_;
    std::vector<ScreenHiddenEvent> screenHiddenEvents_;
    float nextItemY_ = 0.0f;
    int smallItemsCount_ = 0;
    float maxRowHeight_ = 0.0f;
    float spaceBetweenItemsOnWidth_ = 80.0f;
    float spaceBetweenItemsOnHeight_ = 48.0f;
    Place placeForStatistics_ = Place::mainMenu;
    bool isExclamationMarkEnabled_ = false;
    bool isClosing_ = false;
    bool isListening_ = false;
    bool isElementsInitialized_ = false;
    // The counters of one opening: advertisements started and rewarded, buy presses and
    // purchases paid.
    int adProductTake_ = 0;
    int adProductGet_ = 0;
    int inAppPurchasePress_ = 0;
    int inAppPurchaseGet_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
