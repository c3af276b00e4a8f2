/*
 * Fits a block's height to its text. A show registers for language updates, sets the text, derives
 * the font size and measures the height again; later texts, from a language update or a caller, go
 * through setText, which measures them wrapped in the block's width.
 */
#include "ui/universallabel/UniversalAdjustableLabel.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::UniversalLabel {

namespace {

// A font size derived from a height.
constexpr float fontHeightFactor = 0.72f;

} // namespace

void UniversalAdjustableLabel::initShow() {
    bool isLocalized = parts_.isLocalization && localizationManager_;
    if (parts_.isLocalization && !localizationManager_) {
        Engine::Log::error("UI::UniversalLabel::UniversalAdjustableLabel: no interface texts for \"" + parts_.localizationID + "\"");
    }
    if (isLocalized) {
        localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) {
            setText(localizationManager_->getText(parts_.localizationID));
        });
    }
    if (parts_.isSetText) setText(parts_.textForSet);
    // Runs after the set text, so the interface text wins when both are asked for.
    if (isLocalized) setText(localizationManager_->getText(parts_.localizationID));
    if (!parts_.uiText) return;
    // From the block's own minimum, not its grown height: a show must not enlarge the font of the next.
    float base = parts_.isFontSizeFromBlock ? getMinHeight() : pseudoWindowHeight_;
    // With fontSize 50 and a base of 36 the size is 0.5 * 36 / 0.72 = 25. The texts above were
    // measured before this size was set, so the height is taken once more below.
    parts_.uiText->setFontSize(parts_.fontSize / 100.0f * base / fontHeightFactor);
    // Only explicit line breaks count here.
    applyNewBlockHeight(std::max(getMinHeight(), parts_.uiText->getPreferredValues().y));
}

void UniversalAdjustableLabel::setText(const std::string& text) {
    if (!parts_.uiText) return;
    parts_.uiText->setText(text);
    applyNewBlockHeight(std::max(getMinHeight(), parts_.uiText->getPreferredValues(blockWidth_).y));
}

void UniversalAdjustableLabel::setLineHeight(float value) {
    if (parts_.uiText) parts_.uiText->setLineSpacing(value);
}

void UniversalAdjustableLabel::setParagraphHeight(float value) {
    if (parts_.uiText) parts_.uiText->setParagraphSpacing(value);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalLabel
