#pragma once

#include "data/types/GiftDesc.h"
#include "data/types/GiftSprite.h"
#include "engine/core/Async.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Object;
class Sprite;
} // namespace Engine
namespace Engine::Anim {
class SkeletonAnimation;
class SkeletonData;
class TrackEntry;
} // namespace Engine::Anim
namespace Engine::UI {
class AspectRatioFitter;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Managers::Advertisement {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Time {
class Manager;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}
namespace Korvalin::Lumetria::Game::UI::ShareBlock {
class ShareController;
}

namespace Korvalin::Lumetria::Game::UI::Gift {

// The full-screen presentation of one to three prizes over a burst of rays: the player picks
// them up, an interstitial may follow, and the opener's callback runs. It grants nothing; the
// caller has already added the prizes to the player model.
class GiftScreen final : public Engine::Component {
public:
    enum class Type : std::uint8_t { additionalWords = 0, chest = 1, dailyWordLetter = 2, background = 3, tournament = 4 };
    using ClosedEvent = std::function<void()>;

    static constexpr float pickUpWaitTime = 0.25f;

    struct Slot {
        Engine::UI::Image* uiImagePrize = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitterImagePrize = nullptr;
        Engine::UI::Text* uiTextCount = nullptr;
    };
    // What the scene object sets. Slots in order: 1 of 1, 1 and 2 of 2, 1 to 3 of 3.
    struct Parts {
        std::vector<Anim::EmergenceAndDisappearance*> uiEADs;
        std::shared_ptr<const Engine::Anim::SkeletonData> uiRaysTemplate;
        Engine::UI::RectTransform* uiRaysContainer = nullptr;
        std::array<Slot, 6> slots{};
        Engine::UI::Text* uiTextMessage = nullptr;
        ShareBlock::ShareController* uiShareController = nullptr;
        UniversalButton* uiButtonPickUp = nullptr;
        std::vector<Types::GiftSprite> giftSprites;
    };

    explicit GiftScreen(Parts parts) : parts_(std::move(parts)) {}

    // The scene object under parent, closed: the pieces, the rays' place, the six slots, the
    // message, the share block, the pick-up button, and the pictures of the gift kinds.
    static std::shared_ptr<GiftScreen> create(const std::shared_ptr<Engine::Object>& parent,
                                              std::vector<Types::GiftSprite> giftSprites = shippedGiftSprites());
    // The shipped picture of each kind of prize.
    static std::vector<Types::GiftSprite> shippedGiftSprites();

    // Once per scene. A kind listed twice throws std::invalid_argument.
    void init();
    void pushClosedEvent(ClosedEvent closedEvent);
    std::size_t getClosedEventsCount() const { return closedEvents_.size(); }

    // One to three prizes, sorted by kind; another count throws std::invalid_argument
    // "Invalid gifts count ({0})!", a kind without a picture std::out_of_range naming it,
    // and nothing is shown either way.
    void show(Type type, std::vector<Types::GiftDesc> gifts);
    void show(Type type, Types::GiftDesc desc);
    void show(Type type, Types::GiftDesc desc1, Types::GiftDesc desc2);
    void show(Type type, Types::GiftDesc desc1, Types::GiftDesc desc2, Types::GiftDesc desc3);

    bool getIsShown() const;
    Type getType() const { return type_; }
    const std::optional<std::vector<Types::GiftDesc>>& getGifts() const { return gifts_; }
    Engine::Anim::SkeletonAnimation* getRays() const;
    const Slot& getSlot(std::size_t index) const { return parts_.slots.at(index); }

private:
    void showLayout(Type type, const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites);
    void updateFormat();
    void onRaysCompleted(const Engine::Anim::TrackEntry& entry);
    void onButtonPickUpClicked();
    Engine::Flow pickUp();
    void close();
    void announceChangedValues();

    Parts parts_;
    std::map<Enums::GiftType, std::shared_ptr<const Engine::Sprite>> preparedGiftSprites_;
    Managers::Advertisement::Manager* advertisementManager_ = nullptr;
    Managers::Time::Manager* timeManager_ = nullptr;
    std::vector<ClosedEvent> closedEvents_;
    std::weak_ptr<Engine::Object> uiRays_;
    Type type_ = Type::additionalWords;
    std::optional<std::vector<Types::GiftDesc>> gifts_;
    // One pick-up per showing: a second tap would take another opener's callback.
    bool isPickUpTaken_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Gift
