/*
 * Turns a progress share into a bar fill and up to three lit stars, and passes init, show and hide
 * on to the stars so that they come and go with the bar. A null star or image is skipped.
 */
#include "puzzle/ui/game/starsbar/StarsProgressBar.h"

#include "engine/ui/Image.h"
#include "puzzle/ui/game/starsbar/StarsProgressBarStar.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Game {

int StarsProgressBar::calcStarsCount(float progress) {
    float p = std::min(progress, 1.0f);
    if (p >= 1.0f) return 3;
    if (p >= 0.75f) return 2;
    if (p >= 0.5f) return 1;
    return 0;
}

void StarsProgressBar::init() {
    EmergenceAndDisappearance::init();
    for (auto* star : uiStars_) {
        if (star) star->init();
    }
}

void StarsProgressBar::showAnim() {
    EmergenceAndDisappearance::showAnim();
    for (auto* star : uiStars_) {
        if (star) star->showAnim();
    }
}

void StarsProgressBar::hideAnim() {
    EmergenceAndDisappearance::hideAnim();
    for (auto* star : uiStars_) {
        if (star) star->hideAnim();
    }
}

void StarsProgressBar::setProgress(float progress) {
    float p = std::min(progress, 1.0f);
    progress_ = p;
    starsCount_ = calcStarsCount(p);
    // These thresholds repeat those of calcStarsCount and have to change with them: at 0.8 the
    // first two stars light and the count is 2.
    const std::array<bool, 3> lit{p >= 0.5f, p >= 0.75f, p >= 1.0f};
    for (std::size_t i = 0; i < uiStars_.size(); ++i) {
        if (uiStars_[i]) uiStars_[i]->setState(lit[i]);
    }
    // Only the fill is floored at 0; progress_ keeps a negative value.
    if (uiImageActive_) uiImageActive_->setFillAmount(std::max(p, 0.0f));
}

float StarsProgressBar::getFillAmount() const { return uiImageActive_ ? uiImageActive_->getFillAmount() : progress_; }

} // namespace Korvalin::Lumetria::Game::UI::Game
