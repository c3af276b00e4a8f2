#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "menu/types/battlepass/Content.h"
#include "ui/anim/Panel.h"

#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::BattlePass {

class LineButton;

// The battle-pass list under the header: the two column titles, then one row per step, the free
// reward left of the star line and the pass holders' rewards right of it, with a separator
// under the titles and under every row.
class ContentPanel final : public Anim::Panel {
public:
    static constexpr float headerMargin = 48.0f;
    static constexpr float rowMargin = 96.0f;

    struct Parts {
        Engine::UI::RectTransform* uiTopUnderline = nullptr;
        Engine::UI::RectTransform* uiStarLine = nullptr;
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::RectTransform* uiContentContainer = nullptr;
        Engine::UI::RectTransform* uiSeparatorContainer = nullptr;
        Engine::UI::RectTransform* uiButtonContainer = nullptr;
        Engine::UI::RectTransform* uiFreeTitle = nullptr;
        Engine::UI::RectTransform* uiBattlePassTitle = nullptr;
        Engine::Template uiSeparatorTemplate;
        Engine::Template uiLineButtonTemplate;
        // The height a free reward is made with.
        float freeRewardTemplateHeight = 0.0f;
    };

    ContentPanel(Parts parts, Settings settings) : Panel(std::move(settings)), parts_(std::move(parts)) {}

    // Takes the screen's size at once, so no row is ever laid out against a size of zero.
    void onCreate() override;
    void onStart() override;
    void setupHeader();
    // One row per step; starsCount shows nothing yet.
    void setContent(const Types::BattlePass::Content& content, int starsCount);

    float getFilledHeight() const { return height_; }
    Engine::Vector2Int getScreenSize() const { return screenSize_; }
    const std::vector<LineButton*>& getLineButtons() const { return lineButtons_; }
    const std::vector<std::shared_ptr<Engine::Object>>& getSeparators() const { return separators_; }
    const Parts& getParts() const { return parts_; }

private:
    void takeScreenSize();
    void addSeparator();
    LineButton* addLineButton(Engine::Vector2 position, Engine::Vector2 size, const char* name);
    void setContainerHeight();

    Parts parts_;
    Engine::Vector2Int screenSize_{0, 0};
    float height_ = 0.0f;
    std::vector<LineButton*> lineButtons_;
    std::vector<std::shared_ptr<Engine::Object>> separators_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
