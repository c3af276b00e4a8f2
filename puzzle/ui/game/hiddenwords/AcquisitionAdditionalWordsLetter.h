#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// The offer's prize line: the daily-word letter that comes with the revealed words.
class AcquisitionAdditionalWordsLetter final : public UniversalWindow::UniversalWindowBlock {
public:
    AcquisitionAdditionalWordsLetter(Engine::UI::Text* uiText, const Settings& settings)
        : UniversalWindowBlock(settings), uiText_(uiText) {}

    // The text at most as large as the block is high.
    void setText(const std::string& text);
    Engine::UI::Text* getText() const { return uiText_; }

private:
    Engine::UI::Text* uiText_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
