/*
 * Declares the component for one amount column; it keeps pointers to a layout group, a text and an
 * icon, and init sizes and fills them.
 */
#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// One amount of a ribbon: an icon and "+N".
class ScreenReplicaParam : public Engine::Component {
public:
    static constexpr float spacingPercent = 0.0f;

    // Any pointer may stay null; init then skips that widget.
    ScreenReplicaParam(Engine::UI::HorizontalLayoutGroup* uiHorizontalLayoutGroup = nullptr, Engine::UI::Text* uiText = nullptr,
                       Engine::UI::Image* uiImage = nullptr)
        : uiHorizontalLayoutGroup_(uiHorizontalLayoutGroup), uiText_(uiText), uiImage_(uiImage) {}

    // Can run again for each replica, as it overwrites the earlier sizes and text.
    void init(float columnWidth, float rowHeight, int count);
    Engine::UI::Text* getUIText() const { return uiText_; }

private:
    Engine::UI::HorizontalLayoutGroup* uiHorizontalLayoutGroup_;
    Engine::UI::Text* uiText_;
    Engine::UI::Image* uiImage_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
