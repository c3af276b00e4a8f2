#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

class ScaleButton;

// The rating's choice of scale: world on the left, region on the right (chosen at first). A
// tap reports the choice, also when it was the one already made.
class ScaleBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    using ScaleChanged = std::function<void(bool isRightButton)>;

    static constexpr float buttonTextMaxHeightPercent = 37.35f;

    ScaleBlock(ScaleButton* uiLeftButton, ScaleButton* uiRightButton, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), uiLeftButton_(uiLeftButton), uiRightButton_(uiRightButton) {}

    void postInit() override;
    void setScaleChanged(ScaleChanged scaleChanged) { scaleChanged_ = std::move(scaleChanged); }
    bool getIsRightActive() const { return isRightActive_; }
    ScaleButton* getLeftButton() const { return uiLeftButton_; }
    ScaleButton* getRightButton() const { return uiRightButton_; }

private:
    void onButtonClicked(bool isRight);
    void updateLook();

    ScaleButton* uiLeftButton_;
    ScaleButton* uiRightButton_;
    bool isRightActive_ = true;
    ScaleChanged scaleChanged_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
