#pragma once

#include "common/LetterString.h"
#include "common/Point2I.h"
#include "common/lumetriabase/Level.h"
#include "data/internaldata/Manager.h"
#include "data/updatedata/IUpdateData.h"
#include "engine/core/Async.h"
#include "frame/base/scenecontrollers/Base.h"
#include "meta/tournaments/TournamentType.h"
#include "puzzle/interfaces/game/IAcquisitionAdditionalWordsWindow.h"
#include "puzzle/interfaces/game/IAdditionalWordsWindow.h"
#include "puzzle/interfaces/game/IHintsState.h"
#include "puzzle/interfaces/game/ILettersAddition.h"
#include "puzzle/interfaces/game/ILettersChecking.h"
#include "puzzle/interfaces/game/IWordOpened.h"
#include "puzzle/interfaces/tutorial/IElement.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryShop.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWindowEvent.h"
#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "puzzle/scenecontrollers/GameBoard.h"
#include "server/utils/SaveUtils.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"
#include "services/audio/Manager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}
namespace Korvalin::Common::WordDescriptionDictionaryLib {
class WordDescriptionDictionary;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "Game" scene: plays one level of the current language from its first letter to its
// victory. It loads the level, forms the grid and the ring, restores the saved progress,
// judges every composed word, counts experience, series, mistakes and coins, writes the
// progress as it happens and, once every crossword word is open, runs the victory and
// leaves for the victory scene with the next level saved.
class Game : public Base,
             public Interfaces::Game::IHintsState,
             public Interfaces::Game::ILettersAddition,
             public Interfaces::Game::ILettersChecking,
             public Interfaces::Game::IWordOpened,
             public Interfaces::Tutorial::IElement,
             public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWindowEvent,
             public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryShop,
             public Interfaces::Game::IAcquisitionAdditionalWordsWindow,
             public Interfaces::Game::IAdditionalWordsWindow,
             public Managers::UpdateData::IUpdateData {
public:
    enum class ShopOpeningReason : std::uint8_t { none = 0, acquisitionAdditionalWords = 1 };

    static constexpr int experiencePerWordLetter = 5;
    static constexpr int experiencePerSingleLetter = 10;
    static constexpr int experiencePerAdditionalWord = 10;
    static constexpr int coinsPerAdditionalWord = 2;
    static constexpr int seriesSeconds = 10;
    static constexpr int shortestWordLettersCount = 3;
    static constexpr float sceneChangeDelay = 0.25f;
    // What the shop says when a hint, or a meaning hint, opened it for want of coins.
    static constexpr const char* hintNeedsCoinsTextID = "shop.hintNeedsCoins";

    // The scene's sounds; a missing one is not played.
    struct Sounds {
        Managers::Audio::Manager::ClipPtr wordJustOpened;
        Managers::Audio::Manager::ClipPtr wordAlreadyOpen;
        Managers::Audio::Manager::ClipPtr wordNotFound;
        Managers::Audio::Manager::ClipPtr music;
    };

    // The level's experience scale (full, half and quarter of the stars bar).
    struct ExperienceScale {
        int experienceCountOf25Percent = 0;
        int experienceCountOf50Percent = 0;
        int experienceCountOf100Percent = 0;
        friend bool operator==(const ExperienceScale&, const ExperienceScale&) = default;
    };

    Game() = default;

    // Set by the scene before the controller starts; the controller owns it.
    // The board stands unprepared until the level is laid on it: the scene is not drawn before.
    void onCreate() override;
    void setBoard(std::unique_ptr<GameBoard> board) { board_ = std::move(board); }
    void setSounds(Sounds sounds) { sounds_ = std::move(sounds); }
    GameBoard* getBoard() const { return board_.get(); }

    // Interfaces::Game::IHintsState: the hammer from its selection until it is applied or
    // cancelled; applied, it pays and opens the tapped cell.
    bool getIsHammerActive() override { return isHintHammerActive_; }
    bool useHammer(UI::Game::CrosswordCell& uiCell) override;

    // Interfaces::Game::ILettersAddition, forwarded to the composed word and the buttons.
    void clear() override;
    void add(const std::string& letter) override;
    void removeLast() override;
    void showExtraButton() override;
    void hideExtraButton() override;
    void showWordDescriptionDictionaryButton() override;
    void hideWordDescriptionDictionaryButton() override;

    // Interfaces::Game::ILettersChecking: judges a finished selection.
    void check(const Common::LetterString& letters) override;

    // Interfaces::Game::IWordOpened.
    void openedWord(const Common::LetterString& word) override;
    void openedLetter(UI::Game::CrosswordCell& uiCell, const Common::LetterString& word, int letterIndex) override;

    void onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) override;
    void onUpdate(float deltaTime) override;

    // The praise ribbon finished.
    void onScreenReplicaCompleted(Enums::Game::ScreenReplicaType type);

    // Hidden words: the window has started hiding; the "+" button was pressed.
    void onWindowHide(bool isAuto) override;
    void onButtonAdditionalWordsClicked();
    // The series waits while the window that a find made due is on its way and open.
    bool getIsExperienceTimerPaused() const { return isExperienceTimerPaused_; }

    // Coins earned on the level: the counters and the coins in the model and the level entity,
    // and the statistics; the caller saves them with the change that earned them, in one unit.
    void earnCoins(int coinsCount);
    Engine::Async<void> makeMistake();

    // Empties the level's progress in the model; the victory's one save stores it with the
    // next level and the reward. From here on play input does nothing.
    void prepareSaveVictory();
    using SaveParameters = std::vector<std::pair<std::string, std::string>>;
    // The victory flow with the number of hidden words found; `leading` holds the values of
    // the action that won the level (a hint's payment), saved in the victory's one unit.
    Engine::Async<void> victory(int foundAdditionalWordsCount, SaveParameters leading = {});
    // The one full save of the scene: the player's values in one call of the data front. A
    // failure is logged and ends nothing.
    Engine::Async<void> saveData();
    // The same, with `leading` sent before the player's values in the one call; a name the
    // full save holds too goes with the full save's newer value.
    Engine::Async<void> saveData(SaveParameters leading);
    // The five progress strings of the language, emptied, for the victory's save.
    static SaveParameters makeClearedProgressParameters();
    Engine::Async<void> prepareForVictoryScene();

    // The shop route, shared by the shop button, the hints and the offers that lack coins:
    // the scene's elements but the coin panel hide and the shop screen shows. The shop
    // screen reports its close to onShopScreenHidden. One opening at a time: a tap while
    // the shop opens or is open, or once the scene is being left, is ignored.
    Engine::Async<void> onShopClicked();
    // The shop over the hidden scene, with the note that says why it opened ("" for none).
    Engine::Async<void> openShopAsync(std::string noteTextID);
    void onShopScreenHidden();
    void onShopExclamationMark(bool isEnabled);
    ShopOpeningReason getShopOpeningReason() const { return shopOpeningReason_; }
    bool getIsShopOpened() const { return isShopOpened_; }
    // The shop closed after the end-of-level offer opened it: the offer comes back.
    void onAcquisitionShopReturned();

    // Windows and scene changes: the settings window, the back button, the language change
    // and every change of scene but the victory. A scene change runs once: a second back,
    // language change or shop tap is ignored, and so is one after the victory began.
    void onButtonSettingsClicked();
    void onButtonBackClicked();
    Engine::Async<void> prepareForSceneChange(std::string sceneName);
    Engine::Async<void> onLanguageChanged();
    bool getIsSceneChangeStarted() const { return isSceneChangeStarted_; }

    // Level tutorials: the scene's controls report their tutorial element when used (null
    // when the control carries none); the scene's changes end the tutorials first.
    void interactWithElement(UI::Tutorial::Element& element) override;
    void onTutorialElementInteracted(UI::Tutorial::Element* element);
    void onTutorialSceneEnd();
    UI::Tutorial::Controller* getTutorialController() const;
    bool getIsTutorialInitialized() const { return isTutorialInitialized_; }
    // Word-meaning dictionary: the "?" button builds the level's entries and opens the window.
    using WordDesc = Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;
    void onButtonWordDescriptionDictionaryClicked();
    // The level tutorials' controller, handed to the window at each opening; none is allowed.
    void setWordDescriptionDictionaryTutorialController(UI::Tutorial::Controller* controller) {
        wordDescriptionDictionaryTutorialController_ = controller;
    }
    // One entry per word in the words' order: open when opened, its meaning open when opened or
    // bought, its meaning from the dictionary (none: the dictionary lacks the word) or noDesc.
    static std::vector<WordDesc> makeWordDescriptionDictionaryWordsDesc(
        const std::vector<Common::LetterString>& words, const std::vector<Common::LetterString>& openedWords,
        const std::unordered_set<Common::LetterString>& openedDescs,
        const Common::WordDescriptionDictionaryLib::WordDescriptionDictionary* dictionary, const std::string& noDesc);
    // Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryShop.
    void openShopForWordDescriptions() override;
    void pushShopScreenHiddenEventForWordDescriptions(ShopScreenHiddenEvent shopScreenHiddenEvent) override;
    void popShopScreenHiddenEventForWordDescriptions() override;

