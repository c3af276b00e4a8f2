/*
 * Declares the board the game controller plays on as one class over the scene's separate parts. An
 * instance comes from build, which sets the part pointers that the other methods use unchecked.
 * The overrides carry the controller's orders to the grid, ring, word area, bars and windows,
 * while the plain getters hand out the parts themselves. The board keeps the canvas by shared
 * pointer and most components by plain pointer, so those are valid no longer than their objects in
 * the scene.
 */
#pragma once

#include "puzzle/scenecontrollers/GameBoard.h"
#include "puzzle/scenecontrollers/GameSceneAdditionalWords.h"
#include "puzzle/scenecontrollers/GameSceneHintButtons.h"
#include "puzzle/scenecontrollers/GameSceneTutorial.h"
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/scenecontrollers/GameSceneWindows.h"
#include "puzzle/scenecontrollers/GameSceneHintLayer.h"

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Object;
class Sprite;
}
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Background {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class AcquisitionAdditionalWordsWindow;
class Crossword;
class Letters;
class ScreenReplica;
class StarsProgressBar;
class WordArea;
} // namespace Korvalin::Lumetria::Game::UI::Game
namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
class WordDescriptionDictionaryButton;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}
namespace Korvalin::Lumetria::Game::UI::Shop {
class ShopControlPanel;
class ShopScreen;
} // namespace Korvalin::Lumetria::Game::UI::Shop

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "Game" scene's screen, made in code on the reference screen: the coin panel and the
// stars bar at the top, the grid, the composed word, the letter ring with its OK, Cancel and
// shuffle buttons, the praise line and the banner; and the board the controller plays on.
class GameSceneBoard final : public GameBoard {
public:
    // Where the stars sit on the bar: they light at half, three quarters and full.
    static constexpr float oneStarProgress = 0.5f;
    // On a bar that runs from 0 to 1, a progress of 0.8 is past this mark and short of the third.
    // The three marks must stay in rising order.
    static constexpr float twoStarsProgress = 0.75f;
    static constexpr float threeStarsProgress = 1.0f;

    // Builds the screen's objects under a new canvas of the scene.
    static std::unique_ptr<GameSceneBoard> build();
    // Returns a reference to the board's own pointer. Copy it if the canvas has to be held after
    // the board is gone.
    const std::shared_ptr<Engine::Object>& getCanvas() const { return canvas_; }

    // Both interfaces are kept by address, so they must live as long as the grid may call them.
    void formCrossword(const Common::CrosswordBase::Crossword& crossword, Interfaces::Game::IHintsState& hintsState,
                       Interfaces::Game::IWordOpened& wordOpened) override;
    Enums::Game::CrosswordResultCheck checkWord(const Common::LetterString& letters) override;
    // Opening goes straight to the grid, and the two flags are passed on unchanged.
    void openWord(const Common::LetterString& word, bool isWithoutAnimation, bool isSkipEvent) override;
    void openLetter(const Common::LetterString& word, int letterIndex, bool isWithoutAnimation, bool isSkipEvent) override;
    void quakeOpenedWord(const Common::LetterString& word) override;
    bool checkVictory() override;
    void showCrossword() override;
    void hideCrossword() override;
    // Call it with objects that outlive the ring's use of them, because their addresses are
    // stored.
    void formLetters(const Common::LetterString& letters, Interfaces::Game::ILettersAddition& lettersAddition,
                     Interfaces::Game::ILettersChecking& lettersChecking) override;
    void lockLetters() override;
    void unlockLetters() override;
    void doNotEnoughLetters() override;
    void doJustOpened() override;
    void doAlreadyOpen() override;
    void doNotFound() override;
    void addLetter(const std::string& letter) override;
    void removeLastLetter() override;
    void clearWord() override;
    // Showing has no effect after a tutorial has hidden the button for good.
    void setIsExtraButtonShown(bool isShown) override;
    void setIsWordDescriptionDictionaryButtonShown(bool isShown) override;
    void setStarsProgress(float progress) override;
    int getStarsCount() const override;
    // Replaces the earlier handler. Set it before the first ribbon is asked for, because a ribbon
    // finishing without a handler is reported to nobody.
    void setScreenReplicaCompletedEvent(ScreenReplicaCompletedEvent completedEvent) override;
    // An empty text or a ribbon refused by the screen counts as completed, and the handler is then
    // called within this call.
    void showScreenReplica(const std::string& text, int experienceCount, int coinsCount,
                           Enums::Game::ScreenReplicaType type, bool isBlocking) override;
    void showHintExperience(UI::Game::CrosswordCell& uiCell, int count) override;
    void showBanner(const std::string& text) override;
    void setCoinsCount(int coinsCount) override;
    // The window and the dimming layer start as null and come with the second stage of the hidden
    // words' build, which has run by the time build returns.
    UI::Game::AdditionalWordsWindow* getAdditionalWordsWindow() override { return additionalWords_.getWindow(); }
    UI::Game::AdditionalWordsButton* getAdditionalWordsButton() override { return additionalWords_.getButton(); }
    UI::DarknessScreen* getDarknessScreen() override { return additionalWords_.getDarknessScreen(); }
    void lockHintButtons() override;
    void unlockHintButtons() override;
    void initElements() override;
    // Readies the background alone, without the other elements that initElements covers.
    void showBackground() override;
    void showElements() override;
    void hideElements() override;
    UI::Tutorial::Controller* getTutorialController() const override;
    void setTutorialElementInterface(Interfaces::Tutorial::IElement* elementInterface) override;
    void endTutorialWordSelection() override;
    void setWindowEvents(WindowEvents events) override;
    bool showSettingsWindow() override;
    UI::Shop::ShopScreen* getShopScreen() override;
    // This pair leaves the coin panel as it is, for moments when the rest of the screen changes
    // around it.
    void showElementsButShopControlPanel() override;
    void hideElementsButShopControlPanel() override;
    UI::Game::AcquisitionAdditionalWordsWindow* getAcquisitionAdditionalWordsWindow() const override {
        return acquisitionAdditionalWordsWindow_;
    }
    // Points at a member, so it is not null and is valid as long as the board.
    GameSceneHintButtons* getHintButtons() override { return &hintButtons_; }
    // A separate dimming layer from the hidden words' one: it belongs to the hint layer, and the
    // two are shown and hidden independently.
    UI::DarknessScreen* getDarknessScreenHintHammer() override { return hintLayer_.getDarknessScreen(); }
    UI::Tutorial::HintWindow* getHintWindow() override { return hintLayer_.getHintWindow(); }
    int getClosedCellsCount() const override;
    UI::Game::CrosswordCell* getRandomClosedLetterAndMakeItIndependent() override;
    std::shared_ptr<Engine::Object> makeHintAnimation(HintAnimationType type, UI::Game::CrosswordCell& uiCell,
                                                      int positionIndex) override;

