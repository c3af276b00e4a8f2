#pragma once

#include "puzzle/ui/tutorial/levels/Level1.h"

namespace Korvalin::Lumetria::Game::UI::Game {
class WordArea;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The hidden-words lesson on level 3: as on level 1, but the hand demonstrates a hidden word
// not found yet, the hidden-words button is lifted and framed beside the ring, and the end
// clears the demonstrated word. With every hidden word found it shows nothing.
class Level3 final : public Level1 {
public:
    Level3() { textID_ = "tutorial.level3"; }

    void onElementInteracted(Element& element) override;
    void onSceneEnd() override;
    const char* getName() const override { return "Level3"; }

protected:
    bool takeControlsToHide(std::vector<Anim::Base*>& controls) const override;
    bool takeOwnElements() override;
    bool checkAndSetFlag() override;
    std::vector<Common::LetterString> getCandidateWords() const override;
    void liftElements() override;
    void frameElements() override;
    void putElementsBack() override;
    bool getIsEndID(const std::string& id) const override;

private:
    void clearWord();

    Element* uiAdditionalWordsButtonElement_ = nullptr;
    Game::WordArea* uiWordArea_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
