#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// One star of the level's bar: its lit or its empty picture.
class StarsProgressBarStar : public Anim::EmergenceAndDisappearance {
public:
    StarsProgressBarStar(Engine::Object* uiOff = nullptr, Engine::Object* uiOn = nullptr, Effect effect = {},
                         Settings settings = {})
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiOff_(uiOff), uiOn_(uiOn) {}

    void onStart() override;
    void setState(bool isOn);
    bool getIsOn() const { return isOn_; }

private:
    void apply();

    Engine::Object* uiOff_;
    Engine::Object* uiOn_;
    bool isOn_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
