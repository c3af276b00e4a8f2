/*
 * Places a caption and a timer line and shows the seconds it is handed; it counts nothing down
 * itself, so its owner calls setTimer for each new value.
 */
#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

// The rating's countdown to the next week under its caption.
class TimerBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr float textHeightPercent = 33.33f;
    // The gap between the two lines. With two texts of 33.33 it takes 93.33 percent of the block's
    // height, which leaves 6.67 free.
    static constexpr float textIndentPercent = 26.67f;

    TimerBlock(Engine::UI::Text* uiTextDescription, Engine::UI::Text* uiTextTimer, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), uiTextDescription_(uiTextDescription), uiTextTimer_(uiTextTimer) {}

    void initShow() override;
    // "01:02:05" for 3725 seconds.
    void setTimer(int seconds);
    Engine::UI::Text* getTextDescription() const { return uiTextDescription_; }
    Engine::UI::Text* getTextTimer() const { return uiTextTimer_; }

private:
    Engine::UI::Text* uiTextDescription_;
    Engine::UI::Text* uiTextTimer_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
