#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

// An empty gap in a window's content column, its height in percent of the pseudo height.
class UniversalWindowIndent final : public Engine::Component {
public:
    static constexpr float defaultHeightPercent = 5.0f;

    explicit UniversalWindowIndent(float heightPercent = defaultHeightPercent) : heightPercent_(heightPercent) {}

    void onCreate() override;
    void calcHeight(float pseudoWindowHeight);
    float getHeightPercent() const { return heightPercent_; }

private:
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    float heightPercent_;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