    // End-of-level offer of the unfound hidden words: the offer's three requests, and its
    // return from the shop it opened (the shop's hidden handler calls it for that reason).
    void requiestCoins(int count) override;
    void advertising() override;
    void exit(bool isAllWordsOpened) override;
    // Scene changes the offer asked for; one at most.
    int getAcquisitionExitsCount() const { return acquisitionExitsCount_; }

    // Hints: the buttons' calls (cost 0 for a hint from the stock; true when the hint was
    // taken), the rewarded light hint, and the flights that open their cells.
    bool onHintButtonLightClicked(int cost);
    bool onHintButtonHammerNormalClicked(int cost);
    void onHintButtonHammerCancelClicked();
    bool onHintButtonZipperClicked(int cost);
    Engine::Async<void> onLightAdvertisementClicked();
    void onAdvertisementPreparationRewarded(Managers::Advertisement::RewardedActionID actionID, bool isShowReady);
    Engine::Async<void> onAdvertisementShowRewardedLight(Managers::Advertisement::RewardedActionID actionID,
                                                         Managers::Advertisement::ShowResult result);
    // Whether a tap on a hint button is taken now: not after the victory, nor while any
    // hint-input lock is held (a window over the play, such as the hidden-words window).
    bool checkIsHintInputAllowed() const;
    void addHintInputLock() { ++hintInputLocksCount_; }
    void removeHintInputLock();
    // Hint animations started whose cells have not yet been opened and reported.
    bool hasHintFlightsUnderWay() const;
    // Done once no hint flight is under way (at once when none is).
    Engine::Async<void> waitHintFlightsAsync();

    // The level's experience scale for its crossword letter count L and number.
    static ExperienceScale calcExperienceScale(int lettersCount, int levelNumber, bool isLevelsPassed);
    // Whether the three saved progress strings fit the level: null or blank pass; every
    // entry an index inside its list, letters as two non-negative integers joined by one "-".
    static bool checkSavedProgress(const Common::LumetriaBase::Level& level, std::string_view openedWords,
                                   std::string_view openedLetters, std::string_view openedAdditionalWords);
    // The level after current: the next one until all are passed, then a random one in
    // 2 .. levelsCount - 2 other than current; sets isLevelsPassed when all are passed.
    // None when no level can be drawn.
    static std::optional<int> chooseNextLevel(int current, int levelsCount, bool& isLevelsPassed);
    // The victory prizes in their order; tournamentType none when no tournament runs.
    static void addVictoryPrizes(Managers::InternalData::Manager& model, int levelExperience, int earnedCoins,
                                 int foundAdditionalWordsCount, int stars, int letters,
                                 std::optional<Managers::Tournaments::TournamentType> tournamentType);
    // The full save's names and values, in the order they are sent.
    static std::vector<std::pair<std::string, std::string>> makeSaveDataParameters(
        const Managers::InternalData::Manager& model);
    // Stars of the bar moved into 1 .. 3.
    static int clampStars(int starsCount);

    // State read by the level tutorials and tests.
    const Common::LumetriaBase::Level& getLevel() const { return *level_; }
    const std::vector<Common::LetterString>& getOpenedAdditionalWords() const { return openedAdditionalWords_; }
    const std::vector<Common::LetterString>& getOpenedWords() const { return openedWords_; }
    const std::vector<Utils::SaveUtils::OpenedLetters>& getOpenedLetters() const { return openedLetters_; }
    const ExperienceScale& getExperienceScale() const { return experienceScale_; }
    int getSeriesCount() const { return unmistakableCrosswordWordsSeriesCount_; }
    bool getIsExperienceTimerEnabled() const { return isExperienceTimerEnabled_; }
    int getExperienceTimerElapsedTime() const { return experienceTimerElapsedTime_; }
    int getMistakesCountOnLevel() const { return mistakesCountOnLevel_; }
    int getEarnedCoinsCountOnLevel() const { return earnedCoinsCountOnLevel_; }
    bool getIsVictoryLocked() const { return isVictoryLocked_; }
    bool getIsLevelLoaded() const { return isLevelLoaded_; }

protected:
    Engine::Async<void> startController() override;
    void onSceneShown() override;

private:
    // Loads, forms and restores the level; false when the level cannot be played.
    bool loadLevel();
    void restoreProgress();
    Engine::Async<void> onLocalizationUpdated();
    Engine::Async<void> showSceneElements();
    Engine::Async<void> leaveForMainMenu();
    // Loads the background catalogue, then shows its picture behind the board.
    Engine::Async<void> showBackgroundAsync();
    Engine::Async<void> saveLevelEntityAsync();
    Engine::Async<void> waitFrameTimer(float seconds);
    // Word-meaning dictionary: the button's click and the window's owner, once per scene.
    void initWordDescriptionDictionary();
    void playSound(const Managers::Audio::Manager::ClipPtr& clip);
    void updateStarsProgress(int levelExperienceCount);
    void startVictory(SaveParameters leading = {});

    // The level's progress as saved, ahead of what the grid shows: an action (a word composed,
    // a hint paid) decides at once what it opens and saves it whole, with its own values and,
    // when it solves the level, with the victory; the grid's reports then only show it.
    struct Openings {
        // The crossword words it completes, in the order the grid reports them.
        std::vector<Common::LetterString> words;
        // The letters it opens singly: a word and the letter's index in it.
        std::vector<std::pair<Common::LetterString, int>> letters;
    };
    // A square is open once a word through it, or its letter under one of its words, is saved.
    bool isSquareOpen(Common::Point2I square) const;
    bool isWordComplete(const Common::LetterString& word) const;
    bool checkIsLevelSolved() const;
    bool isLetterRecorded(const Common::LetterString& word, int letterIndex) const;
    std::vector<Common::Point2I> squaresOf(const Common::LetterString& word) const;
    std::optional<Common::Point2I> squareOf(const UI::Game::CrosswordCell& uiCell) const;
    // What opening the squares adds to the saved progress: every word they complete and, unless
    // they open as one whole word, every letter of an unfinished word through them.
    Openings planOpenings(const std::vector<Common::Point2I>& squares, bool isAsWholeWord) const;
    // Takes the openings into the progress with their experience and series; true when they
    // solve the level. The praise a word earns waits for the grid to show the word.
    bool recordOpenings(const Openings& openings);
    // Saves an action's values (`unit`) with what it opened in one call of the data front; a
    // solved level starts the victory, which saves them in its own unit.
    void saveAction(const Openings& openings, SaveParameters unit, bool isSolved);
    // An opening the grid reports that no action decided: it lands as its own unit.
    void recordUnplannedOpening(const std::vector<Common::Point2I>& squares, bool isAsWholeWord);
    void showWordReplica(const Common::LetterString& word);
    void findAdditionalWord(const Common::LetterString& word);
    const std::string& getRandomText(const std::vector<std::string>& texts) const;
    // The interface text, or none (logged) when the table lacks it.
    const std::string& getInterfaceText(std::string_view id) const;
    Managers::InternalData::Manager& model() const { return *managers_.internalDataManager; }
    // Level tutorials.
    void initTutorial();
    void onTutorialSceneShown();

    // Windows, shop and scene changes.
    void initSceneWindows();
    // Starts the one scene change; false when one has started or the victory runs.
    bool beginSceneChange();
    Engine::Async<void> leaveScene(std::string sceneName);
    Engine::Async<void> waitForHintFlights();

    // End-of-level offer of the unfound hidden words.
    void initAcquisitionAdditionalWordsWindow();
    // Shows the offer when hidden words remain unfound; false when there is nothing to offer.
    bool showAcquisitionAdditionalWordsWindow();
    void openShopForAcquisition();
    void onAcquisitionAdvertisingEnded(Managers::Advertisement::ShowResult result);

    // Hidden words: the window set up for the level, a new find added to it (true when the
    // find makes the window due), its opening and closing.
    void initAdditionalWordsWindow();
    bool addAdditionalWordToWindow(const Common::LetterString& word);
    void openAdditionalWordsWindow(bool isAuto);
    void onDarknessScreenClicked();
    void closeAdditionalWordsWindowForVictory();

