/*
 * Lays out the icon and caption on each show and turns presses into a flip of the switch plus a
 * call to the owner. The switch holds the checked state; this class only reads and sets it.
 * onCreate must run first, as it links the switch and lever back to this block, and both report
 * their presses through onSwitchPressed.
 */
#include "ui/universalcheckbox/UniversalCheckBox.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "ui/universalcheckbox/UniversalCheckBoxLever.h"
#include "ui/universalcheckbox/UniversalCheckBoxSwitch.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

namespace {

constexpr float fontHeightFactor = 0.72f;

} // namespace

UniversalCheckBox::UniversalCheckBox(Parts parts, const UniversalWindowBlock::Settings& settings)
    : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

void UniversalCheckBox::onCreate() {
    UniversalWindowBlock::onCreate();
    // Later methods use the switch without a check, so its absence stops the set-up here; the
    // lever is optional.
    if (!parts_.uiSwitch) throw std::logic_error("UI::UniversalCheckBox::UniversalCheckBox: \"" + parts_.id + "\" has no switch");
    parts_.uiSwitch->setCheckBox(this);
    if (parts_.uiLever) parts_.uiLever->setCheckBox(this);
}

void UniversalCheckBox::initShow() {
    bool isLocalized = parts_.isLocalization && localizationManager_;
    if (parts_.isLocalization && !localizationManager_) {
        // Only logged: the show goes on, with the caption's text left as it was.
        Engine::Log::error("UI::UniversalCheckBox::UniversalCheckBox: no interface texts for \"" + parts_.localizationID + "\"");
    }
    if (isLocalized) {
        localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) {
            setText(localizationManager_->getText(parts_.localizationID));
        });
    }
    // The layout is rebuilt first so that the size read next is current; the margins and text
    // height are fractions of it.
    uiRectTransform_->forceRebuildLayoutImmediate();
    Engine::Vector2 size = uiRectTransform_->getSize();
    // Set before the icon is measured, because the sprite's aspect ratio can change the icon's
    // width and so the caption's start.
    if (parts_.uiSpriteIcon) setIcon(parts_.uiSpriteIcon);
    float iconWidth = 0.0f;
    if (parts_.uiImageIcon) {
        auto* iconRect = parts_.uiImageIcon->rectTransform();
        iconRect->forceRebuildLayoutImmediate();
        iconWidth = iconRect->getSize().x;
    }
    if (parts_.uiText) {
        auto* textRect = parts_.uiText->rectTransform();
        // The margin is taken off at top and bottom: a block 100 high leaves 56.24 for the text,
        // which caps the font size at about 78.
        float textHeight = size.y - 2.0f * topTextMarginPercent / 100.0f * size.y;
        textRect->setAnchoredPosition({size.x * leftTextMarginPercent / 100.0f + iconWidth, textRect->getAnchoredPosition().y});
        textRect->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, textHeight);
        // The caption is set on the type scale; only a block too low for it shrinks the text.
        parts_.uiText->setFontSize(std::min(Style::captionTextSize, textHeight / fontHeightFactor));
    }
    // Until the texts are initialized the caption is left to the update event registered above.
    if (isLocalized && localizationManager_->getIsInitialized()) setText(localizationManager_->getText(parts_.localizationID));
    parts_.uiSwitch->setIsChecked(true);
}

void UniversalCheckBox::setIcon(std::shared_ptr<const Engine::Sprite> sprite) {
    // The aspect is read before the sprite is moved into the image on the next line.
    if (sprite && parts_.uiAspectRatioFitterIcon) parts_.uiAspectRatioFitterIcon->setAspectRatio(sprite->getAspect());
    if (parts_.uiImageIcon) parts_.uiImageIcon->setSprite(std::move(sprite));
}

void UniversalCheckBox::setText(const std::string& text) {
    if (parts_.uiText) parts_.uiText->setText(text);
}

void UniversalCheckBox::setIsChecked(bool isChecked) { parts_.uiSwitch->setIsChecked(isChecked); }

bool UniversalCheckBox::getIsChecked() const { return parts_.uiSwitch->getIsChecked(); }

void UniversalCheckBox::onSwitchPressed() {
    // Flipped before the callback, so the owner reads the new value from getIsChecked.
    parts_.uiSwitch->setIsChecked(!parts_.uiSwitch->getIsChecked());
    if (!changedEvent_) return;
    // Runs a copy, so the callback may replace the stored one without destroying itself in
    // mid-call.
    ChangedEvent running = changedEvent_;
    running(*this);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox
