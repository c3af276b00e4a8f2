#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::UniversalLabel {

// A window block of one text of fixed height: a set text, an interface text that follows the
// language, or what its owner sets.
class UniversalLabel final : public UniversalWindow::UniversalWindowBlock {
public:
    struct Parts {
        Engine::UI::Text* uiText = nullptr;
        bool isSetText = false;
        std::string textForSet;
        bool isLocalization = false;
        std::string localizationID;
    };

    UniversalLabel(Parts parts, const UniversalWindowBlock::Settings& settings) : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void initShow() override;
    // The text's largest font size fills the block's height with one line, or is the limit set.
    void setText(const std::string& text);
    // A sentence keeps to a size of the type scale rather than growing with its block.
    void setFontSizeLimit(float size) { fontSizeLimit_ = size; }
    void showText();
    void hideText();

private:
    Parts parts_;
    float fontSizeLimit_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalLabel
