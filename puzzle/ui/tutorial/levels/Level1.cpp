/*
 * Picks a word at random from getCandidateWords, matches its letters to the letters on the ring
 * and hands them to the hand, which demonstrates the word after the start delay. init does all
 * lookups first, then hides controls, tests the flag, lifts the ring and chooses the word, so
 * showLesson only has to darken the scene, show the text and start the hand. A subclass changes
 * the words, the controls and the lifted elements through the virtual hooks and leaves this order
 * alone.
 */
#include "puzzle/ui/tutorial/levels/Level1.h"

#include "common/Random.h"
#include "common/lumetriabase/Level.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "ui/anim/Base.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Hand.h"
#include "puzzle/ui/tutorial/Screen.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

bool Level1::takeControlsToHide(std::vector<Anim::Base*>& controls) const {
    return takeControls({"lightHintButton", "hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton",
                         "additionalWordsButton"},
                        controls);
}

bool Level1::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel1Passed()) return true;
    // Marked at init and not at the end, so the lesson counts as passed even if the player leaves
    // before touching the ring.
    internalDataManager_->setIsTutorialLevel1Passed(true);
    return false;
}

// Keeps the crossword's own order. Without a level the list is empty; without scene progress no
// word counts as opened, so all of them are candidates.
std::vector<Common::LetterString> Level1::getCandidateWords() const {
    std::vector<Common::LetterString> words;
    if (!gameLevel_) return words;
    for (const auto& word : gameLevel_->getCrossword().getWords()) {
        const auto& opened = sceneProgress_ ? sceneProgress_->openedWords : std::vector<Common::LetterString>{};
        if (std::find(opened.begin(), opened.end(), word.getWord()) == opened.end()) words.push_back(word.getWord());
    }
    return words;
}

bool Level1::getIsEndID(const std::string& id) const { return id == "letters" || id == "shuffleButton"; }

bool Level1::init() {
    if (!LevelBase::init()) return false;
    uiLettersElement_ = getElementByID("letters");
    uiLetters_ = getComponentFromElementByID<Game::Letters>("letters");
    std::vector<Anim::Base*> hidden;
    bool isComplete = takeControlsToHide(hidden);
    const auto& letterElements = getElementsByID("letter");
    uiHand_ = uiScreen_->getHand();
    if (!uiHand_) Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": the tutorial screen has no hand");
    // takeOwnElements stands last in the chain, so a subclass does its own lookups only once the
    // shared ones have succeeded.
    if (!uiLettersElement_ || !uiLetters_ || !isComplete || letterElements.empty() || !uiHand_ || !takeOwnElements()) {
        return false;
    }
    // chooseWord uses the Letter component of these elements without a null check, so one element
    // without it has to stop init here.
    for (Element* element : letterElements) {
        if (!element->object()->getComponent<Game::Letter>()) {
            Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() +
                               ": a tutorial element \"letter\" is not on a ring letter");
            return false;
        }
    }
    hideControls(hidden);
    if (checkAndSetFlag()) {
        endTutorial();
        return true;
    }
    liftElements();
    chooseWord();
    uiHand_->init(*uiLetters_, uiWordLetters_);
    return true;
}

void Level1::chooseWord() {
    auto words = getCandidateWords();
    uiWordLetterElements_.clear();
    uiWordLetters_.clear();
    if (words.empty()) {
        Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": no word is left to demonstrate");
        return;
    }
    word_ = words[static_cast<std::size_t>(Common::Random::getInt(0, static_cast<int>(words.size())))];
    const auto& letterElements = getElementsByID("letter");
    // Each letter takes the first ring letter with the same text that is not taken yet. For A, B,
    // A on a ring of A, C, A, B the picks are ring places 0, 3, 2. A letter with no free match is
    // passed over, which leaves the two lists shorter than the word but still matched index by
    // index.
    for (int i = 0; i < word_.getLettersCount(); ++i) {
        const std::string letter = word_.getLetter(i);
        for (Element* element : letterElements) {
            auto* uiLetter = element->object()->getComponent<Game::Letter>().get();
            if (uiLetter->getLetter() != letter) continue;
            if (std::find(uiWordLetters_.begin(), uiWordLetters_.end(), uiLetter) != uiWordLetters_.end()) continue;
            uiWordLetterElements_.push_back(element);
            uiWordLetters_.push_back(uiLetter);
            break;
        }
    }
}

void Level1::liftElements() { uiLettersElement_->toElementsContainer(); }

void Level1::putElementsBack() { uiLettersElement_->toOriginalContainer(); }

void Level1::onSceneShown() { Engine::forget(showLesson()); }

Engine::Async<void> Level1::showLesson() {
    auto self = shared_from_this();
    if (!co_await waitWhileRunning(startDelay)) co_return;
    takeScreen();
    showWindow(textID_, true);
    frameElements();
    // Without a letter of the word on the ring there is nothing to demonstrate.
    uiHand_->start();
}

void Level1::endHand() {
    if (!uiHand_) return;
    uiHand_->setIsEnded(true);
    uiHand_->hideAnim(false);
}

void Level1::onElementInteracted(Element& element) {
    if (!getIsEndID(element.getID())) return;
    hideWindow();
    endHand();
    endTutorial();
}

void Level1::onTutorialWindowClosed() {
    releaseScreen();
    putElementsBack();
}

void Level1::onSceneEnd() { endHand(); }

// May follow a window close. The screen is then released only once, but putElementsBack runs again
// and must bear it.
void Level1::onTutorialEnded() { onTutorialWindowClosed(); }

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
