#include "ui/universaltimer/UniversalTimer.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Style.h"

#include <algorithm>
#include <cstdio>

namespace Korvalin::Lumetria::Game::UI::UniversalTimer {

void UniversalTimer::initShow() {
    bool isLocalized = parts_.isCaptionLocalization && localizationManager_;
    if (parts_.isCaptionLocalization && !localizationManager_) {
        Engine::Log::error("UI::UniversalTimer::UniversalTimer: no interface texts for \"" + parts_.captionLocalizationID + "\"");
    }
    if (isLocalized) {
        localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) {
            setCaption(localizationManager_->getText(parts_.captionLocalizationID));
            if (remainingTime_ == 0) setTimeIsOverText();
        });
    }
    captionHeight_ = pseudoWindowHeight_ * 0.04f;
    timerHeight_ = captionHeight_;
    if (parts_.uiTextCaption) parts_.uiTextCaption->rectTransform()->setSize({blockWidth_, captionHeight_});
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setSpacing(pseudoWindowHeight_ * 0.01f);
    if (parts_.uiImageTimerBackground) {
        const auto& sprite = parts_.uiImageTimerBackground->getSprite();
        float width = sprite ? timerHeight_ / static_cast<float>(sprite->getHeight()) * static_cast<float>(sprite->getWidth()) : timerHeight_;
        parts_.uiImageTimerBackground->rectTransform()->setSize({width, timerHeight_});
    }
    if (parts_.uiTextTimer) {
        const float size = pseudoWindowHeight_ * 0.028f;
        parts_.uiTextTimer->setFontSize(size);
        parts_.uiTextTimer->setFontSizeMax(size);
        parts_.uiTextTimer->setFontSizeMin(std::min(size, Style::minTextSizeFor(size)));
    }
    if (parts_.isSetCaptionText) setCaption(parts_.captionTextForSet);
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
        setTimeIsOverText();
        return;
    }
    if (parts_.uiTextTimer) parts_.uiTextTimer->setText(format(remainingTime_));
}

std::string UniversalTimer::format(int seconds) {
    seconds = std::max(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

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
