#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EndDragHandler.h"
#include "ui/PrizeChest.h"

#include <string>
#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::Managers::Backgrounds {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class Pack;

// The scrolling list of the background packs: one panel per pack of the catalogue in its
// order, a coming-soon panel once every pack is done, opened centred on where the player is.
// It reads the catalogue and the player's highest level and saves nothing.
class Container final : public Engine::Component, public Engine::UI::EndDragHandler {
public:
    static constexpr float spacingTopPercent = 10.42f;
    static constexpr float spacingBottomPercent = 10.42f;
    static constexpr float spacingBetweenPackPercent = 3.13f;

    // What the scene object sets.
    struct Parts {
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::RectTransform* uiRectTransformContent = nullptr;
        Engine::Template uiPackTemplate;
        // The template's object name, given to every panel.
        std::string packName = "Pack";
    };

    explicit Container(Parts parts) : parts_(std::move(parts)) {}

    // Takes the catalogue and builds the list.
    void init();
    // Destroys an earlier build's panels and builds the list anew.
    void create();
    void showAnim();
    void hideAnim();
    // Switches scrolling off and on.
    void lockInput();
    void unlockInput();
    // The gift chest of the panel at the catalogue's current pack; the callback once it has
    // flown. Without such a panel or chest the callback runs at once.
    void doGift(const Engine::Component& owner, PrizeChest::GiftEvent callback);
    // Logs where a drag left the list.
    void onEndDrag(const Engine::UI::PointerEvent& event) override;

    const std::vector<Pack*>& getPacks() const { return uiPacks_; }
    // The panel the list opened centred on; none without panels.
    Pack* getCentredPack() const { return centredPack_; }
    Engine::UI::ScrollRect* getScrollRect() const { return parts_.uiScrollRect; }
    Engine::UI::RectTransform* getContent() const { return parts_.uiRectTransformContent; }

private:
    Pack* makePack();

    Parts parts_;
    Managers::Backgrounds::Manager* backgroundsManager_ = nullptr;
    std::vector<Pack*> uiPacks_;
    std::vector<std::weak_ptr<Engine::Object>> packObjects_;
    Pack* centredPack_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