    // The accessors from here to getAdditionalWords are not marked as overrides. They serve code
    // that holds this class itself and not a GameBoard.
    GameSceneWindows& getWindows() { return windows_; }

    GameSceneTutorial& getTutorial() { return tutorial_; }
    UI::Game::Crossword* getCrossword() const { return crossword_; }
    UI::Game::Letters* getLetters() const { return letters_; }
    UI::Game::WordArea* getWordArea() const { return wordArea_; }
    UI::Shop::ShopControlPanel* getShopControlPanel() const { return shopControlPanel_; }
    UI::Game::StarsProgressBar* getStarsProgressBar() const { return starsProgressBar_; }
    GameSceneHintLayer& getHintLayer() { return hintLayer_; }
    GameSceneAdditionalWords& getAdditionalWords() { return additionalWords_; }
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButton* getWordDescriptionDictionaryButton() const override {
        return wordDescriptionDictionaryButton_;
    }
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow* getWordDescriptionDictionaryWindow() const override {
        return wordDescriptionDictionary_.getWindow();
    }

private:
    // Leaves the part pointers null. Most methods use them without a check, so build is the one
    // way to get a usable board.
    GameSceneBoard() = default;

    // The background picture's tint: even a white picture ends dark enough for white texts and
    // for the composed word in its orange (3 to 1 at least), behind light plates too.
    static constexpr Engine::Color backgroundShade{0.32f, 0.33f, 0.36f, 1.0f};
    // The room a "+N" label keeps under the top bar, in canvas units.
    static constexpr float topBarClearance = 16.0f;

    // The screen y of the top bar's lowest edge, less that room.
    float getTopBarBottom() const;

    // Root of the objects build creates, and the parent given to each "+N" label.
    std::shared_ptr<Engine::Object> canvas_;
    // This and the other plain pointers below do not own their components. They must not be
    // deleted here or used once the scene's objects are destroyed.
    UI::Background::Controller* background_ = nullptr;
    // The "+N" of a letter a hint opened rises with it.
    std::shared_ptr<const Engine::Sprite> experienceIcon_;
    UI::Game::Crossword* crossword_ = nullptr;
    UI::Game::Letters* letters_ = nullptr;
    UI::Game::WordArea* wordArea_ = nullptr;
    UI::Shop::ShopControlPanel* shopControlPanel_ = nullptr;
    UI::Notification::NotificationController* banner_ = nullptr;
    UI::Game::StarsProgressBar* starsProgressBar_ = nullptr;
    UI::Game::ScreenReplica* screenReplica_ = nullptr;
    // The two buttons are kept as objects and not as components, since showing them switches the
    // whole object and first looks for a control that hides it for good.
    std::shared_ptr<Engine::Object> extraButton_;
    std::shared_ptr<Engine::Object> dictionaryButton_;
    // Kept here as well as behind the ribbon's own event, so a refused ribbon can be reported in
    // the same way. It may be empty and is checked before each call.
    ScreenReplicaCompletedEvent replicaCompletedEvent_;
    // The scene parts held by value need their full headers above, while the types behind pointers
    // are just declared. They start empty and are assigned during build.
    GameSceneHintButtons hintButtons_;
    GameSceneAdditionalWords additionalWords_;
    GameSceneHintLayer hintLayer_;
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButton* wordDescriptionDictionaryButton_ = nullptr;
    GameSceneTutorial tutorial_;
    GameSceneWordDescriptionDictionary wordDescriptionDictionary_;
    // Filled in two stages: the buttons early in build, the windows as its last step.
    GameSceneWindows windows_;
    UI::Shop::ShopScreen* shopScreen_ = nullptr;
    UI::Game::AcquisitionAdditionalWordsWindow* acquisitionAdditionalWordsWindow_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
