/*
 * Shows one text whose font size range is derived from the block's height. initShow and the
 * language callback both go through setText, which sets the range anew with each text, so a
 * changed size limit takes effect at the next setText.
 */
#include "ui/universallabel/UniversalLabel.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::UniversalLabel {

void UniversalLabel::initShow() {
    bool isLocalized = parts_.isLocalization && localizationManager_;
    if (parts_.isLocalization && !localizationManager_) {
        Engine::Log::error("UI::UniversalLabel::UniversalLabel: no interface texts for \"" + parts_.localizationID + "\"");
    }
    // One more callback per show; the scene switch empties the list.
    if (isLocalized) {
        localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) {
            setText(localizationManager_->getText(parts_.localizationID));
        });
    }
    if (parts_.isSetText) setText(parts_.textForSet);
    // Comes last so that the interface text replaces the set text when both are asked for.
    if (isLocalized) setText(localizationManager_->getText(parts_.localizationID));
}

void UniversalLabel::setText(const std::string& text) {
    if (!parts_.uiText) return;
    const float fill = Style::lineFillSize(blockHeight_);
    // A limit of 0 or less means none. With a limit of 28, a fill size of 40 gives 28 and a fill
    // size of 20 stays 20.
    const float largest = fontSizeLimit_ > 0.0f ? std::min(fill, fontSizeLimit_) : fill;
    parts_.uiText->setFontSizeMax(largest);
    // Capped so that the smallest size never exceeds the largest.
    parts_.uiText->setFontSizeMin(std::min(largest, Style::minTextSizeFor(largest)));
    parts_.uiText->setText(text);
}

void UniversalLabel::showText() {
    if (parts_.uiText) parts_.uiText->object()->setActive(true);
}

void UniversalLabel::hideText() {
    if (parts_.uiText) parts_.uiText->object()->setActive(false);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalLabel
