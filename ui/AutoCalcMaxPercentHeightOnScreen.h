#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {

// Keeps a rectangle from taking more than a share of the screen height: at start it shrinks
// it (proportions kept) when it is taller, or always fits it when asked; a text in it gets
// the matching largest font size.
class AutoCalcMaxPercentHeightOnScreen final : public Engine::Component {
public:
    struct Settings {
        std::string uiID;
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        Engine::UI::Text* uiText = nullptr;
        float maxHeightPercent = 1.0f;
        float heightFillPercent = 1.0f;
        bool isAlwaysCalc = false;
    };

    explicit AutoCalcMaxPercentHeightOnScreen(Settings settings) : settings_(std::move(settings)) {}

    void onStart() override { calc(); }

private:
    void calc();

    Settings settings_;
};

} // namespace Korvalin::Lumetria::Game::UI
