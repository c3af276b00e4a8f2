/*
 * Turns the pointer events of one ring letter into calls on the shared letter selection, and
 * tweens the letter's colours between its states. A drag stays with the letter it began on, so the
 * drag handlers look up the letter under the pointer through the LetterImage of the event's target
 * and act on that one. The selected flag is only read here: the selection sets it while it handles
 * begin, add and cancelLast. The selection must be set first, since without it drags and taps
 * select nothing.
 */
#include "puzzle/ui/game/ring/Letter.h"

#include "data/Constants.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/ILettersSelection.h"
#include "puzzle/ui/game/ring/LetterImage.h"
#include "ui/ImageColorChanger.h"
#include "ui/Style.h"
#include "ui/TextColorChanger.h"

namespace Korvalin::Lumetria::Game::UI::Game {

using Enums::Game::LetterSelectionMode;

Letter::Letter(Engine::UI::Image* uiImage, Engine::UI::Text* uiText, TextColorChanger* uiTextColorChanger,
               ImageColorChanger* uiImageColorChanger, Settings settings)
    : Base(std::move(settings)),
      uiImage_(uiImage),
      uiText_(uiText),
      uiTextColorChanger_(uiTextColorChanger),
      uiImageColorChanger_(uiImageColorChanger) {}

void Letter::onCreate() {
    Base::onCreate();
    // Half of a fixed share of the reference width: a width of 1000 gives 1000 * 0.19 * 0.5 = 95
    // units. Until this runs the radius is 0, and only the exact centre is a hit.
    radius_ = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * radiusFactor * 0.5f;
}

bool Letter::isMarkedCapital(const std::string& letter) {
    // Raising the case first lets a small "й" match too. The whole string is compared, so only a
    // lone letter can match.
    const std::string upper = Engine::Culture::toUpper(letter);
    return upper == "Й" || upper == "Ё";
}

// Keeps the letter in the case it was given and raises it only for show. Graphic and changer both
// get the normal colour, so the method works without the changers.
void Letter::setLetter(const std::string& letter) {
    letter_ = letter;
    if (uiText_) {
        uiText_->setText(Engine::Culture::toUpper(letter));
        uiText_->setColor(Constants::colorLettersNormalLetterText);
        uiText_->setOutline(Style::textOutline, 0.0f);
    }
    if (uiImage_) uiImage_->setColor(Constants::colorLettersNormalLetterArea);
    if (uiTextColorChanger_) uiTextColorChanger_->setColorImmediately(Constants::colorLettersNormalLetterText, true);
    if (uiImageColorChanger_) uiImageColorChanger_->setColorImmediately(Constants::colorLettersNormalLetterArea, true);
}

void Letter::tweenTo(Engine::Color text, Engine::Color area) {
    // White on the orange circle is too faint alone: a dark rim keeps the light letters readable.
    const bool isLight = text.r + text.g + text.b > 1.5f;
    // White sums to 3 and gets the rim, black sums to 0 and loses it. The rim switches at once,
    // while the colours fade over 0.1 seconds.
    if (uiText_) uiText_->setOutline(Style::textOutline, isLight ? Style::letterOutlineWidth : 0.0f);
    if (uiTextColorChanger_) uiTextColorChanger_->setColorAnimation(text, colorTime, true);
    else if (uiText_) uiText_->setColor(text);
    if (uiImageColorChanger_) uiImageColorChanger_->setColorAnimation(area, colorTime, true);
    else if (uiImage_) uiImage_->setColor(area);
}

void Letter::toNormal() { tweenTo(Constants::colorLettersNormalLetterText, Constants::colorLettersNormalLetterArea); }
void Letter::toSelected() { tweenTo(Constants::colorLettersSelectedLetterText, Constants::colorLettersSelectedLetterArea); }
void Letter::toJustOpened() { tweenTo(Constants::colorLettersJustOpenedLetterText, Constants::colorLettersJustOpenedLetterArea); }
void Letter::toAlreadyOpen() { tweenTo(Constants::colorLettersAlreadyOpenLetterText, Constants::colorLettersAlreadyOpenLetterArea); }
void Letter::toNotFound() { tweenTo(Constants::colorLettersNotFoundLetterText, Constants::colorLettersNotFoundLetterArea); }

bool Letter::checkHit(Engine::Vector2 screen) const {
    if (!uiRectTransform_) return false;
    Engine::Vector2 local;
    // Local space is in reference units, the same units as the radius.
    if (!uiRectTransform_->screenPointToLocalPoint(screen, local)) return false;
    return local.magnitude() <= radius_;
}

Letter* Letter::findUnderPointer(const Engine::UI::PointerEvent& event) {
    if (!event.currentTarget) return nullptr;
    auto image = event.currentTarget->getComponent<LetterImage>();
    if (!image || !image->getUILetter()) return nullptr;
    Letter* found = image->getUILetter();
    return found->checkHit(event.position) ? found : nullptr;
}

void Letter::tutorialBegin() {
    if (lettersSelectionInterface_) lettersSelectionInterface_->begin(*this, LetterSelectionMode::move, true);
}

void Letter::tutorialAdd() {
    if (lettersSelectionInterface_) lettersSelectionInterface_->add(*this);
}

// A press only colours the letter; the drag or click that follows decides the selection. The
// pre-selected flag remembers that the colour may have to be taken back.
void Letter::onPointerDown(const Engine::UI::PointerEvent& event) {
    if (isIgnoringInput()) return;
    if (!checkHit(event.position) || isSelected_) return;
    isPreSelected_ = true;
    toSelected();
}

bool Letter::onBeginDrag(const Engine::UI::PointerEvent& event) {
    auto* selection = lettersSelectionInterface_;
    // The press decides: the drag starts where the finger went down.
    if (!isIgnoringInput() && selection && selection->getMode() != LetterSelectionMode::click && checkHit(event.pressPosition)) {
        isPointerDragging_ = true;
        isPointerWorking_ = false;
        selection->begin(*this, LetterSelectionMode::move, false);
        return true;
    }
    // The drag was refused, for example during a tap selection, so the press colour is undone
    // unless the letter is already selected.
    if (isPreSelected_) {
        isPreSelected_ = false;
        if (!isSelected_) toNormal();
    }
    return false;
}

void Letter::onDrag(const Engine::UI::PointerEvent& event) {
    auto* selection = lettersSelectionInterface_;
    if (!selection) return;
    Letter* under = findUnderPointer(event);
    if (!under) {
        // Between letters a loose band end follows the pointer: the first such event starts it,
        // the later ones move it.
        if (!isPointerWorking_) {
            isPointerWorking_ = true;
            selection->startPointer(event.position);
        } else {
            selection->updatePointer(event.position);
        }
        return;
    }
    if (!under->isSelected_) {
        if (isPointerWorking_) {
            isPointerWorking_ = false;
            selection->endPointer();
        }
        selection->add(*under);
    } else if (selection->checkForPrevious(*under)) {
        // Only the flag is lowered, as cancelLast ends the loose band itself. With A, B, C
        // selected, going back to B cancels C, while A or C changes nothing.
        isPointerWorking_ = false;
        selection->cancelLast();
    }
}

void Letter::onEndDrag(const Engine::UI::PointerEvent& event) {
    isPointerDragging_ = false;
    auto* selection = lettersSelectionInterface_;
    if (!selection) return;
    // The loose band is closed first, and end() comes last so that the word includes a letter
    // first reached at the release.
    if (isPointerWorking_) {
        isPointerWorking_ = false;
        selection->endPointer();
    }
    if (Letter* under = findUnderPointer(event)) {
        if (!under->isSelected_) selection->add(*under);
        else if (selection->checkForPrevious(*under)) selection->cancelLast();
    }
    selection->end();
}

void Letter::onPointerClick(const Engine::UI::PointerEvent& event) {
    auto* selection = lettersSelectionInterface_;
    // A click during an open drag is dropped, because the drag already owns the selection.
    if (isIgnoringInput() || isPointerDragging_ || !selection) return;
    if (!checkHit(event.position)) return;
    isPreSelected_ = false;
    if (isSelected_) {
        // In a demonstration this starts the player's own selection. Otherwise only the last
        // letter can be taken back; a tap on an earlier one does nothing.
        if (selection->getIsTutorialStageActive()) selection->begin(*this, LetterSelectionMode::click, false);
        else if (selection->checkForLast(*this)) selection->cancelLast();
        return;
    }
    // A judged selection still on show is over: a tap starts the next word.
    if (selection->getMode() != LetterSelectionMode::none && !selection->getIsTutorialStageActive() &&
        !selection->getIsWaitingTime()) {
        selection->add(*this);
    } else {
        selection->begin(*this, LetterSelectionMode::click, false);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
