/*
 * Plays the "Game" scene's controller against a board that only records, so a test can read back
 * what the scene asked of its elements. A test calls prepare, which builds the settings, model,
 * saves and texts, then marks lessons if it needs to, then calls start, which builds the
 * controller and hands it a FakeBoard. Words go in through check, the board's answers steer the
 * controller, and each recorded request lands in the shared BoardRecord, which outlives the board.
 * Saves go out on worker threads, so settle comes before a look at the files. The free functions
 * at the end work on a ring of letters and on level data without the fixture.
 */
#pragma once

#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "ui/UniversalButton.h"
#include "puzzle/ui/tutorial/Element.h"
#include "common/Random.h"
#include "data/internaldata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/utils/ScreenUtils.h"
#include "data/backgrounds/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Entity.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "frame/scenes/sceneinit/Game.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hints/HintExperience.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "shop/ShopControlPanel.h"
#include "support/AsyncWait.h"
#include "support/GameScenes.h"
#include "support/HostLoads.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "support/TempResources.h"
#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/ResourceDatabase.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// The names the game-scene tests use.
namespace GameSceneTypes {
namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Game::CrosswordResultCheck;
using Game::Enums::Game::ScreenReplicaType;
using Game::SceneControllers::GameBoard;
using GameController = Game::SceneControllers::Game;
using Korvalin::Common::LetterString;
using Korvalin::Common::LumetriaBase::Level;
} // namespace GameSceneTypes
using namespace GameSceneTypes;

// What the scene's elements were asked to do, kept by the test beyond the scene's life.
struct BoardRecord {
    // Entries are in call order, with their arguments joined into the text, as in "open:CAT" or
    // "letter:CAT-1". Words, replica texts and banners also have lists of their own below.
    std::vector<std::string> calls;
    std::vector<std::string> crosswordWords;
    std::vector<std::string> openedWords;
    std::vector<std::string> replicaTexts;
    std::vector<std::string> banners;
    float starsProgress = 0.0f;
    // Stays -1 until the scene sets a count, so a test can tell "never set" from a set zero.
    int coinsCount = -1;
    bool isLettersLocked = false;
    GameBoard::WindowEvents windowEvents;

    // Compares whole entries, so arguments are part of the match: "open" does not count
    // "open:CAT".
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// A grid of whole words with the rules of the real one: a word is open once its opening was
// asked for, and a non-silent opening is reported to the scene. The ring and the rest only
// record what they are told.
class FakeBoard final : public GameBoard {
public:
    // The record is shared with the test, so it can still be read after the scene has destroyed
    // the board.
    explicit FakeBoard(std::shared_ptr<BoardRecord> record) : record_(std::move(record)) {}

    // Must run before the first openWord that is not silent, since that one calls through the
    // pointer kept here. The pointer is not owned, so its target has to live as long as words are
    // opened. Words are appended to the record, not replaced, so forming a second grid on the same
    // record leaves the first one's words in it.
    void formCrossword(const Korvalin::Common::CrosswordBase::Crossword& crossword,
                       Game::Interfaces::Game::IHintsState&, Game::Interfaces::Game::IWordOpened& wordOpened) override {
        for (const auto& word : crossword.getWords()) record_->crosswordWords.push_back(word.getWord().toString());
        wordOpened_ = &wordOpened;
    }
    // Membership in the grid is tested first, so a word outside it is notFound whatever was
    // opened.
    CrosswordResultCheck checkWord(const LetterString& letters) override {
        const auto& words = record_->crosswordWords;
        if (std::find(words.begin(), words.end(), letters.toString()) == words.end()) return CrosswordResultCheck::notFound;
        return isOpen(letters) ? CrosswordResultCheck::opened : CrosswordResultCheck::notOpened;
    }
    // Every request is logged, even for a word that is already open, but the word is added to
    // openedWords and reported only the first time. Without that early return, repeats would upset
    // the count that checkVictory compares. The word is stored before the report, so a checkWord
    // or checkVictory made from inside openedWord already sees it as open.
    void openWord(const LetterString& word, bool isWithoutAnimation, bool isSkipEvent) override {
        record_->calls.push_back(std::string(isWithoutAnimation ? "restore:" : "open:") + word.toString());
        if (isOpen(word)) return;
        record_->openedWords.push_back(word.toString());
        if (!isSkipEvent) wordOpened_->openedWord(word);
    }
    // Only logs: asking for every letter of a word does not open the word here, so it does not
    // count towards checkVictory.
    void openLetter(const LetterString& word, int letterIndex, bool, bool) override {
        record_->calls.push_back("letter:" + word.toString() + "-" + std::to_string(letterIndex));
    }
    void quakeOpenedWord(const LetterString& word) override { record_->calls.push_back("quake:" + word.toString()); }
    // Compares counts, not words. That holds because openWord adds a word once, and as long as
    // only words of the grid are opened. With no grid formed, both counts are zero and this is
    // true.
    bool checkVictory() override { return record_->openedWords.size() == record_->crosswordWords.size(); }
    void showCrossword() override { record_->calls.push_back("showCrossword"); }
    void hideCrossword() override { record_->calls.push_back("hideCrossword"); }
    void formLetters(const LetterString& letters, Game::Interfaces::Game::ILettersAddition&,
                     Game::Interfaces::Game::ILettersChecking&) override {
        record_->calls.push_back("letters:" + letters.toString());
    }
    // A flag, not a counter: one unlock undoes any number of locks. Neither call is written to
    // calls, so a test reads the current state from isLettersLocked.
    void lockLetters() override { record_->isLettersLocked = true; }
    void unlockLetters() override { record_->isLettersLocked = false; }
    void doNotEnoughLetters() override { record_->calls.push_back("notEnough"); }
    void doJustOpened() override { record_->calls.push_back("justOpened"); }
    void doAlreadyOpen() override { record_->calls.push_back("alreadyOpen"); }
    void doNotFound() override { record_->calls.push_back("notFound"); }
    void addLetter(const std::string& letter) override { record_->calls.push_back("add:" + letter); }
    void removeLastLetter() override { record_->calls.push_back("removeLast"); }
    void clearWord() override { record_->calls.push_back("clearWord"); }
    void setIsExtraButtonShown(bool) override {}
    void setIsWordDescriptionDictionaryButtonShown(bool) override {}
    void setStarsProgress(float progress) override { record_->starsProgress = progress; }
    // Derived from the last progress set, with each limit belonging to the higher count: 0.5 gives
    // 1 star, 0.74 still 1, 0.75 gives 2, and 1.0 gives 3.
    int getStarsCount() const override {
        float p = record_->starsProgress;
        return p >= 1.0f ? 3 : p >= 0.75f ? 2 : p >= 0.5f ? 1 : 0;
    }
    // Kept until the test calls completeReplica; showing a replica does not fire it.
    void setScreenReplicaCompletedEvent(ScreenReplicaCompletedEvent completedEvent) override {
        completedEvent_ = std::move(completedEvent);
    }
    // The text goes to its own list and the numbers into calls. Experience 5, coins 10 and a type
    // whose value is 2, blocking, become "replica:5/10/2/blocking"; a replica that does not block
    // has no suffix. Nothing ends the replica by itself, so a flow that waits for its end stands
    // still until completeReplica.
    void showScreenReplica(const std::string& text, int experienceCount, int coinsCount, ScreenReplicaType type,
                           bool isBlocking) override {
        record_->replicaTexts.push_back(text);
        record_->calls.push_back("replica:" + std::to_string(experienceCount) + "/" + std::to_string(coinsCount) + "/" +
                                 std::to_string(static_cast<int>(type)) + (isBlocking ? "/blocking" : ""));
    }
    void showHintExperience(Game::UI::Game::CrosswordCell&, int count) override {
        record_->calls.push_back("experienceLabel:" + std::to_string(count));
    }
    void showBanner(const std::string& text) override { record_->banners.push_back(text); }
    void setCoinsCount(int coinsCount) override { record_->coinsCount = coinsCount; }
    // These parts do not exist on the fake, so code that runs on this board has to cope with null
    // from their getters.
    Game::UI::Game::AdditionalWordsWindow* getAdditionalWordsWindow() override { return nullptr; }
    Game::UI::Game::AdditionalWordsButton* getAdditionalWordsButton() override { return nullptr; }
    Game::UI::DarknessScreen* getDarknessScreen() override { return nullptr; }
    void lockHintButtons() override { record_->calls.push_back("lockHintButtons"); }
    void unlockHintButtons() override { record_->calls.push_back("unlockHintButtons"); }
    void initElements() override { record_->calls.push_back("initElements"); }
    void showElements() override { record_->calls.push_back("showElements"); }
    void hideElements() override { record_->calls.push_back("hideElements"); }
    Game::UI::Tutorial::Controller* getTutorialController() const override { return nullptr; }
    void setTutorialElementInterface(Game::Interfaces::Tutorial::IElement*) override {}
    void endTutorialWordSelection() override { record_->calls.push_back("endTutorialWordSelection"); }
    Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButton* getWordDescriptionDictionaryButton()
        const override {
        return nullptr;
    }
    Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow* getWordDescriptionDictionaryWindow()
        const override {
        return nullptr;
    }
    void setWindowEvents(WindowEvents events) override { record_->windowEvents = std::move(events); }
    // Reports success though no window exists. To act as the window, a test calls the handlers
    // kept in the record's windowEvents.
    bool showSettingsWindow() override {
        record_->calls.push_back("showSettingsWindow");
        return true;
    }
    Game::UI::Shop::ShopScreen* getShopScreen() override { return nullptr; }
    void showElementsButShopControlPanel() override { record_->calls.push_back("showElementsButShopControlPanel"); }
    void hideElementsButShopControlPanel() override { record_->calls.push_back("hideElementsButShopControlPanel"); }
    // No offer on the fake screen: a victory goes straight on to "Victory".
    Game::UI::Game::AcquisitionAdditionalWordsWindow* getAcquisitionAdditionalWordsWindow() const override { return nullptr; }
    // No hint parts: the hints have nothing to open here.
    Game::SceneControllers::GameSceneHintButtons* getHintButtons() override { return nullptr; }
    Game::UI::DarknessScreen* getDarknessScreenHintHammer() override { return nullptr; }
    Game::UI::Tutorial::HintWindow* getHintWindow() override { return nullptr; }
    // Fixed at zero, whatever words are still closed, in step with
    // getRandomClosedLetterAndMakeItIndependent, which has no cell to give.
    int getClosedCellsCount() const override { return 0; }
    Game::UI::Game::CrosswordCell* getRandomClosedLetterAndMakeItIndependent() override { return nullptr; }
    std::shared_ptr<Engine::Object> makeHintAnimation(HintAnimationType type, Game::UI::Game::CrosswordCell&,
                                                      int positionIndex) override {
        record_->calls.push_back("hintAnimation:" + std::to_string(static_cast<int>(type)) + "/" +
                                 std::to_string(positionIndex));
        return nullptr;
    }

