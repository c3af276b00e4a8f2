#pragma once

#include "common/LetterString.h"
#include "common/crosswordbase/Crossword.h"
#include "puzzle/enums/game/CrosswordResultCheck.h"
#include "puzzle/enums/game/ScreenReplicaType.h"
#include "puzzle/interfaces/game/IHintsState.h"
#include "puzzle/interfaces/game/ILettersAddition.h"
#include "puzzle/interfaces/game/ILettersChecking.h"
#include "puzzle/interfaces/game/IWordOpened.h"
#include "ui/DarknessScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {
class IElement;
}
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
class WordDescriptionDictionaryButton;
class WordDescriptionDictionaryWindow;
} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
namespace Korvalin::Lumetria::Game::UI::Shop {
class ShopScreen;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class AcquisitionAdditionalWordsWindow;
}
namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class AdditionalWordsButton;
class AdditionalWordsWindow;
} // namespace Korvalin::Lumetria::Game::UI::Game
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class HintWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

class GameSceneHintButtons;

// What the game scene's controller asks of its screen elements: the grid, the letter ring,
// the composed word, the stars bar, the praise ribbon, the banner, the coin panel and the
// scene's slide/pop elements. The scene wires it to its elements; the controller's play
// logic stays apart from how they are drawn.
class GameBoard {
public:
    using ScreenReplicaCompletedEvent = std::function<void(Enums::Game::ScreenReplicaType)>;

    virtual ~GameBoard() = default;

    // Grid: formed once, then given the controller as hammer state and word-opened receiver.
    virtual void formCrossword(const Common::CrosswordBase::Crossword& crossword, Interfaces::Game::IHintsState& hintsState,
                               Interfaces::Game::IWordOpened& wordOpened) = 0;
    virtual Enums::Game::CrosswordResultCheck checkWord(const Common::LetterString& letters) = 0;
    virtual void openWord(const Common::LetterString& word, bool isWithoutAnimation, bool isSkipEvent) = 0;
    virtual void openLetter(const Common::LetterString& word, int letterIndex, bool isWithoutAnimation,
                            bool isSkipEvent) = 0;
    virtual void quakeOpenedWord(const Common::LetterString& word) = 0;
    virtual bool checkVictory() = 0;
    virtual void showCrossword() = 0;
    virtual void hideCrossword() = 0;

    // Ring: formed once with the controller as its letters-addition and letters-checking receiver.
    virtual void formLetters(const Common::LetterString& letters, Interfaces::Game::ILettersAddition& lettersAddition,
                             Interfaces::Game::ILettersChecking& lettersChecking) = 0;
    virtual void lockLetters() = 0;
    virtual void unlockLetters() = 0;

    // A judgement shown on the composed word first, then on the ring.
    virtual void doNotEnoughLetters() = 0;
    virtual void doJustOpened() = 0;
    virtual void doAlreadyOpen() = 0;
    virtual void doNotFound() = 0;

    // Composed word.
    virtual void addLetter(const std::string& letter) = 0;
    virtual void removeLastLetter() = 0;
    virtual void clearWord() = 0;

    // The hidden-words and dictionary buttons beside the ring, shown or hidden at once.
    virtual void setIsExtraButtonShown(bool isShown) = 0;
    virtual void setIsWordDescriptionDictionaryButtonShown(bool isShown) = 0;

    // Stars bar: progress 0 to 1 of the level's full experience; the stars it lights.
    virtual void setStarsProgress(float progress) = 0;
    virtual int getStarsCount() const = 0;

    // Praise ribbon; an empty text shows nothing. The completed event gets the ribbon's type.
    virtual void setScreenReplicaCompletedEvent(ScreenReplicaCompletedEvent completedEvent) = 0;
    virtual void showScreenReplica(const std::string& text, int experienceCount, int coinsCount,
                                   Enums::Game::ScreenReplicaType type, bool isBlocking) = 0;
    // A "+count" experience label rising from a cell.
    virtual void showHintExperience(UI::Game::CrosswordCell& uiCell, int count) = 0;

    virtual void showBanner(const std::string& text) = 0;
    virtual void setCoinsCount(int coinsCount) = 0;

    // Hidden words: the window, its "+" button and the dimming layer under the window; none
    // on a board without them. The four hint buttons lock while the window is open.
    virtual UI::Game::AdditionalWordsWindow* getAdditionalWordsWindow() = 0;
    virtual UI::Game::AdditionalWordsButton* getAdditionalWordsButton() = 0;
    virtual UI::DarknessScreen* getDarknessScreen() = 0;
    virtual void lockHintButtons() = 0;
    virtual void unlockHintButtons() = 0;

    // The scene's slide/pop elements: set up once, then shown and hidden together.
    // Shows the background catalogue's current picture behind the board.
    virtual void showBackground() {}
    virtual void initElements() = 0;
    virtual void showElements() = 0;
    virtual void hideElements() = 0;

    // Level tutorials: the scene's tutorial controller (null without one), the receiver of the
    // ring's tutorial elements, and the end of the ring's demonstrated selection.
    virtual UI::Tutorial::Controller* getTutorialController() const = 0;
    virtual void setTutorialElementInterface(Interfaces::Tutorial::IElement* elementInterface) = 0;
    virtual void endTutorialWordSelection() = 0;
    // Word-meaning dictionary: the "?" button and its window; none where the board lacks them.
    virtual UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButton* getWordDescriptionDictionaryButton() const = 0;
    virtual UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow* getWordDescriptionDictionaryWindow() const = 0;
    // Windows, shop and scene changes: the settings and back buttons, the language window's
    // change, the coin panel's shop button and free-coins mark. Set once, before initElements.
    struct WindowEvents {
        std::function<void()> settingsClicked;
        std::function<void()> backClicked;
        std::function<void()> languageChanged;
        std::function<void()> shopClicked;
        std::function<void(bool isEnabled)> shopExclamationMark;
    };
    virtual void setWindowEvents(WindowEvents events) = 0;
    // False when the scene has no settings window.
    virtual bool showSettingsWindow() = 0;
    // None when the scene has no shop screen.
    virtual UI::Shop::ShopScreen* getShopScreen() = 0;
    // The slide/pop elements but the coin panel, which stays up over the shop.
    virtual void showElementsButShopControlPanel() = 0;
    virtual void hideElementsButShopControlPanel() = 0;
    // The end-of-level offer of the unfound hidden words; none on a screen without it.
    virtual UI::Game::AcquisitionAdditionalWordsWindow* getAcquisitionAdditionalWordsWindow() const = 0;
    // Hints: the buttons, the hammer's dimming layer and text window (each null where the
    // board has none), the grid's choice of cells, and the animations that open them.
    enum class HintAnimationType : std::uint8_t { light = 0, hammer = 1, zipper = 2 };
    virtual GameSceneHintButtons* getHintButtons() = 0;
    virtual UI::DarknessScreen* getDarknessScreenHintHammer() = 0;
    virtual UI::Tutorial::HintWindow* getHintWindow() = 0;
    // The closed cells no hint has claimed and whose opening has not begun.
    virtual int getClosedCellsCount() const = 0;
    // A cell claimed for a hint; null when none is left.
    virtual UI::Game::CrosswordCell* getRandomClosedLetterAndMakeItIndependent() = 0;
    // The animation made in the hint-animations container and started on the cell (the
    // zipper from the edge positionIndex); it opens the cell and goes by itself. Null when
    // the board cannot make it.
    virtual std::shared_ptr<Engine::Object> makeHintAnimation(HintAnimationType type, UI::Game::CrosswordCell& uiCell,
                                                              int positionIndex) = 0;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
