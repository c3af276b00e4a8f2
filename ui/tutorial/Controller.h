#pragma once

#include "engine/core/Component.h"
#include "ui/tutorial/levels/LevelBase.h"

#include <memory>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// The game scene's tutorial controller: it holds the level's main tutorial and the tutorials
// that run beside it, and passes scene events on to them, the main one first. A universal
// window that holds it tells it when its show and its hide have ended.
class Controller final : public Engine::Component {
public:
    void setMainTutorialLevel(std::unique_ptr<Levels::LevelBase> level) { mainTutorialLevel_ = std::move(level); }
    void addAdditionalTutorialLevel(std::unique_ptr<Levels::LevelBase> level);
    Levels::LevelBase* getMainTutorialLevel() const { return mainTutorialLevel_.get(); }
    bool getIsTutorialAvailable() const { return mainTutorialLevel_ != nullptr || !additionalTutorialLevels_.empty(); }

    void onWindowShown(UniversalWindow::UniversalWindowLogic& window);
    void onWindowHidden(UniversalWindow::UniversalWindowLogic& window);

private:
    std::unique_ptr<Levels::LevelBase> mainTutorialLevel_;
    // An ended tutorial leaves an empty slot: the list never shrinks.
    std::vector<std::unique_ptr<Levels::LevelBase>> additionalTutorialLevels_;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
