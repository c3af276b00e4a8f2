#pragma once

#include "engine/core/Object.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class ContentSizeFitter;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {
class TournamentChest;
}

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

class UniversalTableLoading;
class UniversalTableRow;

// The standings block of a window: a vertical scroll list of rows made fresh for each filling
// or taken from a pool made once, the current player's row highlighted and a pinned copy of it
// shown whenever that row is not visible enough. A filling is clear, beginAdd, add per player
// in place order, endAdd, then focusToBegin or focusToCurrentPlayer.
class UniversalTable final : public UniversalWindow::UniversalWindowBlock {
public:
    struct Parts {
        Engine::UI::VerticalLayoutGroup* uiVerticalLayoutGroup = nullptr;
        Engine::UI::ContentSizeFitter* uiContentSizeFitter = nullptr;
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        // A row's template and the name its copies get.
        Engine::Template uiRowTemplate;
        std::string uiRowTemplateName = "Row";
        Engine::UI::RectTransform* uiRectTransformRowContainer = nullptr;
        UniversalTableRow* uiRowPlayer = nullptr;
        UniversalTableLoading* uiLoading = nullptr;
    };

    UniversalTable(Parts parts, const UniversalWindowBlock::Settings& settings);

    void preInit() override;
    void initShow() override;
    void onUpdate(float deltaTime) override;

    void setData(bool isTournamentEnded, std::shared_ptr<const Engine::Sprite> spriteCounter, int maxPlayersCount, bool isChestAvailable);
    void clear(bool isRequiredDestroy);
    void beginAdd();
    void endAdd();
    // A pooled table takes at most its pool's rows between two clears; more are refused with a logged error.
    void add(bool isCurrentPlayer, int place, const std::string& name, int counterScore);
    void focusToBegin();
    void focusToCurrentPlayer() { isNeedSetPos_ = true; }
    void setIsLockScroll(bool isLock);
    // The chest of the current player's row in the list; none before that row is added.
    MainMenu::TournamentChest* getTournamentChest() const;
    // The pinned-row rule, as every change of the scroll position runs it.
    void checkRowPlayerVisibility();
    // Of the current player's row, the part inside the view (0 to 1).
    float getCurrentPlayerVisibleFraction() const;

    const std::vector<UniversalTableRow*>& getRows() const { return uiRows_; }
    int getTotalPlayers() const { return totalPlayers_; }
    int getCurrentPlayerNumber() const { return currentPlayerNumber_; }
    bool getIsNeedSetPos() const { return isNeedSetPos_; }
    float getRowHeight() const { return rowHeight_; }
    float getSpacing() const { return spacing_; }
    int getMaxPlayersCount() const { return maxPlayersCount_; }
    // The scroll position focusing gives (1 top, 0 bottom).
    float getFocusPosition() const;

private:
    UniversalTableRow* makeRow();
    void fillRow(UniversalTableRow& row, bool isCurrentPlayer, int place, const std::string& name, int counterScore);

    Parts parts_;
    std::shared_ptr<const Engine::Sprite> spriteCounter_;
    std::vector<UniversalTableRow*> uiRows_;
    // The rows' objects, so the rows stay theirs until cleared.
    std::vector<std::shared_ptr<Engine::Object>> rowObjects_;
    float spacing_ = 0.0f;
    int intSpacing_ = 0;
    float rowHeight_ = 0.0f;
    int totalPlayers_ = 0;
    int currentPlayerNumber_ = 0;
    bool isNeedSetPos_ = false;
    bool isTournamentEnded_ = false;
    int maxPlayersCount_ = 0;
    bool isChestAvailable_ = false;
    Engine::UI::RectTransform* uiRectTransformCurrentPlayer_ = nullptr;
    UniversalTableRow* currentPlayerRow_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable
