/*
 * Builds the prize screen, fills it for a showing and closes it again. create() assembles the
 * tree; init() must run before show(), which needs its picture map. show() sorts and checks the
 * prizes, then showLayout() picks the slots, makes fresh rays and starts the animations. A tap on
 * the button runs pickUp(), which pauses, may show an interstitial and ends in close(). There the
 * changed values are announced from gifts_ and one waiting callback is taken off closedEvents_ and
 * run.
 */
#include "ui/gift/GiftScreen.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/localization/LocalizationTextComponent.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/advertisement/Manager.h"
#include "services/utils/AdvertisementUtils.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/shareblock/CheckBoxBlock.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/shareblock/ShareController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Gift {
namespace {

using Enums::GiftType;
using Managers::Advertisement::InterstitialActionID;
using Managers::UpdateData::UpdateDataType;

// Supplies the names for the exception texts. The switch has no default, so a compiler can warn
// about a newly added kind; a value outside the enumeration ends up as "unknown".
const char* giftTypeName(GiftType type) {
    switch (type) {
    case GiftType::coins: return "coins";
    case GiftType::dailyWordLetter: return "dailyWordLetter";
    case GiftType::lightHint: return "lightHint";
    case GiftType::hammerHint: return "hammerHint";
    case GiftType::zipperHint: return "zipperHint";
    case GiftType::experience: return "experience";
    }
    return "unknown";
}

// Maps the reason for the screen to the placement the interstitial is asked for. A value outside
// the enumeration falls back to the chest placement.
InterstitialActionID placementOf(GiftScreen::Type type) {
    switch (type) {
    case GiftScreen::Type::additionalWords: return InterstitialActionID::additionalWords;
    case GiftScreen::Type::chest: return InterstitialActionID::chest;
    case GiftScreen::Type::dailyWordLetter: return InterstitialActionID::dailyWord;
    case GiftScreen::Type::background: return InterstitialActionID::background;
    case GiftScreen::Type::tournament: return InterstitialActionID::tournament;
    }
    return InterstitialActionID::chest;
}

// The message's text keeps this far from the holder's ends, inside the ribbon's band.
constexpr float messageInset = 150.0f;

// The slots of each layout in the order of Parts::slots.
constexpr std::size_t layoutFirstSlot[] = {0, 0, 1, 3};

// Moves the vertical anchors and puts the horizontal ones back as they were, so columns such as
// the slots' keep their place.
void setYAnchor(Engine::UI::RectTransform& rect, float min, float max) {
    Engine::Vector2 anchorMin = rect.getAnchorMin();
    Engine::Vector2 anchorMax = rect.getAnchorMax();
    rect.setAnchors({anchorMin.x, min}, {anchorMax.x, max});
}

// A null component, or one without an object, is passed over, so optional pieces need no check at
// the call.
void setActive(const Engine::Component* component, bool isActive) {
    if (component && component->object()) component->object()->setActive(isActive);
}

// Without a sprite, or with one of zero height, the former ratio stays; a ratio cannot be formed
// from a height of zero.
void fitToSprite(const GiftScreen::Slot& slot) {
    const auto& sprite = slot.uiImagePrize->getSprite();
    if (sprite && sprite->getHeight() > 0) slot.uiAspectRatioFitterImagePrize->setAspectRatio(sprite->getAspect());
}

} // namespace

// The file name completes the path, so hammerHint loads "Sprites/UI/Gifts/HammerHint". A null
// picture is still listed here and accepted by init(); it is show() that refuses it, once a prize
// of that kind comes up.
std::vector<Types::GiftSprite> GiftScreen::shippedGiftSprites() {
    std::vector<Types::GiftSprite> sprites;
    const std::pair<GiftType, const char*> files[] = {
        {GiftType::coins, "Coins"},           {GiftType::dailyWordLetter, "DailyWordLetter"}, {GiftType::lightHint, "LightHint"},
        {GiftType::hammerHint, "HammerHint"}, {GiftType::zipperHint, "ZipperHint"},           {GiftType::experience, "Experience"},
    };
    for (const auto& [type, file] : files) {
        sprites.push_back({type, Engine::ResourceDatabase::loadSprite(std::string("Sprites/UI/Gifts/") + file)});
    }
    return sprites;
}

