/*
 * Shows a tournament button with the picture of its type, a countdown and a plate fitted to the
 * text. init has to run before setTime can show the finished text or fit the plate, since it
 * fetches the localization manager and measures the plate. Taps go through the class's own signal
 * to the latest handler.
 */
#include "menu/ui/mainmenu/ButtonTournament.h"

#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "ui/TextPlate.h"
#include "ui/universaltimer/UniversalTimer.h"

#include <memory>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

using Managers::Tournaments::TournamentType;

void ButtonTournament::init() {
    EmergenceAndDisappearance::init();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    // One listener however often the menu sets the button up again.
    if (parts_.uiButton && !buttonToken_) {
        buttonToken_ = parts_.uiButton->getClickEvent().subscribe(*this, [this] { clickEvent_.emit(); });
    }
    if (parts_.uiText) {
        parts_.uiText->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
        // The plate as built is the narrowest it gets: the digits' width.
        if (plateMinWidth_ <= 0.0f) {
            if (const auto* plate = Engine::UI::RectTransform::of(parts_.uiText->getObject()->parent())) plateMinWidth_ = plate->getSize().x;
        }
    }
}

void ButtonTournament::setClickEvent(const Engine::Component& owner, ClickEvent handler) {
    if (clickToken_) clickEvent_.unsubscribe(*clickToken_);
    clickToken_ = clickEvent_.subscribe(owner, std::move(handler));
}

void ButtonTournament::setTournamentType(TournamentType type) {
    Engine::UI::Image* shown = nullptr;
    switch (type) {
    case TournamentType::stars: shown = parts_.uiImageStars; break;
    case TournamentType::crosswordWordLetters: shown = parts_.uiImageCrosswordWordLetters; break;
    case TournamentType::additionalWords: shown = parts_.uiImageAdditionalWords; break;
    }
    // A type without a picture leaves the current picture and the button's target as they were,
    // rather than hiding all three.
    if (!shown) return;
    for (Engine::UI::Image* image : {parts_.uiImageStars, parts_.uiImageCrosswordWordLetters, parts_.uiImageAdditionalWords}) {
        if (image) image->getObject()->setActive(image == shown);
    }
    if (parts_.uiButton) {
        // The target graphic moves along with the picture, so the button does not keep pointing at
        // one that was just hidden.
        parts_.uiButton->setTargetGraphic(shown->getObject()->getComponent<Engine::UI::Image>());
    }
}

void ButtonTournament::setTime(int seconds) {
    if (!parts_.uiText) return;
    // 59 shows "00:00:59"; 0 and below show the finished text instead of a clock.
    if (seconds > 0) {
        parts_.uiText->setText(ButtonDailyWord::formatTime(seconds));
    } else if (!localizationManager_ || !localizationManager_->getIsInitialized()) {
        Engine::Log::error(std::string("UI::MainMenu::ButtonTournament: no interface texts for \"") +
                           UniversalTimer::UniversalTimer::timeIsOverID + "\"");
        // Leaves the last text and plate width in place when the translation cannot be had.
        return;
    } else {
        parts_.uiText->setText(localizationManager_->getText(UniversalTimer::UniversalTimer::timeIsOverID));
    }
    // "Time is up" takes a wider plate than the digits, at their size.
    if (plateMinWidth_ > 0.0f) TextPlate::fit(*parts_.uiText, plateMinWidth_);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
