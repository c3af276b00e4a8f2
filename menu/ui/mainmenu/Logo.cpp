/*
 * Plays the looping clip named by the upper-cased language ID plus "Idle", so "en" gives "ENIdle";
 * without a skeleton or a created data manager nothing plays.
 */
#include "menu/ui/mainmenu/Logo.h"

#include "data/internaldata/Manager.h"
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void Logo::onStart() {
    if (!uiSkeleton_ || !Managers::InternalData::Manager::getIsCreated()) return;
    std::string clip = Managers::InternalData::Manager::getInstance()->getLanguageID();
    // toupper is undefined for negative values, hence the unsigned char.
    std::transform(clip.begin(), clip.end(), clip.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    uiSkeleton_->initialize();
    uiSkeleton_->setAnimation(0, clip + "Idle", true);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
