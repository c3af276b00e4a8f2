#pragma once

#include "engine/core/Object.h"
#include "ui/anim/Base.h"

#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::Game {

class WordLetter;

// One composed word: its letters in a row kept centred on the word's middle, a short result
// colour, then its hide, after which it destroys itself.
class Word : public Anim::Base {
public:
    static constexpr float letterMoveTime = 0.125f;
    static constexpr float colorTime = 0.25f;
    static constexpr float resultTime = 0.5f;

    explicit Word(Engine::Template uiLetterTemplate = {}, Settings settings = {});

    void addLetter(const std::string& letter);
    // Nothing without letters.
    void removeLastLetter();
    void doOpenedNow();
    void doAlreadyOpen();
    void doNotFound();
    const std::vector<WordLetter*>& getUILetters() const { return uiLetters_; }

protected:
    void onTimerEndedEvent(float requiredTime) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onColorAnimStartedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime) override;
    void onColorAnimUpdateEvent(Engine::Color savedColor, Engine::Color currentColor, Engine::Color requiredColor,
                                float elapsedTime, float requiredTime) override;
    void onColorAnimEndedEvent(Engine::Color savedColor, Engine::Color requiredColor, float requiredTime) override;

private:
    void startResult(Engine::Color color);
    void setLettersColor(Engine::Color color);
    void moveToTargets();

    Engine::Template uiLetterTemplate_;
    std::vector<WordLetter*> uiLetters_;
    // Where each letter's left edge settles in the row as it stands.
    std::vector<float> targetsX_;
    // The letters' objects, so a raw letter stays valid while it is in the row.
    std::vector<std::shared_ptr<Engine::Object>> letterObjects_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
