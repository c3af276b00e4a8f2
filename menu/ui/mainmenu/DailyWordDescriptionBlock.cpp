#include "menu/ui/mainmenu/DailyWordDescriptionBlock.h"

#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "meta/dailyword/Manager.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void DailyWordDescriptionBlock::postInit() {
    UniversalWindowBlock::postInit();
    // A sentence: set at the captions' size, shrunk to its block no further than their minimum.
    if (uiTextDescription_) {
        uiTextDescription_->setFontSizeMax(Style::captionTextSize);
        uiTextDescription_->setFontSizeMin(Style::minCaptionTextSize);
    }
}

void DailyWordDescriptionBlock::setDescription(const Common::LetterString& word) {
    if (!uiTextDescription_) return;
    auto description = dailyWordManager_ ? dailyWordManager_->getDescription(word) : std::nullopt;
    uiTextDescription_->setText(description ? *description : std::string());
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
