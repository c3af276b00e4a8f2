#pragma once

#include "engine/core/Async.h"
#include "menu/ui/tutorial2/tutorials/TutorialBase.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// A menu lesson on one button: the button is lifted above where the dark will be at once;
// half a second after the menu shows, the menu darkens, the window tells the lesson and a
// frame goes round the button. Using the button, or closing the window, ends it; the end
// lights the menu again, puts the button back and saves the lesson as passed.
class ButtonTutorial : public TutorialBase {
public:
    struct Plan {
        const char* elementID = "";
        const char* textID = "";
        // Where the window's middle stands, as a share of the layout's height from its bottom.
        float windowHeightShare = 0.25f;
        // The model's passed flag and its name in the save files and on the server.
        void (Managers::InternalData::Manager::*setPassed)(bool) = nullptr;
        const char* flagName = "";
    };

    bool init() override;
    void onSceneShown() override;
    void onElementInteracted(Element& element) override;
    void onWindowClosed() override;
    void onSceneEnd() override {}
    void onTutorialEnded() override;

    const Plan& getPlan() const { return plan_; }
    Element* getTaughtElement() const { return uiElement_; }
    // The anchored y the lesson asks of the window for a layout of that height.
    static float getWindowY(float share, float height) { return -height * 0.5f + height * share; }

protected:
    explicit ButtonTutorial(Plan plan) : plan_(plan) {}

    void hideWindow();

private:
    Engine::Async<void> showLesson();
    // The y nearest to preferredY where the window hides neither the button's frame nor any
    // other control on the screen.
    float placeWindow(float preferredY) const;
    Engine::Async<void> savePassed();

    Plan plan_;
    Element* uiElement_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