    // Plays the end of a replica, at the moment the test picks. The type is passed on as given and
    // is not compared with the replica last shown. Does nothing when no handler was set.
    void completeReplica(ScreenReplicaType type) const {
        if (completedEvent_) completedEvent_(type);
    }

private:
    bool isOpen(const LetterString& word) const {
        const auto& opened = record_->openedWords;
        return std::find(opened.begin(), opened.end(), word.toString()) != opened.end();
    }

    std::shared_ptr<BoardRecord> record_;
    Game::Interfaces::Game::IWordOpened* wordOpened_ = nullptr;
    ScreenReplicaCompletedEvent completedEvent_;
};

// The game's scenes on a headless host over a data folder of the test's own: the player model,
// the save files and the texts are ready as after the start-up, and the "Game" scene plays on
// the fake board.
class GameSceneFixture : public GameScenes {
protected:
    static constexpr float frameTime = 1.0f / 60.0f;

    // Saves still on their way are let through while the model, the save manager and the data
    // folder exist, because members are destroyed only after this body. The host comes from a base
    // class and would outlive them, so it is shut down here, before they go. After finishScenes
    // the host is already down and no more frames are run.
    ~GameSceneFixture() override {
        if (!host.isShutDown()) settle();
        host.shutdown();
    }

    // dataPath: the persistent data folder, when not the test's own.
    void prepare(const std::string& languageID, int levelNumber, const std::filesystem::path& dataPath = {}) {
        // The settings come first, so that the managers made below load with this test's data path
        // and culture already in force. Calling prepare again replaces the override, the old one
        // being undone before the new one is made.
        settings_.emplace([&](Engine::Settings& s) {
            s.persistentDataPath = (dataPath.empty() ? dir_.path() / "data" : dataPath).string();
            s.culture = languageID == "ru" ? "ru-RU" : "en-US";
            Game::Utils::ScreenUtils::applyLayout(s);
        });
        model = std::make_unique<Game::Managers::InternalData::Manager>();
        model->setLanguageID(languageID);
        // Any language other than "ru" takes the second choice here, as it does for the culture
        // above.
        model->setLevelPoolNumber(languageID == "ru" ? 6 : 8);
        model->setLevelNumber(levelNumber);
        model->setMaxLevelNumber(levelNumber);
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        // The model has its language and level before this load, and the load has ended before the
        // texts are started.
        runToEnd(saves->loadAsync());
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());
    }

