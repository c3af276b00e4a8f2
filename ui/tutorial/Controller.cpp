/*
 * Owns the tutorials handed to it and forwards window events to the main one, then to the
 * additional ones in the order they were added. Either kind may be absent.
 */
#include "ui/tutorial/Controller.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

void Controller::addAdditionalTutorialLevel(std::unique_ptr<Levels::LevelBase> level) {
    additionalTutorialLevels_.push_back(std::move(level));
}

void Controller::onWindowShown(UniversalWindow::UniversalWindowLogic& window) {
    if (mainTutorialLevel_) mainTutorialLevel_->onWindowShown(window);
    // By index: a tutorial may add another while it is told.
    for (std::size_t i = 0; i < additionalTutorialLevels_.size(); ++i) {
        // The size is read again on each pass, so a tutorial added during the loop gets this event
        // too.
        if (additionalTutorialLevels_[i]) additionalTutorialLevels_[i]->onWindowShown(window);
    }
}

void Controller::onWindowHidden(UniversalWindow::UniversalWindowLogic& window) {
    if (mainTutorialLevel_) mainTutorialLevel_->onWindowHidden(window);
    for (std::size_t i = 0; i < additionalTutorialLevels_.size(); ++i) {
        if (additionalTutorialLevels_[i]) additionalTutorialLevels_[i]->onWindowHidden(window);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
