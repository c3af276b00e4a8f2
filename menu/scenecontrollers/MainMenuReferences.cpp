/*
 * Checks the scene's hand-over to the controller by testing the reference fields one after another
 * and collecting the names of unset ones in declaration order. An empty result means the required
 * references are there.
 */
#include "menu/scenecontrollers/MainMenuReferences.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// Of the 24 fields 22 are tested: the promo list is left out like the music, since none is a valid
// state for it.
std::vector<std::string> MainMenuReferences::getMissing() const {
    std::vector<std::string> missing;
    // A pointer converts to const void* even when its class is only forward-declared, so one check
    // serves every element type.
    auto need = [&](const void* reference, const char* name) {
        if (!reference) missing.emplace_back(name);
    };
    if (uiEADs.empty()) missing.emplace_back("uiEADs");
    need(uiBackgroundController, "uiBackgroundController");
    need(uiButtonSettings, "uiButtonSettings");
    need(uiShopControlPanel, "uiShopControlPanel");
    need(uiButtonBackground, "uiButtonBackground");
    need(uiButtonDailyWord, "uiButtonDailyWord");
    need(uiButtonTournament, "uiButtonTournament");
    need(uiRatingButton, "uiRatingButton");
    need(uiTextExperience, "uiTextExperience");
    need(uiButtonPlay, "uiButtonPlay");
    need(uiChestProgressBar, "uiChestProgressBar");
    need(uiShopScreen, "uiShopScreen");
    need(uiGiftScreen, "uiGiftScreen");
    need(uiSettingsWindow, "uiSettingsWindow");
    need(uiTournamentWindow, "uiTournamentWindow");
    need(uiDailyWordWindowCore, "uiDailyWordWindowCore");
    need(uiDailyWordWindow, "uiDailyWordWindow");
    need(uiRatingWindow, "uiRatingWindow");
    need(uiNotificationController, "uiNotificationController");
    need(uiTutorialController, "uiTutorialController");
    need(uiRectTransformLockScreen, "uiRectTransformLockScreen");
    need(uiNameWindow, "uiNameWindow");
    return missing;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
