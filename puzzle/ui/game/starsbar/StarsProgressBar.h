#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <array>

namespace Engine::UI {
class Image;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class StarsProgressBarStar;

// The level's three-star bar: half the experience lights one star, three quarters two, all of
// it three.
class StarsProgressBar : public Anim::EmergenceAndDisappearance {
public:
    StarsProgressBar(Engine::UI::Image* uiImageActive = nullptr, std::array<StarsProgressBarStar*, 3> uiStars = {},
                     Effect effect = {}, Settings settings = {})
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiImageActive_(uiImageActive), uiStars_(uiStars) {}

    // The stars a progress earns (above 1 counts as 1).
    static int calcStarsCount(float progress);

    void init() override;
    using EmergenceAndDisappearance::hideAnim;
    using EmergenceAndDisappearance::showAnim;
    void showAnim() override;
    void hideAnim() override;
    // Level experience over the experience of a full bar.
    void setProgress(float progress);
    int getStarsCount() const { return starsCount_; }
    float getFillAmount() const;

private:
    Engine::UI::Image* uiImageActive_;
    std::array<StarsProgressBarStar*, 3> uiStars_;
    int starsCount_ = 0;
    float progress_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
