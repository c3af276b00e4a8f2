/*
 * Builds the ring of letters, keeps the ordered selection that drags and taps make on it, and runs
 * the animated shuffle. Letters call begin, add, cancelLast and end; each change goes to the band
 * layer and the addition interface, and end passes the joined word to the checking interface. The
 * do... methods show the verdict, either clearing the selection at once or keeping it for a timed
 * wait that onUpdate counts down. A shuffle gathers the letters in the centre while the container
 * rotates, and spreads them again once both have finished. form has to run first, since the other
 * steps work on the letters it creates.
 */
#include "puzzle/ui/game/ring/Letters.h"

#include "common/extensions/ListExtensions.h"
#include "data/Constants.h"
#include "data/utils/ScreenUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/ILettersAddition.h"
#include "puzzle/interfaces/game/ILettersChecking.h"
#include "puzzle/interfaces/tutorial/IElement.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/LetterButton.h"
#include "puzzle/ui/game/ring/LetterImage.h"
#include "puzzle/ui/game/ring/LettersContainer.h"
#include "puzzle/ui/game/ring/LettersLines.h"
#include "engine/resources/ResourceDatabase.h"
#include "ui/ImageColorChanger.h"
#include "ui/Style.h"
#include "ui/TextColorChanger.h"
#include "ui/anim/ElementClips.h"

#include <cmath>
#include <numbers>

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::Vector2;
using Enums::Game::LetterSelectionMode;

// Returns a builder that runs for each letter form() creates. The graphics and their changers come
// before the Letter, because its constructor takes them, and the link from LetterImage back to the
// Letter can be set only at the end.
Engine::Template Letters::stockLetterTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        // Only the proportion of this size matters in the ring, as form() gives each letter its
        // own size. Both children stretch with the root and follow it.
        rect.setSizeDelta({200.0f, 200.0f});
        root->addComponent<Engine::Anim::Animator>()->setController(Anim::ElementClips::controller());

        auto circle = Engine::UI::RectTransform::createObject("Image", root);
        auto& circleRect = *Engine::UI::RectTransform::of(circle);
        circleRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        circleRect.setSizeDelta({0.0f, 0.0f});
        auto image = circle->addComponent<Engine::UI::Image>();
        image->setSprite(Engine::ResourceDatabase::loadSprite(Style::letterCircleSprite));
        auto imageChanger = circle->addComponent<ImageColorChanger>(image.get());
        auto letterImage = circle->addComponent<LetterImage>();

        auto label = Engine::UI::RectTransform::createObject("Text", root);
        auto& labelRect = *Engine::UI::RectTransform::of(label);
        labelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        labelRect.setSizeDelta({0.0f, 0.0f});
        auto text = label->addComponent<Engine::UI::Text>();
        // The label lies over the circle, so it must let the pointer through: a drag finds its
        // letter by the LetterImage on the circle.
        text->setRaycastTarget(false);
        text->setFontStyle(Engine::FontStyle::bold);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        auto textChanger = label->addComponent<TextColorChanger>(text.get());

        Anim::Base::Settings settings;
        settings.animations = Anim::ElementClips::animations();
        auto letter = root->addComponent<Letter>(image.get(), text.get(), textChanger.get(), imageChanger.get(), settings);
        letterImage->setUILetter(letter.get());
    };
}

Letters::Letters() : Letters(Parts{}) {}

Letters::Letters(Parts parts, Effect effect, Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(std::move(parts)) {}

void Letters::onCreate() {
    EmergenceAndDisappearance::onCreate();
    radius_ = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * radiusFactor * 0.5f;
}

void Letters::onStart() {
    EmergenceAndDisappearance::onStart();
    // The buttons' clicks hold the ring weakly: they may be pressed in the frame it goes.
    if (parts_.uiButtonShuffle) parts_.uiButtonShuffle->addClickListener(Engine::weakCallback(*this, [this] { shuffle(); }));
    if (parts_.uiButtonOk && parts_.uiButtonOk->getUIButton()) {
        parts_.uiButtonOk->getUIButton()->addClickListener(Engine::weakCallback(*this, [this] { onOk(); }));
    }
    if (parts_.uiButtonCancel && parts_.uiButtonCancel->getUIButton()) {
        parts_.uiButtonCancel->getUIButton()->addClickListener(Engine::weakCallback(*this, [this] { onCancel(); }));
    }
}

void Letters::onUpdate(float deltaTime) {
    EmergenceAndDisappearance::onUpdate(deltaTime);
    if (!isWaitingTime_) return;
    pastWaitingTime_ += deltaTime;
    if (pastWaitingTime_ < requestWaitingTime_) return;
    // The flag and the stored event are both reset before the event runs, so an event that starts
    // another wait does not have its new state wiped afterwards.
    isWaitingTime_ = false;
    if (waitingTimeEvent_) {
        WaitingTimeEvent running = std::move(waitingTimeEvent_);
        waitingTimeEvent_ = nullptr;
        running();
    }
}

void Letters::setTutorialElements(UI::Tutorial::Element* ringElement, UI::Tutorial::Element* shuffleElement) {
    tutorialElement_ = ringElement;
    shuffleTutorialElement_ = shuffleElement;
}

// Replaces the whole ring: removes the old letters, places and sizes a new one for each letter
// given, then mixes their places. It throws before touching the old ring if a needed part is
// missing, and leaves an empty ring for an empty string.
void Letters::form(const Common::LetterString& letters) {
    if (!checkAlive("form")) return;
    if (!parts_.uiLetterTemplate || !parts_.uiLettersContainer || !parts_.uiLettersLines) {
        throw std::logic_error("UI::Game::Letters: form needs the letter template, the container and the band layer");
    }
    // Both letter lists hold plain pointers into these objects, so they are emptied together with
    // them. With the wait flag down, a wait begun on the old ring no longer fires.
    for (const auto& object : letterObjects_) Engine::Object::destroy(object);
    letterObjects_.clear();
    allUILetters_.clear();
    selectedUILetters_.clear();
    selectionMode_ = LetterSelectionMode::none;
    isWaitingTime_ = false;

    const int n = letters.getLettersCount();
    if (n == 0) return;
    const float step = 360.0f / static_cast<float>(n);
    const float s = std::sin(std::numbers::pi_v<float> / static_cast<float>(n));
    // Circles of radius f with centres at radius_ - f touch the ring's rim from inside, and half
    // the distance between neighbours is f * circleFactor. For six letters s is 0.5; with a radius
    // of 300 and a factor of 1, f would be 100, the centres 200 from the middle and 200 apart, so
    // the circles would just touch. A larger factor leaves gaps.
    const float f = radius_ * s / (s + circleFactor);
    auto container = parts_.uiLettersContainer->getObject();
    for (int i = 0; i < n; ++i) {
        auto letterObject = Engine::instantiate(parts_.uiLetterTemplate, "Letter" + std::to_string(i), container);
        auto letter = letterObject->getComponent<Letter>();
        if (!letter) throw std::logic_error("UI::Game::Letters: the letter template has no Letter");
        letter->setLettersSelectionInterface(this);
        letter->setLetter(letters.getLetter(i));
        const float angle = static_cast<float>(i) * step * std::numbers::pi_v<float> / 180.0f;
        // The first letter gets direction (0, 1) and the rest follow towards positive x: four
        // letters give (0, 1), (1, 0), (0, -1) and (-1, 0).
        letter->setPos(Vector2{std::sin(angle), std::cos(angle)} * (radius_ - f));
        Vector2 templateSize = letter->getSize();
        // Keeps the template's proportions; a template without height counts as square, which
        // avoids a division by zero.
        float aspect = templateSize.y > 0.0f ? templateSize.x / templateSize.y : 1.0f;
        const float width = 2.0f * f;
        const float height = width / aspect;
        letter->setSize({width, height});
        if (auto* text = letter->getUIText()) {
            text->setFontSize(height * 0.65f / Constants::fontSizeFactor);
            // This has to follow setFontSize, since the drop is a part of the new size: at font
            // size 100 the label moves down by 15.
            if (Letter::isMarkedCapital(letter->getLetter())) {
                if (auto* textRect = text->rectTransform()) {
                    textRect->setAnchoredPosition({0.0f, -Letter::markedCapitalDrop * text->getFontSize()});
                }
            }
            if (auto* image = letter->getUIImage(); image && image->getSprite() && image->getSprite()->getHeight() > 0) {
                // The margins are taken as fitting the sprite's full height and shrink with the
                // circle: a 200 pixel sprite shown 100 units high halves them.
                float k = height / static_cast<float>(image->getSprite()->getHeight());
                auto margins = text->getMargins();
                margins.left *= k;
                margins.right *= k;
                margins.top *= k;
                margins.bottom *= k;
                text->setMargins(margins);
            }
        }
        letter->setScale(1.0f);
        // Each finished move reports here, and onLetterMoveEnded counts the reports to learn when
        // a shuffle phase is over.
        letter->setMoveEndedEvent(Engine::weakCallback(*this, [this](Anim::Base&, Vector2, Vector2, float) { onLetterMoveEnded(); }));
        allUILetters_.push_back(letter.get());
        letterObjects_.push_back(std::move(letterObject));
    }
    parts_.uiLettersLines->init(2.0f * radius_);
    parts_.uiLettersContainer->setLettersInterface(this);
    // An instant mix, so the opening layout does not give the letters' order away.
    shufflePositions(true);
}

// The lock is a separate flag from the shuffle's, and a letter ignores input while either is up.
// Unlocking in the middle of a shuffle therefore does not wake the letters early.
void Letters::lockInput() {
    for (Letter* letter : allUILetters_) letter->setIsLockedInput(true);
    if (parts_.uiButtonOk) parts_.uiButtonOk->lockInput();
    if (parts_.uiButtonCancel) parts_.uiButtonCancel->lockInput();
}

void Letters::unlockInput() {
    for (Letter* letter : allUILetters_) letter->setIsLockedInput(false);
    if (parts_.uiButtonOk) parts_.uiButtonOk->unlockInput();
    if (parts_.uiButtonCancel) parts_.uiButtonCancel->unlockInput();
}

// OK and Cancel trade places with the extra word and dictionary buttons, so each pair is hidden
// before the other is shown.
void Letters::showButtonsOfTap(bool isTapOpen) {
    if (isTapOpen) {
        if (lettersAdditionInterface_) {
            lettersAdditionInterface_->hideExtraButton();
            lettersAdditionInterface_->hideWordDescriptionDictionaryButton();
        }
        if (parts_.uiButtonOk) parts_.uiButtonOk->show();
        if (parts_.uiButtonCancel) parts_.uiButtonCancel->show();
        return;
    }
    if (parts_.uiButtonOk) parts_.uiButtonOk->hide();
    if (parts_.uiButtonCancel) parts_.uiButtonCancel->hide();
    if (lettersAdditionInterface_) {
        lettersAdditionInterface_->showExtraButton();
        lettersAdditionInterface_->showWordDescriptionDictionaryButton();
    }
}

// Resets only the letters in the selection and the bands. The tap buttons, the addition interface
// and a running wait are left to the callers.
void Letters::clearSelection() {
    selectionMode_ = LetterSelectionMode::none;
    for (Letter* letter : selectedUILetters_) {
        letter->setIsSelected(false);
        letter->setIsPreSelected(false);
        letter->toNormal();
    }
    selectedUILetters_.clear();
    if (parts_.uiLettersLines) parts_.uiLettersLines->clear();
}

// The wait lasts as long as the shake, so the letters keep their verdict colour until they come to
// rest. The event lives in this object, so it can hold a plain this.
void Letters::startWaiting() {
    pastWaitingTime_ = 0.0f;
    isWaitingTime_ = true;
    requestWaitingTime_ = Constants::quakeParametersWordNotFound.totalTime;
    waitingTimeEvent_ = [this] { clearSelection(); };
}

void Letters::doNotEnoughLetters() { clearSelection(); }

void Letters::doJustOpened() { clearSelection(); }

// The letters stay selected during the wait, because the event needs the list to reset them. Only
// the bands go at once.
void Letters::doAlreadyOpen() {
    startWaiting();
    for (Letter* letter : selectedUILetters_) {
        letter->toAlreadyOpen();
        letter->quakeAnim(Constants::quakeParametersWordNotFound, false);
    }
    if (parts_.uiLettersLines) parts_.uiLettersLines->clear();
}

void Letters::doNotFound() {
    startWaiting();
    for (Letter* letter : selectedUILetters_) {
        letter->toNotFound();
        letter->quakeAnim(Constants::quakeParametersWordNotFound, false);
    }
    if (parts_.uiLettersLines) parts_.uiLettersLines->clear();
}

void Letters::clear() {
    clearSelection();
    if (parts_.uiLettersLines) parts_.uiLettersLines->clear();
}

void Letters::onTutorialWordSelectionEnded() {
    if (lettersAdditionInterface_) lettersAdditionInterface_->clear();
    clearSelection();
}

// Unlike startPointer, the tutorial calls pass the position on unconverted, so it must already be
// in the band layer's space.
void Letters::tutorialStartPointer(Vector2 pos) {
    if (parts_.uiLettersLines) parts_.uiLettersLines->startPointer(pos);
}

void Letters::tutorialUpdatePointer(Vector2 pos) {
    if (parts_.uiLettersLines) parts_.uiLettersLines->updatePointer(pos);
}

void Letters::tutorialEndPointer() {
    if (parts_.uiLettersLines) parts_.uiLettersLines->endPointer();
}

void Letters::begin(Letter& uiLetter, LetterSelectionMode mode, bool isTutorial) {
    // Checked before the flag is overwritten: a player's own selection right after a demonstrated
    // one counts as interacting with the ring's tutorial element.
    if (isTutorialStageActive_ && !isTutorial && tutorialElementInterface_ && tutorialElement_) {
        tutorialElementInterface_->interactWithElement(*tutorialElement_);
    }
    isTutorialStageActive_ = isTutorial;
    // The old verdict is cut short. Its event is dropped as well, or it would clear the new
    // selection when the time ran out.
    if (isWaitingTime_) {
        isWaitingTime_ = false;
        waitingTimeEvent_ = nullptr;
        clearSelection();
    }
    selectionMode_ = mode;
    selectedUILetters_.clear();
    if (parts_.uiLettersLines) parts_.uiLettersLines->begin(uiLetter);
    selectedUILetters_.push_back(&uiLetter);
    uiLetter.setIsSelected(true);
    uiLetter.setIsPreSelected(false);
    uiLetter.toSelected();
    if (mode == LetterSelectionMode::click) showButtonsOfTap(true);
    if (lettersAdditionInterface_) lettersAdditionInterface_->add(uiLetter.getLetter());
}

// Each ring letter enters a word at most once, but equal letters at different places are separate
// objects and can both be used. The empty check also covers a drag that goes on after its
// selection was cleared, for example by a shuffle.
void Letters::add(Letter& uiLetter) {
    // Without a selection there is nothing to add to.
    if (selectedUILetters_.empty() || uiLetter.getIsSelected()) return;
    if (parts_.uiLettersLines) parts_.uiLettersLines->add(uiLetter);
    selectedUILetters_.push_back(&uiLetter);
    uiLetter.setIsSelected(true);
    uiLetter.setIsPreSelected(false);
    uiLetter.toSelected();
    if (lettersAdditionInterface_) lettersAdditionInterface_->add(uiLetter.getLetter());
}

bool Letters::toRingSpace(Vector2 screen, Vector2& local) const {
    const auto* lines = parts_.uiLettersLines;
    // Pointer positions are converted to the band layer's space, as the bands are drawn there; the
    // ring's own rectangle is the fallback. The result is usable only on true.
    const Engine::UI::RectTransform* rect = lines && lines->object() ? Engine::UI::RectTransform::of(lines->object()) : uiRectTransform_;
    return rect && rect->screenPointToLocalPoint(screen, local);
}

void Letters::startPointer(Vector2 screenPosition) {
    Vector2 local;
    if (!parts_.uiLettersLines || !toRingSpace(screenPosition, local)) return;
    parts_.uiLettersLines->startPointer(local);
}

void Letters::updatePointer(Vector2 screenPosition) {
    Vector2 local;
    if (!parts_.uiLettersLines || !toRingSpace(screenPosition, local)) return;
    parts_.uiLettersLines->updatePointer(local);
}

void Letters::endPointer() {
    if (parts_.uiLettersLines) parts_.uiLettersLines->endPointer();
}

// Compares addresses, not characters, so a second equal letter elsewhere in the ring is not
// mistaken for this one.
bool Letters::checkForPrevious(const Letter& uiLetter) const {
    return selectedUILetters_.size() >= 2 && selectedUILetters_[selectedUILetters_.size() - 2] == &uiLetter;
}

bool Letters::checkForLast(const Letter& uiLetter) const {
    return !selectedUILetters_.empty() && selectedUILetters_.back() == &uiLetter;
}

// Undoes one step in the bands, the list, the letter and the addition interface together, so that
// all keep the same length.
void Letters::cancelLast() {
    if (selectedUILetters_.empty()) return;
    if (parts_.uiLettersLines) {
        parts_.uiLettersLines->endPointer();
        parts_.uiLettersLines->cancelLast();
    }
    Letter* last = selectedUILetters_.back();
    selectedUILetters_.pop_back();
    last->setIsSelected(false);
    last->toNormal();
    if (lettersAdditionInterface_) lettersAdditionInterface_->removeLast();
    // Taking back the only letter closes the selection. With the mode at none, the next tap begins
    // a new word instead of adding to this one.
    if (selectedUILetters_.empty()) {
        showButtonsOfTap(false);
        selectionMode_ = LetterSelectionMode::none;
    }
}

std::string Letters::getSelectedWord() const {
    std::string word;
    for (const Letter* letter : selectedUILetters_) word += letter->getLetter();
    return word;
}

// Hands over the word but leaves the selection standing, so that the verdict methods still have
// letters to colour and shake. An empty selection is not checked.
void Letters::end() {
    if (selectedUILetters_.empty()) return;
    if (lettersCheckingInterface_) lettersCheckingInterface_->check(Common::LetterString(getSelectedWord()));
}

void Letters::onOk() {
    showButtonsOfTap(false);
    // end() reads the word from the selected letters, so it must come before clearSelection; in
    // the reverse order nothing would be submitted.
    end();
    clearSelection();
}

void Letters::onCancel() {
    showButtonsOfTap(false);
    if (lettersAdditionInterface_) lettersAdditionInterface_->clear();
    clearSelection();
}

bool Letters::getIsShuffling() const { return isShuffleRunning_; }

// Starts the first of two phases and ignores calls while one is running. Letters stop taking
// input, and any open selection or wait is dropped before they move.
void Letters::shuffle() {
    if (isShuffleRunning_ || allUILetters_.empty() || !parts_.uiLettersContainer) return;
    isShuffleRunning_ = true;
    if (parts_.uiButtonShuffle) {
        if (parts_.uiButtonShuffle->object()) parts_.uiButtonShuffle->object()->setActive(false);
        parts_.uiButtonShuffle->setInteractable(false);
    }
    if (shuffleTutorialElement_ && tutorialElementInterface_) tutorialElementInterface_->interactWithElement(*shuffleTutorialElement_);
    showButtonsOfTap(false);
    for (Letter* letter : allUILetters_) letter->setIsShuffleActive(true);
    isWaitingTime_ = false;
    waitingTimeEvent_ = nullptr;
    clearSelection();

    // Both flags go down before the rotation starts, since its completion raises one of them and
    // must not be overwritten.
    isSyncLettersMoveAndRotationCompleted_ = false;
    isLettersRotationCompleted_ = false;
    parts_.uiLettersContainer->startRotation();

    completedLettersCountForMove_ = 0;
    isLettersMoveCompleted_ = false;
    requiredLettersCountForMove_ = static_cast<int>(allUILetters_.size());
    for (Letter* letter : allUILetters_) {
        Vector2 pos = letter->getPos();
        // The place is saved before the letter leaves it, because the second phase deals these
        // places out again. The move is an offset: a letter at (0, 200) moves by (0, -200) and
        // ends at the centre.
        letter->setSavedPos(pos);
        letter->moveAnim(pos * -1.0f, letterMoveTime, false);
    }
    if (lettersAdditionInterface_) lettersAdditionInterface_->clear();
}

// Serves both phases: with five letters the fifth report ends one. The sync flag tells whether
// that was the gathering, which still waits for the rotation, or the final spread.
void Letters::onLetterMoveEnded() {
    ++completedLettersCountForMove_;
    if (completedLettersCountForMove_ != requiredLettersCountForMove_) return;
    isLettersMoveCompleted_ = true;
    if (isSyncLettersMoveAndRotationCompleted_) completeShuffle();
    else syncLettersMoveAndRotation();
}

void Letters::onRotationCompleted() {
    isLettersRotationCompleted_ = true;
    syncLettersMoveAndRotation();
}

// Called when the moves end and when the rotation ends, in either order. The later call passes the
// check, and the flag keeps the spread from starting twice.
void Letters::syncLettersMoveAndRotation() {
    if (isSyncLettersMoveAndRotationCompleted_ || !isLettersMoveCompleted_ || !isLettersRotationCompleted_) return;
    isSyncLettersMoveAndRotationCompleted_ = true;
    shufflePositions(false);
}

void Letters::shufflePositions(bool isInstant) {
    std::vector<Vector2> positions;
    positions.reserve(allUILetters_.size());
    // In a running shuffle all letters are at the centre, so the saved places are mixed; the
    // instant form has none saved and uses the current ones.
    for (Letter* letter : allUILetters_) positions.push_back(isInstant ? letter->getPos() : letter->getSavedPos());
    Common::Extensions::ListExtensions::shuffle(positions);
    completedLettersCountForMove_ = 0;
    requiredLettersCountForMove_ = 0;
    isLettersMoveCompleted_ = false;
    for (std::size_t i = 0; i < allUILetters_.size(); ++i) {
        Letter* letter = allUILetters_[i];
        if (isInstant) {
            letter->setPos(positions[i]);
            continue;
        }
        Vector2 offset = positions[i] - letter->getPos();
        // A squared distance of 1e-10 is 0.00001 units. A letter that close to its new place is
        // neither moved nor counted, so the count matches the moves started.
        if (offset.x * offset.x + offset.y * offset.y >= 1e-10f) {
            ++requiredLettersCountForMove_;
            letter->moveAnim(offset, letterMoveTime, false);
        }
    }
    // Nothing to move: the spread is over at once.
    if (!isInstant && requiredLettersCountForMove_ == 0) completeShuffle();
}

// Gives the letters and the shuffle button back to the player; lowering the running flag lets the
// next shuffle in.
void Letters::completeShuffle() {
    for (Letter* letter : allUILetters_) letter->setIsShuffleActive(false);
    if (parts_.uiButtonShuffle) {
        if (parts_.uiButtonShuffle->object()) parts_.uiButtonShuffle->object()->setActive(true);
        parts_.uiButtonShuffle->setInteractable(true);
    }
    isShuffleRunning_ = false;
}

} // namespace Korvalin::Lumetria::Game::UI::Game