std::shared_ptr<GiftScreen> GiftScreen::create(const std::shared_ptr<Engine::Object>& parent,
                                              std::vector<Types::GiftSprite> giftSprites) {
    using Builder = ToolkitBuilder;
    using Engine::UI::RectTransform;
    // The portrait layout over a backdrop that covers the whole screen.
    auto& root = Builder::stretched("GiftScreen", parent);
    // Nearly opaque: the buttons of the scene beneath do not show through under the message.
    Builder::image(Builder::screenCover("Backdrop", root.getObject()), {0.02f, 0.03f, 0.08f, 0.94f});
    Parts parts;
    auto effect = [](Enums::UI::Anim::EmergenceAndDisappearanceAnimType animType) {
        Anim::EmergenceAndDisappearance::Effect e;
        e.emergenceAndDisappearanceAnimType = animType;
        return e;
    };
    // The message and the share block are both given these settings, so they take their clips from
    // the same set.
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    using AnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType;

    // updateFormat() sets the vertical anchors of the rays, prizes, message and button again at
    // each showing, so a height changed here must be changed there too.
    auto& raysContainer = Builder::rect("RaysContainer", root.getObject(), {0.5f, 0.6056f}, {0.5f, 0.6056f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.uiRaysContainer = &raysContainer;
    parts.uiRaysTemplate = Engine::Anim::SkeletonData::load("Skeletons/Rays");

    // Centres for one prize, then for two, then for three. With square pictures 260 wide, the pair
    // at -210 and 210 has a gap of 160, and neighbours in the row of three, 320 apart, have a gap
    // of 60.
    const float slotX[] = {0.0f, -210.0f, 210.0f, -320.0f, 0.0f, 320.0f};
    for (std::size_t i = 0; i < parts.slots.size(); ++i) {
        auto& prize = Builder::rect("Prize" + std::to_string(i), root.getObject(), {0.5f, 0.6056f}, {0.5f, 0.6056f}, {0.5f, 0.5f},
                                    {slotX[i], 0}, {260, 260});
        auto& prizeImage = Builder::image(prize, Engine::Color::white());
        auto fitter = prize.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
        // The height stays at 260 and the width follows the picture's ratio, which fitToSprite()
        // supplies once the sprite is known.
        fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
        auto& count = Builder::rect("Count", prize.getObject(), {0, 0}, {1, 0}, {0.5f, 1}, {0, -10}, {120, 64});
        auto& countText = Builder::text(count, Engine::Color::white());
        parts.slots[i] = Slot{&prizeImage, fitter.get(), &countText};
        // Slots start hidden; showLayout() turns on those that its layout uses.
        prize.getObject()->setActive(false);
    }

    auto& messageHolder = Builder::rect("Message", root.getObject(), {0.05f, 0.26055f}, {0.95f, 0.30285f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The message on a ribbon, its text within the ribbon's band.
    auto& ribbon = Builder::rect("Ribbon", messageHolder.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {40, 70});
    auto& ribbonImage = Builder::image(ribbon, Engine::Color::white(), Style::ribbonSprite);
    // Borders are given for the left and right alone, so the ribbon's ends keep their shape while
    // the middle stretches with the width.
    ribbonImage.setBorder({Style::ribbonSlice, 0.0f, Style::ribbonSlice, 0.0f});
    ribbonImage.setRaycastTarget(false);
    auto& messageRect = Builder::stretched("Text", messageHolder.getObject());
    // The text spans its holder, so a width of -300 leaves 150 free at each end.
    messageRect.setSizeDelta({-2.0f * messageInset, 0.0f});
    auto& messageText = Builder::text(messageRect, Engine::Color::white());
    messageText.setFontStyle(Engine::FontStyle::bold);
    messageText.setOutline(Style::textOutline, 0.05f);
    // Filled when it starts and again after a language change.
    messageText.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>("gift.title");
    // One line that shrinks to the width when the language's words are long.
    messageText.setIsWordWrapping(false);
    messageText.setIsAutoSizing(true);
    parts.uiTextMessage = &messageText;
    // The pieces in this list are initialised, shown and hidden together. The share controller is
    // not put in it, so those loops pass it by.
    parts.uiEADs.push_back(
        messageHolder.getObject()->addComponent<Anim::EmergenceAndDisappearance>(effect(AnimType::scale), settings).get());

    auto& share = Builder::rect("ShareBlock", root.getObject(), {0.5f, 0.22f}, {0.5f, 0.22f}, {0.5f, 0.5f}, {0, 0}, {600, 70});
    auto& box = Builder::rect("Box", share.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {70, 0});
    Builder::image(box, Engine::Color::white(), "Sprites/UI/CheckBoxOff");
    auto& mark = Builder::stretched("Mark", box.getObject());
    Builder::image(mark, Engine::Color::white(), "Sprites/UI/CheckBoxOn");
    auto& shareText = Builder::rect("Text", share.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {400, 0});
    auto& shareLabel = Builder::text(shareText, Engine::Color::white());
    auto& reward = Builder::rect("Reward", share.getObject(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Builder::image(reward, Engine::Color::white(), "Sprites/UI/Prize");
    auto checkBoxBlock =
        share.getObject()->addComponent<ShareBlock::CheckBoxBlock>(ShareBlock::CheckBoxBlock::Parts{&share, &box, mark.getObject().get(), nullptr});
    auto shareController = share.getObject()->addComponent<ShareBlock::ShareController>(
        ShareBlock::ShareController::Parts{checkBoxBlock.get(), &shareLabel, &reward}, effect(AnimType::scale), settings);
    // The two refer to each other: the controller takes the block when it is built, so the block
    // can learn of its controller only afterwards.
    checkBoxBlock->setShareController(shareController.get());
    parts.uiShareController = shareController.get();

    auto& button = Builder::universalButton(root.getObject(), "ButtonPickUp", {0, 0}, {520, 140}, "gift.take");
    auto& buttonRect = *RectTransform::of(button.getObject());
    buttonRect.setAnchors({0.5f, 0.1549f}, {0.5f, 0.1549f});
    parts.uiButtonPickUp = &button;
    // The button is itself an animated piece, so it appears and disappears along with the message.
    parts.uiEADs.push_back(&button);

    parts.giftSprites = std::move(giftSprites);
    auto screen = root.getObject()->addComponent<GiftScreen>(std::move(parts));
    // Starts closed; showLayout() activates the root and close() deactivates it.
    root.getObject()->setActive(false);
    return screen;
}

// Builds the lookup from kind to picture. The map is cleared first, so a second call does not take
// its own earlier entries for duplicates. Waiting callbacks are dropped as well, so an opener must
// push its callback after this has run.
void GiftScreen::init() {
    preparedGiftSprites_.clear();
    for (const Types::GiftSprite& giftSprite : parts_.giftSprites) {
        // emplace() leaves an existing entry alone and reports false, which is how a kind listed
        // twice is noticed.
        if (!preparedGiftSprites_.emplace(giftSprite.type, giftSprite.sprite).second) {
            throw std::invalid_argument(std::string("UI::Gift::GiftScreen::init: the gift kind ") + giftTypeName(giftSprite.type) +
                                        " has two pictures");
        }
    }
    advertisementManager_ = Managers::Advertisement::Manager::getInstance();
    timeManager_ = Managers::Time::Manager::getInstance();
    closedEvents_.clear();
    parts_.uiButtonPickUp->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonPickUpClicked(); }));
}

// Callbacks form a stack and one is taken per closing: after pushing A and then B, the first
// close() runs B and the next runs A.
void GiftScreen::pushClosedEvent(ClosedEvent closedEvent) { closedEvents_.push_back(std::move(closedEvent)); }

void GiftScreen::show(Type type, Types::GiftDesc desc) { show(type, std::vector<Types::GiftDesc>{desc}); }

void GiftScreen::show(Type type, Types::GiftDesc desc1, Types::GiftDesc desc2) {
    show(type, std::vector<Types::GiftDesc>{desc1, desc2});
}

void GiftScreen::show(Type type, Types::GiftDesc desc1, Types::GiftDesc desc2, Types::GiftDesc desc3) {
    show(type, std::vector<Types::GiftDesc>{desc1, desc2, desc3});
}

void GiftScreen::show(Type type, std::vector<Types::GiftDesc> gifts) {
    // Orders the prizes by the enumeration's values, which decides their places from left to
    // right. The sort is stable, so two prizes of the same kind keep the order the caller gave.
    std::stable_sort(gifts.begin(), gifts.end(), [](const Types::GiftDesc& a, const Types::GiftDesc& b) { return a.type < b.type; });
    gifts_ = std::move(gifts);
    const std::size_t count = gifts_->size();
    if (count < 1 || count > 3) throw std::invalid_argument("Invalid gifts count (" + std::to_string(count) + ")!");
    // All the pictures are gathered before showLayout() touches the scene, so a missing one throws
    // while the screen is still as it was. sprites[i] belongs to (*gifts_)[i], and the layout
    // relies on that pairing.
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
    for (const Types::GiftDesc& gift : *gifts_) {
        auto found = preparedGiftSprites_.find(gift.type);
        if (found == preparedGiftSprites_.end() || !found->second) {
            throw std::out_of_range(std::string("UI::Gift::GiftScreen::show: no picture for the gift kind ") + giftTypeName(gift.type));
        }
        sprites.push_back(found->second);
    }
    showLayout(type, sprites);
}

// Needs one to three sprites, which show() has checked, since the count indexes the table of first
// slots. For two sprites the first slot is 1, so slots 1 and 2 are on and the other four off; for
// three it is 3, so slots 3 to 5 are used.
void GiftScreen::showLayout(Type type, const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites) {
    type_ = type;
    const std::size_t count = sprites.size();
    const std::size_t first = layoutFirstSlot[count];
    for (std::size_t i = 0; i < parts_.slots.size(); ++i) {
        bool isUsed = i >= first && i < first + count;
        setActive(parts_.slots[i].uiImagePrize, isUsed);
    }
    // pickUp() destroys the rays, so each showing makes its own. They stay inactive until they
    // have been scaled, so they are not seen at the wrong size.
    auto rays = Engine::UI::RectTransform::createObject("Rays", parts_.uiRaysContainer->getObject());
    auto skeleton = rays->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(parts_.uiRaysTemplate);
    skeleton->initialize();
    // Attached before "appearing" starts, so that its completion is sure to reach the handler that
    // goes on to "idle".
    skeleton->addCompleteHandler(Engine::weakCallback(*this, [this](const Engine::Anim::TrackEntry& entry) { onRaysCompleted(entry); }));
    if (parts_.uiRaysTemplate) {
        Engine::UI::RectTransform::of(rays)->setSizeDelta({parts_.uiRaysTemplate->getWidth(), parts_.uiRaysTemplate->getHeight()});
    }
    rays->setActive(false);
    // Held weakly: whoever uses the rays must lock the pointer and cope with their being gone.
    uiRays_ = rays;
    object()->setActive(true);
    for (auto* piece : parts_.uiEADs) piece->init();
    // The share block is built with the screen but kept hidden during a showing.
    setActive(parts_.uiShareController, false);
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = parts_.slots[first + i];
        slot.uiImagePrize->setSprite(sprites[i]);
        slot.uiTextCount->setText("x" + std::to_string((*gifts_)[i].count));
    }
    // Comes after the sprites, counts and uiRays_ are set, because the ratios, text layout and
    // rays' scale are worked out from them.
    updateFormat();
    rays->setActive(true);
    skeleton->setAnimation(0, "appearing", false);
    for (auto* piece : parts_.uiEADs) piece->showAnim();
    // Opened last, once the screen is filled. It is true before the first showing, so a tap then
    // does nothing.
    isPickUpTaken_ = false;
}

// Works in a fixed order: anchors first, then the rebuild, then the font sizes, since a size is
// derived from a height that the earlier steps decide.
void GiftScreen::updateFormat() {
    constexpr float prizeY = 0.6056f;
    setYAnchor(*parts_.uiRaysContainer, prizeY, prizeY);
    for (const Slot& slot : parts_.slots) setYAnchor(*Engine::UI::RectTransform::of(slot.uiImagePrize->getObject()), prizeY, prizeY);
    auto& messageRect = *Engine::UI::RectTransform::of(parts_.uiTextMessage->getObject());
    if (auto* holder = messageRect.getParentRect()) setYAnchor(*holder, 0.26055f, 0.30285f);
    setYAnchor(*Engine::UI::RectTransform::of(parts_.uiButtonPickUp->getObject()), 0.1549f, 0.1549f);

    // The rays may be gone or have no skeleton data, and a width or height of zero would end up as
    // a divisor below.
    if (auto rays = uiRays_.lock(); rays && parts_.uiRaysTemplate && parts_.uiRaysTemplate->getWidth() > 0 &&
                                    parts_.uiRaysTemplate->getHeight() > 0) {
        float w = parts_.uiRaysTemplate->getWidth();
        float h = parts_.uiRaysTemplate->getHeight();
        // The factor that makes the skeleton as wide as the screen in reference units: a width of
        // 1000 on a screen of 1080 gives 1.08.
        float x = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) / w;
        auto& raysRect = *Engine::UI::RectTransform::of(rays);
        raysRect.setLocalScale({x, x / (w / h), raysRect.getLocalScale().z});
    }

    for (const Slot& slot : parts_.slots) {
        // The heights are read again within this same call, so the layout cannot wait for its
        // usual pass; without the rebuild the fonts would be sized from old rectangles.
        Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*Engine::UI::RectTransform::of(slot.uiTextCount->getObject()));
    }
    Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(messageRect);
    for (const Slot& slot : parts_.slots) {
        fitToSprite(slot);
        auto& textRect = *Engine::UI::RectTransform::of(slot.uiTextCount->getObject());
        slot.uiTextCount->setFontSize(textRect.getRect().height / Constants::fontSizeFactor);
    }
    // The same size also becomes the upper limit of the auto-sizing, so a short message stays at
    // it and a long one can only shrink.
    const float messageSize = messageRect.getRect().height / Constants::fontSizeFactor * 2.0f;
    parts_.uiTextMessage->setFontSize(messageSize);
    parts_.uiTextMessage->setFontSizeMax(messageSize);
}

// Moves from the opening animation to the looping one. The name check keeps the end of another
// animation, "idle" included, from starting the loop afresh.
void GiftScreen::onRaysCompleted(const Engine::Anim::TrackEntry& entry) {
    if (entry.getAnimationName() != "appearing") return;
    if (auto* rays = getRays()) rays->setAnimation(0, "idle", true);
}

void GiftScreen::onButtonPickUpClicked() {
    if (isPickUpTaken_) return;
    // Set before pickUp() starts, because that suspends: taps during the pause or the interstitial
    // come back here and are dropped.
    isPickUpTaken_ = true;
    pickUp();
}

// Runs as a coroutine, so the click handler gets control back at the pause and the rest follows
// later. Each way through leads to one close(), either directly or from the interstitial's
// callback.
Engine::Flow GiftScreen::pickUp() {
    // The rays vanish at once, while the message and the button play their hiding animation during
    // the pause.
    if (auto rays = uiRays_.lock(); rays && !rays->isDestroyed()) Engine::Object::destroy(rays);
    uiRays_.reset();
    for (auto* piece : parts_.uiEADs) piece->hideAnim();
    // Without a time manager the pause is skipped and the closing goes on, so the player is not
    // left on this screen.
    if (timeManager_) co_await timeManager_->addTask(pickUpWaitTime);
    else Engine::Log::error("UI::Gift::GiftScreen: no frame timer; closing without the pause");
    if (advertisementManager_ && Utils::AdvertisementUtils::getIsNeedToShowInterstitialAdvertisement(false)) {
        InterstitialActionID placement = placementOf(type_);
        Engine::Log::info("UI::Gift::GiftScreen: interstitial asked for placement " + std::to_string(static_cast<int>(placement)));
        // The result is ignored: whichever one the callback brings, the screen closes.
        advertisementManager_->showInterstitial(
            placement, Engine::weakCallback(*this, [this](InterstitialActionID, Managers::Advertisement::ShowResult) { close(); }));
        // Leaves the closing to the callback. Going on to the call below as well would close twice
        // and take a second callback off the stack.
        co_return;
    }
    close();
}

// The order matters: the prizes are announced before gifts_ is emptied, and the callback runs
// last, when the screen is already hidden and its state cleared, so it can open the next showing
// without having that undone here.
void GiftScreen::close() {
    object()->setActive(false);
    announceChangedValues();
    gifts_.reset();
    if (closedEvents_.empty()) return;
    // Moved out and removed before it runs, so a callback that pushes another changes neither the
    // function being run nor the entry to remove. An empty function is taken off too, but not
    // called.
    ClosedEvent closedEvent = std::move(closedEvents_.back());
    closedEvents_.pop_back();
    if (closedEvent) closedEvent();
}

// Asks for a refresh of the value behind each prize, so two prizes of one kind ask twice. A letter
// of the daily word has no call of its own here.
void GiftScreen::announceChangedValues() {
    if (!gifts_) return;
    auto* updateData = Managers::UpdateData::Manager::getInstance();
    if (!updateData) return;
    for (const Types::GiftDesc& gift : *gifts_) {
        switch (gift.type) {
        case GiftType::coins: updateData->call(UpdateDataType::coins); break;
        case GiftType::lightHint: updateData->call(UpdateDataType::lightHints); break;
        case GiftType::hammerHint: updateData->call(UpdateDataType::hammerHints); break;
        case GiftType::zipperHint: updateData->call(UpdateDataType::zipperHints); break;
        case GiftType::experience: updateData->call(UpdateDataType::experience); break;
        case GiftType::dailyWordLetter: break;
        }
    }
}

// Looks at the screen's own flag, so an inactive parent does not make this false.
bool GiftScreen::getIsShown() const { return object() && object()->isActiveSelf(); }

// A destroyed object can still be held by a shared pointer elsewhere, so a successful lock is not
// enough and the destroyed flag is tested too. The result is null before the first showing and
// after a pick-up.
Engine::Anim::SkeletonAnimation* GiftScreen::getRays() const {
    auto rays = uiRays_.lock();
    if (!rays || rays->isDestroyed()) return nullptr;
    return rays->getComponent<Engine::Anim::SkeletonAnimation>().get();
}

} // namespace Korvalin::Lumetria::Game::UI::Gift
