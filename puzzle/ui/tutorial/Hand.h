#pragma once

#include "engine/core/Async.h"
#include "engine/core/Math.h"
#include "ui/anim/Panel.h"

#include <vector>

namespace Korvalin::Lumetria::Game::UI::Game {
class Letter;
class Letters;
} // namespace Korvalin::Lumetria::Game::UI::Game

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// The hand that demonstrates a word on the letter ring, over and over until it is ended: it
// shows on the first letter, glides from letter to letter drawing the ring's band, hides on
// the last, and after a pause clears the demonstrated selection and starts again.
class Hand final : public Anim::Panel {
public:
    static constexpr float moveTime = 1.0f;
    static constexpr float pauseTime = 0.5f;
    // Where the band starts beside the first letter's centre, in ring space.
    static constexpr Engine::Vector2 pointerStartOffset{0.1f, 0.0f};

    using Anim::Panel::Panel;

    // Records the hand's place over each letter and puts it on the first.
    void init(Game::Letters& uiLettersController, std::vector<Game::Letter*> uiLetters);
    // False, and nothing shown, without a letter to demonstrate.
    bool start();
    void end();

    bool getIsEnded() const { return isEnded_; }
    void setIsEnded(bool isEnded) { isEnded_ = isEnded; }
    int getCurrentPosIndex() const { return currentPosIndex_; }
    const std::vector<Engine::Vector2>& getPositions() const { return positions_; }
    const std::vector<Game::Letter*>& getUILetters() const { return uiLetters_; }

protected:
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onMoveAnimStartedEvent(Engine::Vector2 savedOffset, Engine::Vector2 requiredOffset, float requiredTime) override;
    void onMoveAnimUpdateEvent(Engine::Vector2 savedOffset, Engine::Vector2 currentOffset, Engine::Vector2 requiredOffset,
                               float elapsedTime, float requiredTime) override;
    void onMoveAnimEndedEvent(Engine::Vector2 savedOffset, Engine::Vector2 requiredOffset, float requiredTime) override;

private:
    // Records the hand's place over each letter and puts it on the current one.
    void placeOnLetters();
    void moveOn();
    Engine::Flow restartCycle();
    std::size_t nextIndex() const;

    Game::Letters* uiLettersController_ = nullptr;
    std::vector<Game::Letter*> uiLetters_;
    std::vector<Engine::Vector2> positions_;
    int currentPosIndex_ = 0;
    bool isEnded_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
