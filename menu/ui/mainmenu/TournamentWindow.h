#pragma once

#include "data/types/GiftDesc.h"
#include "engine/core/Async.h"
#include "meta/tournaments/ITournamentWindow.h"
#include "meta/tournaments/TournamentPlayer.h"
#include "meta/tournaments/TournamentType.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class RectTransform;
}
namespace Korvalin::Lumetria::Game::Interfaces::MainMenu {
class ITournamentWindowEvent;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::UniversalLabel {
class UniversalLabel;
}
namespace Korvalin::Lumetria::Game::UI::UniversalTable {
class UniversalTable;
}
namespace Korvalin::Lumetria::Game::UI::UniversalTimer {
class UniversalTimer;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class TournamentChest;

// The standings of the player's tournament: what it counts, the time left and the table of all
// its players, scrolled to the player. For an ended tournament won in places 1 to 10 the chest
// of the player's row flies out, the gift screen shows the place's prizes, and at its close
// the owner marks the result seen, then they are added and saved in one go. The table
// keeps its rows from one showing to the next.
class TournamentWindow final : public UniversalWindow::UniversalWindowLogic, public Managers::Tournaments::ITournamentWindow {
public:
    static constexpr int lastPrizePlace = 10;
    // The player and the 49 opponents.
    static constexpr int rowPoolSize = 50;

    struct Parts {
        UniversalLabel::UniversalLabel* uiDesc = nullptr;
        UniversalTimer::UniversalTimer* uiTimer = nullptr;
        UniversalTable::UniversalTable* uiTable = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteTitleIconStars;
        std::shared_ptr<const Engine::Sprite> spriteTitleIconCrosswordWordLetters;
        std::shared_ptr<const Engine::Sprite> spriteTitleIconAdditionalWords;
        std::shared_ptr<const Engine::Sprite> spriteCounterStars;
        std::shared_ptr<const Engine::Sprite> spriteCounterCrosswordWordLetters;
        std::shared_ptr<const Engine::Sprite> spriteCounterAdditionalWords;
        Gift::GiftScreen* uiGiftScreen = nullptr;
        // Over the window, so the chest's flight is not clipped by the table.
        Engine::UI::RectTransform* uiRectTransformChestParent = nullptr;
    };

    TournamentWindow(std::string windowID, Parts parts) : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(std::move(parts)) {}

    // The prizes of a place in the order experience, coins, hint; none past place 10.
    static std::vector<Types::GiftDesc> getPrizes(int place);

    void setCallback(Interfaces::MainMenu::ITournamentWindowEvent* callback) { callback_ = callback; }
    void setData(Managers::Tournaments::TournamentType tournamentType, bool isEnded,
                 const std::vector<Types::MainMenu::TournamentPlayer>& players) override;
    void setTime(int seconds);
    // A prize is due while locked; the table does not scroll.
    void setIsLockScroll(bool isLock);

    void onUpdate(float deltaTime) override;

    bool getIsEnded() const { return isEnded_; }
    bool getIsNeedGift() const { return isNeedGift_; }
    bool getIsWaitingGift() const { return isWaitingGift_; }
    int getPlayerPlace() const { return playerPlace_; }
    const std::vector<Types::GiftDesc>& getGiftDescs() const { return giftDescs_; }
    const std::vector<Types::MainMenu::TournamentPlayer>& getPlayers() const { return players_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onLogicShowStarted() override;
    void onLogicShowEnded() override;
    void onLogicHideEnded() override;

private:
    void onGift();
    Engine::Async<void> grantAsync();
    std::string getText(const char* id) const;

    Parts parts_;
    Interfaces::MainMenu::ITournamentWindowEvent* callback_ = nullptr;
    bool isEnded_ = false;
    std::vector<Types::MainMenu::TournamentPlayer> players_;
    bool isNeedGift_ = false;
    bool isWaitingGift_ = false;
    TournamentChest* uiChest_ = nullptr;
    int playerPlace_ = 0;
    std::vector<Types::GiftDesc> giftDescs_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
