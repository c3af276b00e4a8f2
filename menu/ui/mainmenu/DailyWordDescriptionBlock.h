#pragma once

#include "common/LetterString.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The meaning of the daily word, from the daily-word list; empty for a word the list lacks.
class DailyWordDescriptionBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    DailyWordDescriptionBlock(Engine::UI::Text* uiTextDescription, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), uiTextDescription_(uiTextDescription) {}

    void postInit() override;
    void setDescription(const Common::LetterString& word);
    Engine::UI::Text* getText() const { return uiTextDescription_; }

private:
    Engine::UI::Text* uiTextDescription_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
