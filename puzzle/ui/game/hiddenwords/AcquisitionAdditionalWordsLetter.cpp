/*
 * Writes the prize line into its label, setting the size limit before the text; without a label it
 * does nothing.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsLetter.h"

#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void AcquisitionAdditionalWordsLetter::setText(const std::string& text) {
    if (!uiText_) return;
    uiText_->setFontSizeMax(blockHeight_);
    uiText_->setText(text);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
