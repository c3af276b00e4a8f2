#pragma once

#include "common/LetterString.h"
#include "engine/core/Object.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

#include <set>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class DailyWordLetter;

// The row of the daily word's cells: five cells and their four gaps fill the block, a longer
// word shrinks the whole row to fit; letters opened since the last look wait as opened
// overlays over their closed cells until they are revealed.
class DailyWordLettersBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr float gapPart = 0.0125f;
    static constexpr int cellsPerWidth = 5;

    DailyWordLettersBlock(Engine::Template uiLetterTemplate, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), uiLetterTemplate_(std::move(uiLetterTemplate)) {}

    void preInit() override;

    // Destroys every cell and overlay under the block.
    void removeLettersAndClearLetterLists();
    // Forgets the cells; they stay under the block as they are.
    void clearLetterLists();
    void createLetters(const Common::LetterString& word, const std::set<int>& openedLetters, const std::set<int>& justOpenedLetters);
    void initLetters();
    void showLetters();
    void showJustOpenedLetters();
    void hideLetters();
    void onTimeIsOver() { hideLetters(); }

    const std::vector<DailyWordLetter*>& getUILetters() const { return uiLetters_; }
    const std::vector<DailyWordLetter*>& getUIJustOpenedLetters() const { return uiJustOpenedLetters_; }
    float getCellWidth() const;
    float getGap() const { return gapPart * blockWidth_; }

private:
    DailyWordLetter* makeCell(float width, float x);

    Engine::Template uiLetterTemplate_;
    std::vector<DailyWordLetter*> uiLetters_;
    std::vector<DailyWordLetter*> uiJustOpenedLetters_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
