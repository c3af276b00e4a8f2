#pragma once

#include "ui/autocalc/AutoCalcChild.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::AutoCalc {

// Sets a text's font size from the height of the text's own rectangle.
class AutoCalcChildText final : public AutoCalcChild {
public:
    void calc() override;

    Engine::UI::Text* uiText = nullptr;
    float heightFillPercent = 1.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::AutoCalc
