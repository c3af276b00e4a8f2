#pragma once

#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// A lesson on one control: init hides the controls not taught yet and tests and sets the
// flag; after the scene shows, the taught control is lifted, the scene darkens, the window
// tells the text and a frame goes round the control; using it ends the lesson. Closing the window
// and the end light the scene again and put the control back.
class ControlLevel : public LevelBase {
public:
    struct Lesson {
        // Hidden for the scene on every play of the level.
        std::vector<const char*> hiddenIDs;
        // Hidden unless the dictionary lesson was passed.
        std::vector<const char*> hiddenUnlessDictionaryIDs;
        const char* taughtID = "";
        const char* textID = "";
        // Every lesson raises it to the strip over the top bar: lower, it covers the grid's top row.
        bool isRaised = true;
    };

    bool init() override;
    void onSceneShown() override;
    void onElementInteracted(Element& element) override;
    void onTutorialWindowClosed() override;
    void onTutorialEnded() override;

    const Lesson& getLesson() const { return lesson_; }

protected:
    explicit ControlLevel(Lesson lesson) : lesson_(std::move(lesson)) {}

    // True when the lesson was passed (it ends at once); otherwise marks it passed.
    virtual bool checkAndSetFlag() = 0;

private:
    Engine::Async<void> showLesson();
    void putBack();

    Lesson lesson_;
    Element* uiTaughtElement_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
