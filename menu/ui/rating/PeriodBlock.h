#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

class PeriodButton;

// The rating's period tabs: this week on the left, all time on the right; every show starts
// on this week. A tap on the other tab switches and reports it.
class PeriodBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    using PeriodChanged = std::function<void(bool isRightButton)>;

    static constexpr float buttonTextMaxHeightPercent = 37.35f;

    PeriodBlock(PeriodButton* uiLeftTab, PeriodButton* uiRightTab, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), uiLeftTab_(uiLeftTab), uiRightTab_(uiRightTab) {}

    void initShow() override;
    void setPeriodChanged(PeriodChanged periodChanged) { periodChanged_ = std::move(periodChanged); }
    PeriodButton* getLeftTab() const { return uiLeftTab_; }
    PeriodButton* getRightTab() const { return uiRightTab_; }

private:
    void onTabClicked(bool isRight);

    PeriodButton* uiLeftTab_;
    PeriodButton* uiRightTab_;
    PeriodChanged periodChanged_;
    bool isWired_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
