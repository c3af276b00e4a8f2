#pragma once

#include "puzzle/ui/tutorial/levels/LevelBase.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the dictionary window's crossword-meanings button, at the first opening of
// that window on any level. Its button lifts and is framed only after the pause and only
// while the window is still open; closing the lesson's window ends it, and so does the
// dictionary window's hide.
class LevelDictionaryHint final : public LevelBase {
public:
    static constexpr const char* dictionaryWindowID = "wordDescriptionDictionary";
    static constexpr const char* buttonID = "crosswordWordDescsHintButton";

    bool init() override;
    void onElementInteracted(Element& element) override;
    void onWindowShown(UniversalWindow::UniversalWindowLogic& window) override;
    void onWindowHidden(UniversalWindow::UniversalWindowLogic& window) override;
    void onTutorialWindowClosed() override;
    void onTutorialEnded() override;
    const char* getName() const override { return "LevelDictionaryHint"; }

    bool getIsDictionaryWindowShown() const { return isDictionaryWindowShown_; }

private:
    Engine::Async<void> showLesson();

    Element* uiCrosswordWordDescsHintButtonElement_ = nullptr;
    bool isDictionaryWindowShown_ = false;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
