#pragma once

#include "common/LetterString.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include <vector>

namespace Korvalin::Lumetria::Game::UI::Game {
class Letter;
class Letters;
} // namespace Korvalin::Lumetria::Game::UI::Game

namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Hand;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the letter ring on level 1: the ring is lifted over the dark scene and the
// hand demonstrates an unopened crossword word on it until the player uses the ring or
// shuffles. Closing the window lights the scene, but the hand goes on.
class Level1 : public LevelBase {
public:
    Level1() = default;

    bool init() override;
    void onSceneShown() override;
    void onElementInteracted(Element& element) override;
    void onTutorialWindowClosed() override;
    void onSceneEnd() override;
    void onTutorialEnded() override;
    const char* getName() const override { return "Level1"; }

    const Common::LetterString& getWord() const { return word_; }
    const std::vector<Element*>& getWordLetterElements() const { return uiWordLetterElements_; }
    const std::vector<Game::Letter*>& getWordLetters() const { return uiWordLetters_; }
    Hand* getHand() const { return uiHand_; }

protected:
    // What differs on the hidden-words lesson.
    virtual bool takeControlsToHide(std::vector<Anim::Base*>& controls) const;
    virtual bool takeOwnElements() { return true; }
    // True when the lesson was passed or has nothing to show; otherwise marks it passed.
    virtual bool checkAndSetFlag();
    virtual std::vector<Common::LetterString> getCandidateWords() const;
    virtual void liftElements();
    virtual void frameElements() {}
    virtual void putElementsBack();
    virtual bool getIsEndID(const std::string& id) const;
    const char* textID_ = "tutorial.level1";

    void endHand();

    Element* uiLettersElement_ = nullptr;
    Game::Letters* uiLetters_ = nullptr;

private:
    Engine::Async<void> showLesson();
    void chooseWord();

    Common::LetterString word_;
    std::vector<Element*> uiWordLetterElements_;
    std::vector<Game::Letter*> uiWordLetters_;
    Hand* uiHand_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
