/*
 * Draws a caption over a countdown on a pill and swaps to a lone "time is over" text when no
 * seconds are left. initShow, run as a show starts, derives the sizes and font limits from the
 * pseudo height, then applies the state held in isTimeOver_ again, so a time set before the layout
 * is drawn properly once the sizes exist. Time comes in through setTime; nothing here counts down
 * by itself. Both of its outcomes pass through showTimeIsOver and end in fitPill.
 */
#include "ui/universaltimer/UniversalTimer.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Style.h"
#include "ui/TextPlate.h"

#include <algorithm>
#include <cstdio>

namespace Korvalin::Lumetria::Game::UI::UniversalTimer {

void UniversalTimer::initShow() {
    bool isLocalized = parts_.isCaptionLocalization && localizationManager_;
    if (parts_.isCaptionLocalization && !localizationManager_) {
        Engine::Log::error("UI::UniversalTimer::UniversalTimer: no interface texts for \"" + parts_.captionLocalizationID + "\"");
    }
    if (isLocalized) {
        // When the texts change, the caption is read again. Running digits hold no words, so the
        // pill's text is renewed and refitted just when remainingTime_ is 0.
        localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) {
            setCaption(localizationManager_->getText(parts_.captionLocalizationID));
            if (remainingTime_ == 0) {
                setTimeIsOverText();
                fitPill();
            }
        });
    }
    captionHeight_ = pseudoWindowHeight_ * captionHeightShare;
    timerHeight_ = pseudoWindowHeight_ * timerHeightShare;
    if (parts_.uiTextCaption) {
        parts_.uiTextCaption->rectTransform()->setSize({blockWidth_, captionHeight_});
        parts_.uiTextCaption->setFontSizeMin(Style::minTextSizeFor(captionHeight_));
    }
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setSpacing(pseudoWindowHeight_ * spacingShare);
    if (parts_.uiImageTimerBackground) {
        const auto& sprite = parts_.uiImageTimerBackground->getSprite();
        // Width follows the picture's aspect: a 300 by 100 picture on a pill 64 high gives a
        // minimum of 192. Without a picture the minimum is a square.
        pillMinWidth_ = sprite ? timerHeight_ / static_cast<float>(sprite->getHeight()) * static_cast<float>(sprite->getWidth()) : timerHeight_;
        parts_.uiImageTimerBackground->rectTransform()->setSize({pillMinWidth_, timerHeight_});
    }
    if (parts_.uiTextTimer) {
        auto& digits = *parts_.uiTextTimer->rectTransform();
        // On a pill 64 high the insets are 32 across and 8 up and down, which leaves 48 for the
        // line of digits.
        const Engine::Vector2 inset{timerHeight_ * pillInsetX, timerHeight_ * pillInsetY};
        digits.setAnchors({0, 0}, {1, 1});
        digits.setOffsetMin(inset);
        digits.setOffsetMax({-inset.x, -inset.y});
        const float size = Style::lineFillSize(timerHeight_ - 2.0f * inset.y);
        parts_.uiTextTimer->setFontSize(size);
        parts_.uiTextTimer->setFontSizeMax(size);
        // Capped by the size itself, so the minimum cannot exceed the maximum.
        parts_.uiTextTimer->setFontSizeMin(std::min(size, Style::minTextSizeFor(size)));
    }
    // Has to follow the sizes above: fitPill does nothing while timerHeight_ is 0.
    showTimeIsOver(isTimeOver_);
    if (parts_.isSetCaptionText) setCaption(parts_.captionTextForSet);
    // Set after the fixed caption, so the localized one wins when both are asked for.
    if (isLocalized) setCaption(localizationManager_->getText(parts_.captionLocalizationID));
}

void UniversalTimer::setCaption(const std::string& text) {
    if (!parts_.uiTextCaption) return;
    parts_.uiTextCaption->setFontSizeMax(captionHeight_);
    parts_.uiTextCaption->setText(text);
}

void UniversalTimer::setTime(int seconds) {
    remainingTime_ = std::max(seconds, 0);
    if (remainingTime_ == 0) {
        // The text goes in before showTimeIsOver, whose last step fits the pill to whatever text
        // is there.
        setTimeIsOverText();
        showTimeIsOver(true);
        return;
    }
    if (parts_.uiTextTimer) parts_.uiTextTimer->setText(format(remainingTime_));
    showTimeIsOver(false);
}

void UniversalTimer::showTimeIsOver(bool isOver) {
    isTimeOver_ = isOver;
    if (parts_.uiTextCaption) parts_.uiTextCaption->getObject()->setActive(!isOver);
    // Near the text above while running, the room left below it; alone, in the middle.
    if (auto* column = parts_.uiVerticalLayoutGroup) {
        using Alignment = Engine::UI::LayoutGroup::Alignment;
        column->setChildAlignment(isOver ? Alignment::middleCenter : Alignment::upperCenter);
        column->setPadding({0.0f, 0.0f, isOver ? 0.0f : pseudoWindowHeight_ * spacingShare * 2.0f, 0.0f});
    }
    fitPill();
}

void UniversalTimer::fitPill() {
    if (!parts_.uiImageTimerBackground || !parts_.uiTextTimer || timerHeight_ <= 0.0f) return;
    TextPlate::fit(*parts_.uiTextTimer, pillMinWidth_);
}

// Hours are not wrapped into days: 360000 gives "100:00:00", and the largest 32-bit int gives
// "596523:14:07", well within the buffer.
std::string UniversalTimer::format(int seconds) {
    seconds = std::max(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// Without a ready text table the pill keeps its earlier text and an error is logged.
void UniversalTimer::setTimeIsOverText() {
    if (!parts_.uiTextTimer) return;
    // A window not laid out yet (it lays out when it first starts) has not fetched the table.
    if (!localizationManager_) localizationManager_ = Managers::Localization::Manager::getInstance();
    if (!localizationManager_ || !localizationManager_->getIsInitialized()) {
        Engine::Log::error(std::string("UI::UniversalTimer::UniversalTimer: no interface texts for \"") + timeIsOverID + "\"");
        return;
    }
    parts_.uiTextTimer->setText(localizationManager_->getText(timeIsOverID));
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalTimer
