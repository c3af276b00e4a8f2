#pragma once

#include "ui/universalwindow/UniversalWindowLogic.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Korvalin::Lumetria::Game::UI::UniversalTable {
class UniversalTable;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

class PeriodBlock;
class ScaleBlock;
class TimerBlock;

// The players' rating by scale (world or region) and period (this week or all time), with the
// time to the next week. There is no rating service: each show and each choice fills the table
// anew with numbered players and the player somewhere among them.
class RatingWindow final : public UniversalWindow::UniversalWindowLogic {
public:
    // The interface texts of the names the rating shows: the others' ("Player" and their
    // place) and the player's own ("You").
    static constexpr const char* playerNameID = "mainMenu.rating.player";
    static constexpr const char* currentPlayerNameID = "tournament.you";

    struct Parts {
        ScaleBlock* uiScaleBlock = nullptr;
        UniversalTable::UniversalTable* uiTable = nullptr;
        PeriodBlock* uiPeriodBlock = nullptr;
        TimerBlock* uiTimerBlock = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteCounterExperience;
    };

    RatingWindow(std::string windowID, Parts parts) : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(std::move(parts)) {}

    void setTimer(int seconds);
    // Clears the table, keeping its rows, and fills it for the choices made.
    void refill();
    bool getIsRightScaleButton() const { return isRightScaleButton_; }
    bool getIsRightPeriodButton() const { return isRightPeriodButton_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onLogicInit() override;
    void onLogicShowStarted() override;
    void onLogicShowEnded() override;
    void onLogicHideEnded() override;

private:
    void onScaleChanged(bool isRightButton);
    std::string getText(const char* id) const;
    void onPeriodChanged(bool isRightButton);

    Parts parts_;
    bool isRightScaleButton_ = true;
    bool isRightPeriodButton_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
