/*
 * Reuses the ring lesson's flow for additional words by overriding its hooks: the candidates are
 * the additional words not found yet, and their button is lifted, framed and put back together
 * with the ring. It also needs the composed-word area, because the demonstrated word has to be
 * wiped from both the area and the ring when the player takes over or the scene ends.
 */
#include "puzzle/ui/tutorial/levels/Level3.h"

#include "common/lumetriabase/Level.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/wordarea/WordArea.h"
#include "puzzle/ui/tutorial/Element.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The additional words button is not in this list, since this lesson lifts and frames it.
bool Level3::takeControlsToHide(std::vector<Anim::Base*>& controls) const {
    return takeControls({"lightHintButton", "hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton"},
                        controls);
}

bool Level3::takeOwnElements() {
    uiAdditionalWordsButtonElement_ = getElementByID("additionalWordsButton");
    if (auto* world = Engine::World::current()) {
        auto areas = world->findObjectsOfType<Game::WordArea>();
        if (!areas.empty()) uiWordArea_ = areas.front().get();
    }
    if (!uiWordArea_) Engine::Log::error("UI::Tutorial::Levels::Level3: the scene has no composed-word area");
    return uiAdditionalWordsButtonElement_ && uiWordArea_;
}

bool Level3::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel3Passed()) return true;
    internalDataManager_->setIsTutorialLevel3Passed(true);
    // Counted as passed even with nothing left to teach it on.
    return getCandidateWords().empty();
}

std::vector<Common::LetterString> Level3::getCandidateWords() const {
    std::vector<Common::LetterString> words;
    if (!gameLevel_) return words;
    for (const auto& word : gameLevel_->getAdditionalWords()) {
        const auto& found = sceneProgress_ ? sceneProgress_->openedAdditionalWords : std::vector<Common::LetterString>{};
        if (std::find(found.begin(), found.end(), word) == found.end()) words.push_back(word);
    }
    return words;
}

bool Level3::getIsEndID(const std::string& id) const {
    // The framed button ends the lesson here too, besides the ring and the shuffle button.
    return id == "letters" || id == "shuffleButton" || id == "additionalWordsButton";
}

void Level3::liftElements() {
    Level1::liftElements();
    uiAdditionalWordsButtonElement_->toElementsContainer();
}

void Level3::frameElements() { uiAdditionalWordsButtonElement_->highlight(); }

void Level3::putElementsBack() {
    Level1::putElementsBack();
    uiAdditionalWordsButtonElement_->toOriginalContainer();
    uiAdditionalWordsButtonElement_->lowlight();
}

void Level3::clearWord() {
    uiWordArea_->clear();
    uiLetters_->clear();
}

void Level3::onElementInteracted(Element& element) {
    if (!getIsEndID(element.getID())) return;
    // The hand stops before the clearing, so the wipe does not happen under a running
    // demonstration. The base call below stops it a second time, so endHand has to stand
    // repeating.
    endHand();
    clearWord();
    Level1::onElementInteracted(element);
}

void Level3::onSceneEnd() {
    Level1::onSceneEnd();
    clearWord();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
