/*
 * Shows one letter in upper case and passes its colour to the text, if there is one. When the
 * "Hide" animation ends the letter destroys itself, so a caller only has to start the hide.
 */
#include "puzzle/ui/game/wordarea/WordLetter.h"

#include "engine/text/Culture.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Game {

WordLetter::WordLetter(Engine::UI::Text* uiText, Settings settings) : Base(std::move(settings)), uiText_(uiText) {}

void WordLetter::setLetter(const std::string& letter) {
    if (uiText_) uiText_->setText(Engine::Culture::toUpper(letter));
}

// Without a text the letter reports white.
Engine::Color WordLetter::getColor() const { return uiText_ ? uiText_->getColor() : Engine::Color::white(); }

void WordLetter::setColor(Engine::Color color) {
    if (uiText_) uiText_->setColor(color);
}

void WordLetter::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Base::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (animName == "Hide" && !isStartingEvent) destroy(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
