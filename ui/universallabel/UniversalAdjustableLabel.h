#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::UniversalLabel {

// A window block of text that grows to its text, never below its own height percent, and
// grows the window by as much.
class UniversalAdjustableLabel final : public UniversalWindow::UniversalWindowBlock {
public:
    struct Parts {
        bool isFontSizeFromBlock = true;
        // Percent of the block's (or the pseudo) height.
        float fontSize = 100.0f;
        Engine::UI::Text* uiText = nullptr;
        bool isSetText = false;
        std::string textForSet;
        bool isLocalization = false;
        std::string localizationID;
    };

    UniversalAdjustableLabel(Parts parts, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void initShow() override;
    // Sets the text, then the height: the text wrapped in the block's width, at least the minimum.
    void setText(const std::string& text);
    void setLineHeight(float value);
    void setParagraphHeight(float value);
    float getMinHeight() const { return heightPercent_ / 100.0f * pseudoWindowHeight_; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalLabel
