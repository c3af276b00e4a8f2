/*
 * Builds a centred row of letter objects, colours it for a verdict and then removes itself. Adding
 * and removing keep three parallel lists in step, one entry per letter, and slide the other
 * letters towards their new targets. A verdict starts a colour blend and a timer together; the
 * timer's end starts the hide, and the end of the "Hide" animation destroys the word. The colour
 * events on the way are handed on to the letters.
 */
#include "puzzle/ui/game/wordarea/Word.h"

#include "data/Constants.h"
#include "engine/text/Culture.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/wordarea/WordLetter.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Game {

Word::Word(Engine::Template uiLetterTemplate, Settings settings)
    : Base(std::move(settings)), uiLetterTemplate_(std::move(uiLetterTemplate)) {}

void Word::addLetter(const std::string& letter) {
    if (!checkAlive("addLetter")) return;
    if (!uiLetterTemplate_) throw std::logic_error("UI::Game::Word: no letter template");
    const float a = getWidth();
    auto letterObject = Engine::instantiate(uiLetterTemplate_, Engine::Culture::toUpper(letter), getObject());
    auto uiLetter = letterObject->getComponent<WordLetter>();
    if (!uiLetter) throw std::logic_error("UI::Game::Word: the letter template has no WordLetter");
    uiLetter->setLetter(letter);
    // The layout is rebuilt at once because the row is computed from this letter's width on the
    // next line.
    uiLetter->forceRebuildLayoutImmediate();
    const float b = uiLetter->getWidth();
    float sum = 0.0f;
    for (WordLetter* placed : uiLetters_) sum += placed->getWidth();
    for (float& x : targetsX_) x -= b / 2.0f;
    moveToTargets();
    // The new letter's left edge, measured from the word's left side. In a word 400 wide, a first
    // letter 40 wide goes to 180. A second one 20 wide goes to 210 while the first target moves to
    // 170, so the row spans 170 to 230, centred on 200.
    const float x = a / 2.0f + sum - (b + sum) / 2.0f;
    uiLetter->setPos({x, 0.0f});
    uiLetters_.push_back(uiLetter.get());
    targetsX_.push_back(x);
    letterObjects_.push_back(std::move(letterObject));
}

void Word::moveToTargets() {
    // A move started while another runs goes on from where that one got to, so each letter is
    // sent the rest of the way to where the row wants it now.
    for (std::size_t i = 0; i < uiLetters_.size(); ++i) {
        float offset = targetsX_[i] - uiLetters_[i]->getPos().x;
        uiLetters_[i]->moveAnim({offset, 0.0f}, letterMoveTime, false);
    }
}

void Word::removeLastLetter() {
    if (uiLetters_.empty() || !checkAlive("removeLastLetter")) return;
    WordLetter* removed = uiLetters_.back();
    // The local reference keeps the letter valid until its hide has been started below, after the
    // row has let go of it.
    auto removedObject = std::move(letterObjects_.back());
    uiLetters_.pop_back();
    letterObjects_.pop_back();
    targetsX_.pop_back();
    // The rest re-centre by half the width that left.
    const float half = removed->getWidth() / 2.0f;
    for (float& x : targetsX_) x += half;
    moveToTargets();
    removed->hideAnim(false);
}

void Word::startResult(Engine::Color color) {
    if (!checkAlive("result")) return;
    // The blend starts from the colour the letters show now; an empty row has none, so it starts
    // at the target.
    Engine::Color from = uiLetters_.empty() ? color : uiLetters_.front()->getColor();
    colorAnim(from, color, colorTime, false);
    // The colour settles after 0.25 s of these 0.5 s, so the result stays at full colour for about
    // 0.25 s before the hide.
    startTimer(resultTime, false);
}

void Word::doOpenedNow() { startResult(Constants::colorLettersJustOpenedLetterArea); }

void Word::doAlreadyOpen() { startResult(Constants::colorLettersAlreadyOpenLetterArea); }

void Word::doNotFound() {
    startResult(Constants::colorLettersNotFoundLetterArea);
    for (WordLetter* placed : uiLetters_) placed->quakeAnim(Constants::quakeParametersWordNotFound, false);
}

void Word::setLettersColor(Engine::Color color) {
    for (WordLetter* placed : uiLetters_) placed->setColor(color);
}

void Word::onTimerEndedEvent(float requiredTime) {
    Base::onTimerEndedEvent(requiredTime);
    hideAnim(false);
}

void Word::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Base::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (animName == "Hide" && !isStartingEvent) destroy(false);
}

void Word::onColorAnimStartedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime) {
    Base::onColorAnimStartedEvent(savedColor, requiredColor, requiredTime);
    setLettersColor(savedColor);
}

void Word::onColorAnimUpdateEvent(Engine::Color savedColor, Engine::Color currentColor, Engine::Color requiredColor,
                                  float elapsedTime, float requiredTime) {
    Base::onColorAnimUpdateEvent(savedColor, currentColor, requiredColor, elapsedTime, requiredTime);
    setLettersColor(currentColor);
}

void Word::onColorAnimEndedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime) {
    Base::onColorAnimEndedEvent(savedColor, requiredColor, requiredTime);
    setLettersColor(requiredColor);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
