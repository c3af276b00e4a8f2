#pragma once

#include "engine/core/Signal.h"
#include "ui/PrizeChest.h"

#include <functional>
#include <optional>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The star chest at the end of the menu's bar: it lights up as stars come in and reports it,
// and for its prize opens, jumps to the middle of the screen, reports its gift and comes back.
class Chest final : public PrizeChest {
public:
    using UpdateEvent = std::function<void()>;

    static constexpr const char* skeletonPath = "Skeletons/StarChest";
    // Its width as a part of the screen's width.
    static constexpr float screenWidthPart = 0.14f;

    explicit Chest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : PrizeChest(uiSkeleton, std::move(settings)) {}

    // Sized from the screen in reference units and the skeleton's own size.
    void init();
    // The update goes to handler while owner's object lives; a later call replaces the handler.
    void setUpdateEvent(const Engine::Component& owner, UpdateEvent handler);
    void doAnimUpdateProgress();

protected:
    void onPrizeJumpEnded() override;

private:
    Engine::Signal<> updateEvent_{"the star chest's update handler"};
    std::optional<Engine::Signal<>::Token> updateToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