    // Once the level's last word is in: the end-of-level offer comes when hidden words are left
    // unfound, and its Next goes on as a player would. True when the offer came.
    bool passOfferIfShown(Engine::UI::Driver& driver) {
        std::shared_ptr<Game::UI::Game::AcquisitionAdditionalWordsWindow> offer;
        // Ends on whichever comes first: the "Victory" scene, or an offer whose timer is enabled.
        // The limit of 600 frames is 10 seconds of game time at 1/60.
        host.runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                if (host.world().getActiveSceneName() == "Victory") return true;
                offer = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
                return offer && offer->getIsTimerEnabled();
            },
            frameTime, 600);
        // Checked again because the wait can also end on "Victory" or at the frame limit, with no
        // offer found or one that never got as far as its timer. False therefore does not prove
        // that the victory scene was reached.
        if (!offer || !offer->getIsTimerEnabled()) return false;
        // Past the show, whose lock takes the taps.
        host.runFor(1.0f, frameTime);
        const auto* next = offer->getParts().uiButtons->getParts().uiButtonNext;
        // Only taps: what the tap leads to is for the caller to wait for.
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(next->object())));
        return true;
    }

    // Every level lesson as taught, for tests of other controls: a running lesson holds the input.
    void markLessonsPassed() {
        // Needs the model, so it comes after prepare, and before start if the lessons are not to
        // begin with the scene.
        model->setIsTutorialLevel1Passed(true);
        model->setIsTutorialLevel2Passed(true);
        model->setIsTutorialLevel3Passed(true);
        model->setIsTutorialLevel4Passed(true);
        model->setIsTutorialLevel5Passed(true);
        model->setIsTutorialLevel6Passed(true);
        model->setIsTutorialLevel7Passed(true);
        model->setIsTutorialLevel8Passed(true);
        model->setIsTutorialDictionaryPassed(true);
        model->setIsTutorialDictionaryHintPassed(true);
    }
    // The main menu's four lessons as taught: a running one holds the menu's taps.
    void markMenuLessonsPassed() {
        model->setIsTutorialPlayPassed(true);
        model->setIsTutorialDailyWordPassed(true);
        model->setIsTutorialBackgroundsPassed(true);
        model->setIsTutorialTournamentPassed(true);
    }

    // The one live component of type T, or null when there is none or more than one.
    template <typename T>
    T* findOneRaw() {
        // The pointer owns nothing and is good only while the scene keeps the component, so look
        // it up again after a scene change.
        return findOne<T>().get();
    }

    // The scene element a lesson knows by id.
    Game::UI::Tutorial::Element* element(const std::string& id) {
        // The first match wins when several elements share an id. The pointer returned does not
        // keep the element alive.
        for (const auto& found : host.world().findObjectsOfType<Game::UI::Tutorial::Element>()) {
            if (found->getID() == id) return found.get();
        }
        return nullptr;
    }

    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        TestSupport::runOnHostToEnd(host, task, frameTime);
    }

    // Call after prepare. The assertion inside leaves only this function, so when the scene fails
    // to load the caller goes on, and controller() may then be null.
    void start() {
        registerGameScenes();
        auto record = record_;
        auto gameTemplates = templates();
        // This builder makes a new board for each run, but all the boards write to the one record,
        // so a replayed scene adds to what the earlier one left. It captures the fixture itself,
        // which must outlive the host's use of it.
        host.world().registerScene("Game", [this, record, gameTemplates] {
            auto root = Engine::Object::create("Game");
            auto game = root->addComponent<GameController>();
            auto board = std::make_unique<FakeBoard>(record);
            // Taken before the move below, which empties the unique pointer and hands the board to
            // the controller.
            board_ = board.get();
            game->setBoard(std::move(board));
            controller_ = game;
            // Added after setBoard, so the controller already has its board when the scene's
            // initialiser receives it.
            root->addComponent<Game::SceneInit::Game>(Game::SceneInit::Base::Settings{game, gameTemplates});
            activated.push_back("Game");
        });
        // Set before the load, so that the scene finds its predecessor in place when it starts.
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        // Thirty frames are half a second of game time for the scene's opening. Waiting for the
        // loader before each one keeps the result independent of how fast resources arrive.
        for (int i = 0; i < 30; ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            host.step(frameTime);
        }
    }

    // Ends the scenes and puts the settings back while the test's own resources still exist.
    void finishScenes() {
        // Settling needs a running host, so it goes before the shutdown, and the settings are put
        // back only once no scene is left to use them. A test whose own members the scenes use
        // calls this itself, because those members are gone by the time the fixture's destructor
        // runs.
        settle();
        host.shutdown();
        settings_.reset();
    }

    // Lets the saves started on their own reach their files.
    void settle() {
        // Several rounds, because a finished write or load may have its completion run in a frame,
        // and that can start more work. The call after the loop takes in what the last frame
        // began.
        for (int i = 0; i < 20; ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host.step(frameTime);
        }
        TestSupport::drainCompletions();
    }
    // Reads the file, not the model, so call settle first or a save still on its way is missed. A
    // missing file gives nullopt.
    static std::optional<std::string> savedLevelValue(const std::string& fileName, const std::string& key) {
        auto path = Game::Managers::Save::FileUtils::getFullDir() / fileName;
        if (!std::filesystem::exists(path)) return std::nullopt;
        return Game::Managers::Save::Entity::load(path)->getString(key);
    }
    // Goes straight to the controller, past the ring and its input lock. The controller must be
    // alive, so only between start and the end of the scene.
    void check(const std::string& letters) { controller()->check(LetterString(letters)); }
    // Null before start and once the scene has let its controller go.
    std::shared_ptr<GameController> controller() const { return controller_.lock(); }
    // Frames of seconds, each after the file worker and the resource loader finished what was asked
    // of them, so that what a frame waits for arrives in it however loaded the machine is.
    void runSettledFor(float seconds) { TestSupport::runSettledFor(host, seconds, frameTime); }
    // The default of 600 frames is 10 seconds of game time, not of the clock on the wall: waiting
    // for the workers uses up no frames.
    bool runUntilSettled(const std::function<bool()>& predicate, std::uint64_t maxFrames = 600) {
        return TestSupport::runUntilSettled(host, predicate, frameTime, maxFrames);
    }
    bool runUntilActive(const std::string& sceneName, std::uint64_t maxFrames = 600) {
        return host.runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return host.world().getActiveSceneName() == sceneName;
            },
            frameTime, maxFrames);
    }

    std::unique_ptr<Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Game::Managers::Save::Manager> saves;
    std::unique_ptr<Game::Managers::Localization::Manager> localization;
    // Made with the fixture, so a test may read it before start and after finishScenes.
    std::shared_ptr<BoardRecord> record_ = std::make_shared<BoardRecord>();
    // Owned by the controller and not reset when the scene ends, so use it only while that scene
    // lives. It points to the board made last.
    FakeBoard* board_ = nullptr;

private:
    // Declared before the settings override, so it is destroyed after it: the data path is put
    // back before its folder goes.
    TestSupport::TempDir dir_{TestSupport::TempDir::memoryBase()};
    // Optional so that prepare can fill it late and finishScenes can undo it early.
    std::optional<TestSupport::SettingsOverride> settings_;
    // Weak, so that the fixture does not hold the controller past the end of its scene.
    std::weak_ptr<GameController> controller_;
};


// Drags across the ring's letters that spell word, each letter object once.
inline void dragWord(Engine::UI::Driver& driver, const Game::UI::Game::Letters& ring, const LetterString& word) {
    // The whole path is chosen before the first press. A letter object already in the path is
    // skipped, so a word such as "NOON" needs two N and two O objects on the ring, taken in the
    // ring's order.
    std::vector<const Game::UI::Game::Letter*> path;
    for (int i = 0; i < word.getLettersCount(); ++i) {
        const std::string letter = word.getLetter(i);
        for (const auto* candidate : ring.getAllUILetters()) {
            if (candidate->getLetter() == letter && std::find(path.begin(), path.end(), candidate) == path.end()) {
                path.push_back(candidate);
                break;
            }
        }
    }
    // A letter the ring lacks leaves the path short, and the test fails here with nothing pressed.
    // The word must have at least one letter, since the path's ends are used below.
    ASSERT_EQ(static_cast<int>(path.size()), word.getLettersCount()) << word.toString();
    auto at = [](const Game::UI::Game::Letter* letter) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(letter->object()));
    };
    driver.press(at(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) {
        Engine::Vector2 from = at(path[i - 1]);
        Engine::Vector2 to = at(path[i]);
        // Stops halfway between two letters, so the pointer travels instead of jumping: from (100,
        // 200) to (300, 400) it passes (200, 300).
        driver.move({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
        driver.move(to);
    }
    driver.release(at(path.back()));
}

// A word of the ring's letters that the level does not hold.
inline std::optional<LetterString> findWrongWord(const Level& level) {
    // A copy, so sorting leaves the level alone. The letters are strings, not bytes, so a letter
    // of several bytes stays whole.
    std::vector<std::string> letters = level.getLetters().getLetters();
    // Needed for the loop below: next_permutation reaches every order only when it starts from the
    // sorted one. It also makes the result the same on each run.
    std::sort(letters.begin(), letters.end());
    std::set<std::string> known;
    // Both the grid's words and the additional ones count as known, since either kind would be
    // accepted as a right answer.
    for (const auto& word : level.getCrossword().getWords()) known.insert(word.getWord().toString());
    for (const auto& word : level.getAdditionalWords()) known.insert(word.toString());
    do {
        // Takes the first three letters of each order, so the level needs at least three. With A,
        // C and T the first try is "ACT"; if the level holds that, the next is "ATC". On longer
        // rings a candidate may come up again, which changes nothing in the result.
        std::string candidate = letters[0] + letters[1] + letters[2];
        if (!known.contains(candidate)) return LetterString(candidate);
    } while (std::next_permutation(letters.begin(), letters.end()));
    // Reached only when the level holds every three-letter arrangement of its letters.
    return std::nullopt;
}


} // namespace TestSupport
