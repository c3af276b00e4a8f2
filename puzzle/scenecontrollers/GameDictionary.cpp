/*
 * Lets the player look up the meanings of the level's words and gives the lookup window its access
 * to the shop. Setup ties the button to the click handler and registers this scene as the window's
 * callback and its shop. A click builds one list for the crossword words and one for the
 * additional words from the level, the model and the localized dictionary, hands both to the
 * window, and only then plays the showing animation. The shop methods at the end forward to the
 * board's shop screen.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"
#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButton.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "server/utils/SaveUtils.h"
#include "shop/ShopScreen.h"
#include "puzzle/ui/tutorial/Element.h"

#include <algorithm>
#include <exception>

namespace Korvalin::Lumetria::Game::SceneControllers {

// Keeps the order and any duplicates of words, giving one entry for each. A null dictionary and a
// failed lookup are treated alike: the entry gets noDesc as its text.
std::vector<Game::WordDesc> Game::makeWordDescriptionDictionaryWordsDesc(
    const std::vector<Common::LetterString>& words, const std::vector<Common::LetterString>& openedWords,
    const std::unordered_set<Common::LetterString>& openedDescs,
    const Common::WordDescriptionDictionaryLib::WordDescriptionDictionary* dictionary, const std::string& noDesc) {
    std::vector<WordDesc> wordsDesc;
    wordsDesc.reserve(words.size());
    for (const auto& word : words) {
        const bool isOpenedWord = std::find(openedWords.begin(), openedWords.end(), word) != openedWords.end();
        std::string description;
        if (!dictionary || !dictionary->tryGetWordDescription(word, description)) description = noDesc;
        // The last flag is true for an opened word even when openedDescs lacks it. A word still
        // unopened whose description was opened gives false, its text, true; one in neither list
        // gives false, its text, false.
        wordsDesc.emplace_back(word, isOpenedWord, std::move(description), isOpenedWord || openedDescs.contains(word));
    }
    return wordsDesc;
}

void Game::initWordDescriptionDictionary() {
    // Kept here because the window receives it later, with the word lists, on each opening.
    wordDescriptionDictionaryTutorialController_ = getTutorialController();
    if (auto* button = board_->getWordDescriptionDictionaryButton()) {
        button->setClickedEvent(Engine::weakCallback(*this, [this] { onButtonWordDescriptionDictionaryClicked(); }));
    }
    if (auto* window = board_->getWordDescriptionDictionaryWindow()) {
        window->setCallback(this);
        window->setShop(this);
    }
}

void Game::onButtonWordDescriptionDictionaryClicked() {
    // After the victory the level's progress is gone: there is nothing left to look up.
    if (!isLevelLoaded_ || isVictoryLocked_) return;
    auto* window = board_->getWordDescriptionDictionaryWindow();
    if (!window) {
        Engine::Log::error("SceneControllers.Game: the scene has no word-meaning dictionary to open");
        return;
    }
    // Open already: its lists stay as the player left them.
    if (window->getIsShown()) return;
    // The tutorial hears of the tap only after the checks above, so a refused tap does not count
    // as an interaction.
    if (auto* button = board_->getWordDescriptionDictionaryButton()) {
        onTutorialElementInteracted(UI::Tutorial::Element::of(*button->object()));
    }
    const auto& data = model();
    const auto openedCrosswordDescs = Utils::SaveUtils::getOpenedCrosswordWordDescs(*level_, data.getOpenedCrosswordWordDescs());
    const auto openedAdditionalDescs =
        Utils::SaveUtils::getOpenedAdditionalWordDescs(*level_, data.getOpenedAdditionalWordDescs());
    // Stays null when getDictionary throws, which the list builder accepts.
    const Common::WordDescriptionDictionaryLib::WordDescriptionDictionary* dictionary = nullptr;
    try {
        dictionary = &managers_.localizationManager->getDictionary();
    } catch (const std::exception& error) {
        // Every meaning then reads as missing; the words are still listed.
        Engine::Log::error(std::string("SceneControllers.Game: ") + error.what());
    }
    const std::string& noDesc = getInterfaceText("dictionaries.noDesc");

    // The crossword holds word objects, so their letter strings are copied out first; the
    // additional words are passed as they are.
    std::vector<Common::LetterString> crosswordWords;
    for (const auto& word : level_->getCrossword().getWords()) crosswordWords.push_back(word.getWord());
    window->setData(wordDescriptionDictionaryTutorialController_, *level_,
                    makeWordDescriptionDictionaryWordsDesc(crosswordWords, openedWords_, openedCrosswordDescs, dictionary, noDesc),
                    makeWordDescriptionDictionaryWordsDesc(level_->getAdditionalWords(), openedAdditionalWords_,
                                                           openedAdditionalDescs, dictionary, noDesc));
    window->showAnim();
}

// The window's shop opens at once over it; the window's own closing handler, on top of the
// shop's stack while the window is shown, leaves the scene as it is when that shop closes.
void Game::openShopForWordDescriptions() {
    // Refuses while a shop is already open, a scene change has begun or the victory has locked the
    // level.
    if (isShopOpened_ || isSceneChangeStarted_ || isVictoryLocked_) return;
    auto* shopScreen = board_->getShopScreen();
    if (!shopScreen) {
        Engine::Log::error("SceneControllers.Game: the scene has no shop screen to open");
        return;
    }
    shopOpeningReason_ = ShopOpeningReason::none;
    shopScreen->addFullProducts();
    // Only the meaning hints ask for coins here.
    shopScreen->setOpeningNote(hintNeedsCoinsTextID);
    shopScreen->show(false);
}

// Takes ownership of the event. On a board with no shop screen it is dropped, and the matching pop
// does nothing either.
void Game::pushShopScreenHiddenEventForWordDescriptions(ShopScreenHiddenEvent shopScreenHiddenEvent) {
    if (auto* shopScreen = board_->getShopScreen()) shopScreen->pushScreenHiddenEvent(std::move(shopScreenHiddenEvent));
}

// Removes whichever event is on top, so pushes and pops have to pair up in reverse order.
void Game::popShopScreenHiddenEventForWordDescriptions() {
    if (auto* shopScreen = board_->getShopScreen()) shopScreen->popScreenHiddenEvent();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