    // Hints.
    enum class HintKind : std::uint8_t { light = 0, hammer = 1, zipper = 2 };
    struct HintFlight {
        std::weak_ptr<Engine::Object> animation;
        std::weak_ptr<Engine::Object> cellObject;
        UI::Game::CrosswordCell* cell = nullptr;
    };
    void initHintButtons();
    void updateHintButtonsData(Managers::UpdateData::UpdateDataType updateDataType);
    // How a hint is paid: from the stock, or for coins at a price.
    struct HintPayment {
        HintKind kind = HintKind::light;
        bool isFromStock = false;
        int price = 0;
    };
    // From the stock while the model has one (cost 0), else for the coins: none (the shop
    // opens) when they are short.
    std::optional<HintPayment> chooseHintPayment(HintKind kind, int cost);
    // The payment taken in the model; the value the hint's unit saves.
    SaveParameters::value_type takeHintPayment(const HintPayment& payment);
    // The coins' analytics and statistics of a bought hint.
    void reportHintPayment(const HintPayment& payment);
    // Into the level entity, which the hint's unit saves.
    void countHintUse(HintKind kind);
    // The hint's cells (each with its flight's start position) claimed already: what they open
    // is saved at once with `unit`, then the flights start and only show it.
    void openByHint(GameBoard::HintAnimationType type, const std::vector<std::pair<UI::Game::CrosswordCell*, int>>& targets,
                    SaveParameters unit);
    void openShopForHint();
    Engine::Component* buttonOf(HintKind kind) const;
    // The level lesson that teaches the button hears of its use.
    void reportHintToTutorial(const Engine::Component* button);
    void cancelHammer();
    void hideHintWindow();
    void startHintFlight(GameBoard::HintAnimationType type, UI::Game::CrosswordCell& uiCell, int positionIndex);
    // The grid reported the cell, or a word through it, opened.
    void forgetHintFlightsOfCell(const UI::Game::CrosswordCell& uiCell);
    void forgetHintFlightsOfWord(const Common::LetterString& word);
    void updateHintFlights();
    void completeHintFlightsWaiters();

    std::unique_ptr<GameBoard> board_;
    Sounds sounds_;

    std::unordered_set<Common::LetterString> additionalWords_;
    std::unordered_set<Common::LetterString> foundAdditionalWords_;
    bool isHintHammerActive_ = false;
    ExperienceScale experienceScale_;
    int unmistakableCrosswordWordsSeriesCount_ = 0;
    std::vector<std::string> replicaExclamationTexts_;
    std::vector<std::string> replicaSeriesTexts_;
    std::vector<std::string> replicaSeriesMoreTexts_;
    std::optional<Common::LumetriaBase::Level> level_;
    // Every square of the level with the words through it (word, letter index), in the
    // crossword's word order.
    std::unordered_map<Common::Point2I, std::vector<std::pair<Common::LetterString, int>>> squares_;
    // The praise a saved word earned: its text and bonus, shown when the grid opens the word.
    struct WordReplica {
        Common::LetterString word;
        std::string text;
        int experienceCount = 0;
    };
    std::vector<WordReplica> wordReplicas_;
    std::vector<Common::LetterString> openedWords_;
    std::vector<Utils::SaveUtils::OpenedLetters> openedLetters_;
    std::vector<Common::LetterString> openedAdditionalWords_;
    int mistakesCountOnLevel_ = 0;
    int earnedCoinsCountOnLevel_ = 0;
    bool isExperienceTimerEnabled_ = false;
    bool isExperienceTimerPaused_ = false;
    float experienceTimerValue_ = 0.0f;
    int experienceTimerElapsedTime_ = 0;

    ShopOpeningReason shopOpeningReason_ = ShopOpeningReason::none;

    // Level tutorials: the result of the tutorial controller's init.
    bool isTutorialInitialized_ = false;
    // Word-meaning dictionary.
    UI::Tutorial::Controller* wordDescriptionDictionaryTutorialController_ = nullptr;
    // Windows, shop and scene changes.
    bool isShopOpened_ = false;
    bool isSceneChangeStarted_ = false;
    // End-of-level offer: the hidden words found, in the order found, kept past the victory's
    // clearing of the progress.
    std::vector<Common::LetterString> acquisitionFoundWords_;
    int acquisitionExitsCount_ = 0;
    // Hints.
    std::vector<HintFlight> hintFlights_;
    std::vector<Engine::AsyncSource<void>> hintFlightsWaiters_;
    int hintInputLocksCount_ = 0;

    bool isLevelLoaded_ = false;
    // From prepareSaveVictory on: judging and progress writes do nothing.
    bool isVictoryLocked_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
