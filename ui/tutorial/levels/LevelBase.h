#pragma once

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// One run of a scripted tutorial of the game scene. Each hook is empty here; a tutorial
// overrides those it listens to.
class LevelBase {
public:
    virtual ~LevelBase() = default;

    virtual void onWindowShown(UniversalWindow::UniversalWindowLogic& window) { (void)window; }
    virtual void onWindowHidden(UniversalWindow::UniversalWindowLogic& window) { (void)window; }

protected:
    LevelBase() = default;
    LevelBase(const LevelBase&) = default;
    LevelBase& operator=(const LevelBase&) = default;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
