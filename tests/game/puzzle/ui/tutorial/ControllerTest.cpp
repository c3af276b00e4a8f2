/*
 * Plays tutorial levels in a test scene and checks which lesson runs, what it shows, hides and
 * lifts, and what ends it. The path is mostly the same: choose the passed flags, load the level
 * through the fixture, then compare the controller, the screen and the scene's elements with a
 * table row or a written sequence. The flags live in the model and a lesson changes them while it
 * is shown, so they must be set before the scene loads and read with that in mind. Parameterised
 * suites cover the tables; the single tests cover timing, such as pauses, late events, second
 * openings and missing elements.
 */
#include "puzzle/ui/game/ring/LettersLines.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"
#include "support/TutorialScene.h"
#include "puzzle/ui/tutorial/levels/Level1.h"
#include "puzzle/ui/tutorial/levels/LevelDictionaryHint.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
using TestSupport::TutorialScene;
using Game::Enums::UI::Anim::VisibilityState;
using Flags = TutorialScene::Flags;

// The ids hidden() looks at. A hidden element outside this list, such as the shuffle button, would
// go unnoticed by the tests that compare hidden sets.
const std::vector<std::string> controlIDs{"lightHintButton", "hammerHintButton", "zipperHintButton",
                                          "wordDescriptionDictionaryButton", "additionalWordsButton"};
// The ids lifted() and framed() look at. An element outside this list can be lifted without
// failing a comparison, so a new lesson's element belongs here too.
const std::vector<std::string> elementIDs{"letters", "shuffleButton", "lightHintButton", "hammerHintButton",
                                          "zipperHintButton", "wordDescriptionDictionaryButton", "additionalWordsButton",
                                          "crosswordWordDescsHintButton"};

// Level numbers count from 1 and the array from 0: withLevels({1, 8}) sets level[0] and level[7].
// The numbers must stay within 1 to 8, as nothing checks them here. A true flag means the lesson
// has already been passed.
Flags withLevels(std::initializer_list<int> passedLevels, bool isDictionary = false, bool isHint = false) {
    Flags flags;
    for (int level : passedLevels) flags.level[level - 1] = true;
    flags.dictionary = isDictionary;
    flags.dictionaryHint = isHint;
    return flags;
}

// Gives "none" both when there is no main lesson and when it has ended, so a scene that created a
// lesson and finished it at once reads the same as one that never had any.
std::string mainName(Game::UI::Tutorial::Controller& tutorial) {
    auto* main = tutorial.getMainTutorialLevel();
    return main && !main->getIsEnded() ? main->getName() : "none";
}

// Ended lessons may still be in the list, so its size says nothing about what runs; the test is
// whether some entry is non-null and not ended.
bool hasRunningHint(Game::UI::Tutorial::Controller& tutorial) {
    for (const auto& level : tutorial.getAdditionalTutorialLevels()) {
        if (level && !level->getIsEnded()) return true;
    }
    return false;
}

// The three helpers read the scene afresh at each call, so the same call before and after an event
// shows what the event changed. They return sets, which makes the order of the id lists irrelevant
// and lets a failure print the ids that differ.
class TutorialController : public TutorialScene {
protected:
    std::set<std::string> lifted() {
        std::set<std::string> ids;
        for (const auto& id : elementIDs) {
            // An id without an element in the scene is skipped, so an empty result can also mean
            // that the elements are absent.
            if (auto* found = element(id); found && found->getIsInElementsContainer()) ids.insert(id);
        }
        return ids;
    }
    std::set<std::string> framed() {
        std::set<std::string> ids;
        for (const auto& id : elementIDs) {
            if (auto* found = element(id); found && found->getFrame()) ids.insert(id);
        }
        return ids;
    }
    std::set<std::string> hidden() {
        std::set<std::string> ids;
        for (const auto& id : controlIDs) {
            if (isHidden(id)) ids.insert(id);
        }
        return ids;
    }
};

// Which tutorials a scene creates from its level number and the ten flags, and what the
// controller's init answers.
struct ChoiceCase {
    const char* name;
    int levelNumber;
    Flags flags;
    // Name of the lesson the factory returns for the starting flags, or "none" for null. It is the
    // choice alone, before the lesson has had a chance to end.
    const char* created;
    // Name of the main lesson still running once the scene has been played. It differs from
    // created where the lesson ends by itself: Level7New creates Level7 but runs "none".
    const char* running;
    bool isHintRunning;
    // In all the rows this is true exactly when a main lesson or a hint lesson is running, so a
    // new row should keep the three values in agreement.
    bool isInitialized;
};

// Levels 1 to 8 expect their own lesson to be created even when it is already passed; being passed
// shows in the running column. From level 9 on, LevelDictionary is expected just where all eight
// lessons are passed and the dictionary flag is not. The level 5 row has its own level flag unset
// and still runs nothing, because the dictionary flag counts for that lesson.
std::vector<ChoiceCase> choiceCases() {
    // One lesson short of the full eight: with level 8 missing, level 9 creates nothing, while the
    // row with all eight gets LevelDictionary.
    Flags sevenLevels = withLevels({1, 2, 3, 4, 5, 6, 7}, false, true);
    return {
        {"Level1New", 1, Flags{}, "Level1", "Level1", true, true},
        {"Level1AllPassed", 1, TutorialScene::allFlags(), "Level1", "none", false, false},
        {"Level1LessonPassedHintNot", 1, withLevels({1}), "Level1", "none", true, true},
        {"Level2AfterLevel1", 2, withLevels({1}, false, true), "Level2", "Level2", false, true},
        {"Level5WithTheDictionaryPassed", 5, withLevels({}, true, true), "Level5", "none", false, false},
        {"Level6", 6, withLevels({}, false, true), "Level6", "Level6", false, true},
        {"Level7New", 7, Flags{}, "Level7", "none", true, true},
        {"Level7HintPassed", 7, withLevels({}, false, true), "Level7", "none", false, false},
        {"Level8Passed", 8, withLevels({8}, false, true), "Level8", "none", false, false},
        {"Level9New", 9, Flags{}, "none", "none", true, true},
        {"Level9AfterEightLessons", 9, withLevels({1, 2, 3, 4, 5, 6, 7, 8}, false, true), "LevelDictionary", "LevelDictionary", false, true},
        {"Level12AllPassed", 12, withLevels({1, 2, 3, 4, 5, 6, 7, 8}, true, true), "none", "none", false, false},
        {"Level9AfterSevenLessons", 9, sevenLevels, "none", "none", false, false},
        {"Level20HintNotPassed", 20, withLevels({1, 2, 3, 4, 5, 6, 7, 8}, true, false), "none", "none", true, true},
    };
}

class TutorialChoice : public TutorialController, public ::testing::WithParamInterface<ChoiceCase> {};

// Checks the choice twice: once by calling the factory directly, and once by what the loaded scene
// ended up running. The two answers may differ, which is why a row holds both.
TEST_P(TutorialChoice, ChoosesTheTutorialsFromTheLevelNumberAndTheTenFlags) {
    const ChoiceCase& c = GetParam();
    SCOPED_TRACE("level " + std::to_string(c.levelNumber) + " flags " + describe(c.flags));
    playLevel("en", c.levelNumber, c.flags);
    // Chosen from the flags as they were before the lessons set theirs.
    const Flags after = getFlags();
    setFlags(c.flags);
    auto created = Game::UI::Tutorial::Controller::createMainTutorialLevel(c.levelNumber, *model);
    // Puts back the flags the scene had left, so the rewind for the factory call does not leak
    // into the checks on the controller below.
    setFlags(after);
    EXPECT_EQ(std::string(created ? created->getName() : "none"), c.created);
    auto* controller = tutorial();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(mainName(*controller), c.running);
    EXPECT_EQ(hasRunningHint(*controller), c.isHintRunning);
    EXPECT_EQ(game()->getIsTutorialInitialized(), c.isInitialized);
    // Without a running main lesson the scene plays freely.
    if (std::string(c.running) == "none") {
        EXPECT_FALSE(screen()->getIsInputCaptured());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialChoice, ::testing::ValuesIn(choiceCases()), TestSupport::CaseName());

// Each lesson by its row: the flags it leaves, the controls it hides, what it lifts and
// frames, its text, whether its window is raised (every lesson's is: lower, it would cover the
// grid's top row), the ids that end it and whether closing its window ends it.
struct LessonCase {
    const char* name;
    int levelNumber;
    Flags flags;
    // Compared while the lesson is still running, so it pins down that a lesson counts as passed
    // from its showing and not from its end. Level 5 sets two flags, its own and the dictionary's.
    Flags flagsAfter;
    std::set<std::string> hidden;
    std::set<std::string> lifted;
    std::set<std::string> framed;
    const char* textID;
    bool isRaised;
    // Each id here gets its own test, so a lesson with an empty list would not be tested at all.
    // The first id also decides which foreign control is tried.
    std::vector<std::string> endIDs;
};

// The hidden sets shrink as the levels go up, since a control stays visible from the lesson that
// teaches it: level 3 frees the additional words button, level 4 the light hint. In the level 6
// and 8 rows the dictionary button is hidden again because the dictionary lesson is not passed
// there. Level 7 has no row, as it shows no window.
std::vector<LessonCase> lessonCases() {
    const std::set<std::string> five{"lightHintButton", "hammerHintButton", "zipperHintButton",
                                     "wordDescriptionDictionaryButton", "additionalWordsButton"};
    // The hint lesson is marked as passed so that it does not run next to the lesson under test.
    const Flags hint = withLevels({}, false, true);
    return {
        {"Level1", 1, hint, withLevels({1}, false, true), five, {"letters"}, {}, "tutorial.level1", true,
         {"letters", "shuffleButton"}},
        {"Level2", 2, hint, withLevels({2}, false, true), five, {"shuffleButton"}, {"shuffleButton"}, "tutorial.level2",
         true, {"shuffleButton"}},
        {"Level3", 3, hint, withLevels({3}, false, true),
         {"lightHintButton", "hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton"},
         {"letters", "additionalWordsButton"}, {"additionalWordsButton"}, "tutorial.level3", true,
         {"letters", "shuffleButton", "additionalWordsButton"}},
        {"Level4", 4, hint, withLevels({4}, false, true),
         {"hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton"}, {"lightHintButton"},
         {"lightHintButton"}, "tutorial.level4", true, {"lightHintButton"}},
        {"Level5", 5, hint, withLevels({5}, true, true), {"hammerHintButton", "zipperHintButton"},
         {"wordDescriptionDictionaryButton"}, {"wordDescriptionDictionaryButton"}, "tutorial.dictionary", true,
         {"wordDescriptionDictionaryButton"}},
        {"Level6", 6, hint, withLevels({6}, false, true), {"zipperHintButton", "wordDescriptionDictionaryButton"},
         {"hammerHintButton"}, {"hammerHintButton"}, "tutorial.level6", true, {"hammerHintButton"}},
        {"Level8", 8, hint, withLevels({8}, false, true), {"wordDescriptionDictionaryButton"}, {"zipperHintButton"},
         {"zipperHintButton"}, "tutorial.level8", true, {"zipperHintButton"}},
        {"LevelDictionary", 9, withLevels({1, 2, 3, 4, 5, 6, 7, 8}, false, true),
         withLevels({1, 2, 3, 4, 5, 6, 7, 8}, true, true), {}, {"wordDescriptionDictionaryButton"},
         {"wordDescriptionDictionaryButton"}, "tutorial.dictionary", true, {"wordDescriptionDictionaryButton"}},
    };
}

// One lesson paired with one of its end ids. The lesson is a copy, so the pair does not depend on
// the table it came from.
struct LessonEnd {
    LessonCase lesson;
    std::size_t endIndex;
};

// Flattens the table to one entry per end id: level 3 with its three ids gives three entries,
// level 2 gives one. The index comes from the loop over endIDs, so it is in range when the test
// uses it.
std::vector<LessonEnd> lessonEnds() {
    std::vector<LessonEnd> ends;
    for (const auto& lesson : lessonCases()) {
        for (std::size_t i = 0; i < lesson.endIDs.size(); ++i) ends.push_back({lesson, i});
    }
    return ends;
}

class TutorialLesson : public TutorialController, public ::testing::WithParamInterface<LessonEnd> {};

TEST_P(TutorialLesson, ShowsItsRowAndEndsOnlyOnItsEndIDs) {
    const LessonCase& c = GetParam().lesson;
    const std::size_t endIndex = GetParam().endIndex;
    const std::string& endID = c.endIDs[endIndex];
    SCOPED_TRACE(std::string(c.name) + " ended by " + endID);
    // Odd indexes play in Russian, so the second end id of levels 1 and 3 also covers that
    // language; a lesson with a single end id is played in English.
    playLevel(endIndex % 2 ? "ru" : "en", c.levelNumber, c.flags);
    auto* controller = tutorial();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(mainName(*controller), c.name);
    // The flags are compared as text, so a failure shows readable flags on both sides.
    EXPECT_EQ(describe(getFlags()), describe(c.flagsAfter));
    EXPECT_EQ(hidden(), c.hidden);
    EXPECT_EQ(lifted(), c.lifted);
    EXPECT_EQ(framed(), c.framed);
    EXPECT_TRUE(screen()->getIsInputCaptured());
    ASSERT_TRUE(isWindowShown());
    EXPECT_EQ(windowText(), text(c.textID));
    EXPECT_EQ(window()->getParts().uiButtonText->getText(), text("tutorial.ok"));
    const float windowY = window()->getY();
    // The window counts as raised above -149. The one unit of slack keeps a window that rests at
    // -150 from passing through a rounding error.
    EXPECT_EQ(windowY > -150.0f + 1.0f, c.isRaised) << windowY;

    // Runs for the first end id alone. That test therefore ends the lesson after its window was
    // closed, while the tests for further ids end it with the window still open. The foreign
    // control is the light hint, or the zipper hint where the light hint itself ends the lesson.
    if (endIndex == 0) {
        // A control that is not the lesson's leaves it running.
        const std::string other = c.endIDs.front() == "lightHintButton" ? "zipperHintButton" : "lightHintButton";
        game()->onTutorialElementInteracted(element(other));
        host.runFor(0.5f, frameTime);
        EXPECT_EQ(mainName(*controller), c.name);
        // Closing the window lights the scene and puts the controls back, but the lesson
        // listens on.
        tapDarkScreen();
        EXPECT_FALSE(isWindowShown());
        EXPECT_FALSE(screen()->getIsInputCaptured());
        EXPECT_TRUE(lifted().empty());
        EXPECT_TRUE(framed().empty());
        EXPECT_EQ(mainName(*controller), c.name);
    }
    auto* ended = element(endID);
    ASSERT_NE(ended, nullptr);
    // The ring and the shuffle button go through the game's general interaction, which has to pass
    // the event on to the tutorial. The other controls are reported to the tutorial directly.
    if (endID == "letters" || endID == "shuffleButton") game()->interactWithElement(*ended);
    else game()->onTutorialElementInteracted(ended);
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(mainName(*controller), "none");
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_TRUE(lifted().empty());
    EXPECT_TRUE(framed().empty());
    // The hiding stays for the scene.
    EXPECT_EQ(hidden(), c.hidden);
}

// Builds names such as Level1EndedBy_shuffleButton. GoogleTest accepts only letters, digits and
// underscores in such a name and needs it to be unique, hence the filter and the end id in the
// name.
INSTANTIATE_TEST_SUITE_P(Lessons, TutorialLesson, ::testing::ValuesIn(lessonEnds()), [](const auto& testCase) {
    std::string name = std::string(testCase.param.lesson.name) + "EndedBy_";
    for (char c : testCase.param.lesson.endIDs[testCase.param.endIndex]) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

// Records the demonstration first and examines the recording afterwards, so that one run serves
// the checks on order, pauses and repetition. The last part goes back to the live scene and
// interrupts the hand.
TEST_F(TutorialController, TheLevelOneHandDemonstratesTheWordLetterByLetterWithItsPausesUntilEnded) {
    playLevel("en", 1, withLevels({}, false, true));
    auto* controller = tutorial();
    ASSERT_NE(controller, nullptr);
    auto* lesson = dynamic_cast<Game::UI::Tutorial::Levels::Level1*>(controller->getMainTutorialLevel());
    ASSERT_NE(lesson, nullptr);
    const LetterString word = lesson->getWord();
    // With three letters or more the selection has at least one step between the first letter and
    // the whole word, so the growth is really tested.
    ASSERT_GE(word.getLettersCount(), 3);
    ASSERT_EQ(static_cast<int>(lesson->getWordLetters().size()), word.getLettersCount());
    auto* hand = lesson->getHand();
    auto* ring = sceneBoard->getLetters();

    // Frame by frame: the ring's selection, the band's pointer and the hand's state.
    struct Frame {
        // Counted from the start of the recording, not of the scene, so only differences between
        // two times mean anything.
        float time;
        std::string selected;
        bool isPointer;
        VisibilityState hand;
    };
    std::vector<Frame> frames;
    float time = 0.0f;
    // 720 frames must hold the rest of a running cycle, one full cycle and the start of the next.
    // Longer pauses in the demonstration would need a longer recording, or the bounds checks below
    // fail.
    for (int i = 0; i < 60 * 12; ++i) {
        host.step(frameTime);
        time += frameTime;
        frames.push_back({time, ring->getSelectedWord(), ring->getParts().uiLettersLines->getIsPointerStarting(),
                          hand->getAnimVisibilityState()});
    }
    // From the first cycle that starts while recorded, the selection grows through the
    // word's beginnings, in order, up to the whole word.
    std::size_t start = 0;
    while (start < frames.size() && frames[start].selected.empty()) ++start;
    while (start < frames.size() && !frames[start].selected.empty()) ++start;
    // The recording can begin in the middle of a cycle, so the first selection seen is skipped
    // whole. With selections "", "CA", "CAT", "" the first loop stops at index 1 and the second at
    // index 3, the empty frame from which the next cycle grows.
    ASSERT_LT(start, frames.size());
    std::vector<std::string> grown;
    for (std::size_t k = start; k < frames.size(); ++k) {
        const Frame& f = frames[k];
        // A selection lasts many frames; comparing with the last entry keeps one copy of each
        // step. A step backwards or a skipped letter would still be recorded and break the
        // comparison.
        if (!f.selected.empty() && (grown.empty() || grown.back() != f.selected)) grown.push_back(f.selected);
        // Stops at the first empty frame after the whole word, so the next cycle's letters do not
        // get into the list.
        if (f.selected.empty() && !grown.empty() && grown.back() == word.toString()) break;
    }
    std::vector<std::string> expected;
    std::string prefix;
    // Each entry is a copy of the growing prefix: for the letters C, A, T the list becomes C, CA,
    // CAT.
    for (int i = 0; i < word.getLettersCount(); ++i) expected.push_back(prefix += word.getLetter(i));
    EXPECT_EQ(grown, expected);
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const Frame& f) { return f.isPointer; }));

    // After the whole word the hand hides, 0.5 s later the selection clears, 0.5 s later the
    // hand shows again.
    std::size_t i = start;
    while (i < frames.size() && frames[i].selected != word.toString()) ++i;
    while (i < frames.size() && frames[i].hand != VisibilityState::hidden) ++i;
    // The index moves only forward through the phases, so each event is searched for after the one
    // before it. If an event never comes, the index reaches the end and the assertion stops the
    // test before frames[i] is read.
    ASSERT_LT(i, frames.size());
    const float hidden = frames[i].time;
    while (i < frames.size() && !frames[i].selected.empty()) ++i;
    ASSERT_LT(i, frames.size());
    const float cleared = frames[i].time;
    while (i < frames.size() && frames[i].hand == VisibilityState::hidden) ++i;
    ASSERT_LT(i, frames.size());
    const float shown = frames[i].time;
    // Each event is noticed at the first frame after it happens, so a measured pause can be off by
    // whole frames; the tolerance of two and a half frames allows for that.
    EXPECT_NEAR(cleared - hidden, 0.5f, 2.5f * frameTime);
    EXPECT_NEAR(shown - cleared, 0.5f, 2.5f * frameTime);
    // A second cycle begins with the first letter again.
    bool isSecondCycle = false;
    // The index is already past the clearing of the first word, so a match on the first letter
    // alone must come from a new cycle.
    for (; i < frames.size(); ++i) isSecondCycle = isSecondCycle || frames[i].selected == word.getLetter(0);
    EXPECT_TRUE(isSecondCycle);

    // The player takes the ring: no further cycle, the hand stays hidden.
    game()->interactWithElement(*element("letters"));
    host.runFor(0.2f, frameTime);
    EXPECT_TRUE(hand->getIsEnded());
    // 300 frames outlast the pauses of the demonstration, so a cycle that was still scheduled
    // would show itself here.
    for (int f = 0; f < 60 * 5; ++f) {
        host.step(frameTime);
        EXPECT_TRUE(ring->getSelectedWord().empty());
        EXPECT_NE(hand->getAnimVisibilityState(), VisibilityState::showing);
    }
    EXPECT_EQ(hand->getAnimVisibilityState(), VisibilityState::hidden);
}

TEST_F(TutorialController, LevelThreeWithEveryHiddenWordFoundShowsNothingButCountsAsPassed) {
    const Level level = loadLevel("en", 3);
    ASSERT_FALSE(level.getAdditionalWords().empty());
    std::string found;
    // The model takes the found words as indexes separated by spaces: three words give "0 1 2".
    for (std::size_t i = 0; i < level.getAdditionalWords().size(); ++i) found += (i ? " " : "") + std::to_string(i);
    prepare("en", 3);
    setFlags(withLevels({}, false, true));
    // The found words must be in the model before the scene loads, because the lesson decides at
    // the start whether there is anything left to teach.
    model->setOpenedAdditionalWords(found);
    registerTutorialScene();
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    runSettledFor(2.0f);
    // Confirms that the game read the string as all the words; otherwise the missing window would
    // prove nothing about this case.
    ASSERT_EQ(game()->getOpenedAdditionalWords().size(), level.getAdditionalWords().size());
    EXPECT_TRUE(model->getIsTutorialLevel3Passed());
    EXPECT_EQ(mainName(*tutorial()), "none");
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
    // The level hides the same controls as when its lesson is shown, so the hiding does not depend
    // on the window.
    EXPECT_EQ(hidden(), (std::set<std::string>{"lightHintButton", "hammerHintButton", "zipperHintButton",
                                               "wordDescriptionDictionaryButton"}));
}

struct ReplayCase {
    const char* name;
    int levelNumber;
    Flags flags;
    std::set<std::string> hidden;
};

std::vector<ReplayCase> replayCases() {
    return {
        {"Level3", 3, TutorialScene::allFlags(),
         {"lightHintButton", "hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton"}},
        {"Level5", 5, TutorialScene::allFlags(), {"hammerHintButton", "zipperHintButton"}},
        // The dictionary button follows the dictionary lesson on level 6.
        {"Level6AllPassed", 6, TutorialScene::allFlags(), {"zipperHintButton"}},
        {"Level6DictionaryNotPassed", 6, withLevels({1, 2, 3, 4, 5, 6, 7, 8}, false, true), {"zipperHintButton", "wordDescriptionDictionaryButton"}},
        // Level 7 never shows a window and counts itself passed at once.
        {"Level7LessonNotPassed", 7, withLevels({}, false, true), {"zipperHintButton", "wordDescriptionDictionaryButton"}},
        {"Level7AllPassed", 7, TutorialScene::allFlags(), {"zipperHintButton"}},
    };
}

class TutorialReplay : public TutorialController, public ::testing::WithParamInterface<ReplayCase> {};

// Covers levels whose lesson is passed or shows no window: the controls must still be hidden, as
// that belongs to the level and not to the showing of the lesson.
TEST_P(TutorialReplay, HidesTheLevelsControlsWithoutAWindow) {
    const ReplayCase& c = GetParam();
    SCOPED_TRACE("level " + std::to_string(c.levelNumber) + " flags " + describe(c.flags));
    playLevel("en", c.levelNumber, c.flags);
    EXPECT_EQ(hidden(), c.hidden);
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_EQ(mainName(*tutorial()), "none");
    if (c.levelNumber == 7) {
        EXPECT_TRUE(model->getIsTutorialLevel7Passed());
    }
    // The ring's own show of the hidden-words and dictionary buttons keeps to the hiding.
    game()->showWordDescriptionDictionaryButton();
    game()->showExtraButton();
    EXPECT_EQ(element("wordDescriptionDictionaryButton")->object()->isActiveSelf(),
              !c.hidden.contains("wordDescriptionDictionaryButton"));
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialReplay, ::testing::ValuesIn(replayCases()), TestSupport::CaseName());

TEST_F(TutorialController, TheDictionaryHintLessonStartsAtTheFirstOpeningOfTheDictionaryWindow) {
    // With the dictionary passed and the hint not, the hint lesson is the one running here. It
    // waits without a window, without capturing input and without setting its flag until the
    // dictionary opens.
    playLevel("en", 9, withLevels({}, true, false));
    auto* controller = tutorial();
    ASSERT_TRUE(hasRunningHint(*controller));
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_FALSE(model->getIsTutorialDictionaryHintPassed());

    auto& dictionary = *dictionaryWindow.logic;
    // The window needs the controller before it is shown, since its opening is what starts the
    // lesson.
    dictionary.setTutorialController(controller);
    dictionary.showAnim();
    host.runFor(0.3f, frameTime);
    EXPECT_TRUE(model->getIsTutorialDictionaryHintPassed());
    // Nothing is lifted before the pause is over.
    EXPECT_TRUE(lifted().empty());
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(lifted(), std::set<std::string>{"crosswordWordDescsHintButton"});
    EXPECT_EQ(framed(), std::set<std::string>{"crosswordWordDescsHintButton"});
    ASSERT_TRUE(isWindowShown());
    EXPECT_EQ(windowText(), text("tutorial.dictionaryHint"));
    EXPECT_TRUE(screen()->getIsInputCaptured());

    // Unlike the others, closing its window ends it.
    tapDarkScreen();
    EXPECT_FALSE(hasRunningHint(*controller));
    EXPECT_TRUE(lifted().empty());
    EXPECT_TRUE(framed().empty());
    EXPECT_FALSE(screen()->getIsInputCaptured());

    // A second opening teaches nothing.
    dictionary.hideAnim();
    // The closing gets a second to finish, so the next call is a real second opening.
    host.runFor(1.0f, frameTime);
    dictionary.showAnim();
    host.runFor(1.5f, frameTime);
    EXPECT_FALSE(isWindowShown());
    EXPECT_TRUE(lifted().empty());
}

// The window is the scene's one: the dictionary's hint lesson after the dictionary lesson finds it
// raised already and shows it in the same place, on the screen.
TEST_F(TutorialController, ASecondLessonOfTheSceneShowsTheWindowWhereTheFirstRaisedIt) {
    // Both lessons are due here: the level's own dictionary lesson shows first, and the hint
    // lesson waits for the dictionary window to open.
    playLevel("en", 5, withLevels({1, 2, 3, 4}, false, false));
    auto* controller = tutorial();
    ASSERT_TRUE(controller && hasRunningHint(*controller));
    ASSERT_TRUE(isWindowShown());
    const float raisedY = window()->getY();
    tapDarkScreen();
    host.runFor(1.0f, frameTime);
    auto& dictionary = *dictionaryWindow.logic;
    dictionary.setTutorialController(controller);
    dictionary.showAnim();
    host.runFor(1.5f, frameTime);
    ASSERT_TRUE(isWindowShown());
    EXPECT_EQ(windowText(), text("tutorial.dictionaryHint"));
    // Raising the window a second time from its raised place would move it further up, so the two
    // heights must be equal.
    EXPECT_FLOAT_EQ(window()->getY(), raisedY);
}

TEST_F(TutorialController, ADictionaryWindowClosedWithinThePausePutsNothingOnScreen) {
    playLevel("en", 9, withLevels({}, true, false));
    auto* controller = tutorial();
    auto& dictionary = *dictionaryWindow.logic;
    dictionary.setTutorialController(controller);
    dictionary.showAnim();
    // Waits for the flag and not for a fixed time: the flag turns when the lesson starts, so the
    // closing that follows falls inside its pause.
    host.runUntil([&] { return model->getIsTutorialDictionaryHintPassed(); }, frameTime, 120);
    dictionary.hideAnim();
    host.runFor(1.5f, frameTime);
    // The lesson stays passed although its window never appeared, so the flag is tied to the
    // opening alone.
    EXPECT_TRUE(model->getIsTutorialDictionaryHintPassed());
    EXPECT_TRUE(lifted().empty());
    EXPECT_TRUE(framed().empty());
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
}

// The lifted light button used within the first half second: the lesson has ended, and
// after the pause nothing darkens the scene or blocks the input.
TEST_F(TutorialController, ALessonEndedDuringItsPauseDoesNothingAfterIt) {
    prepare("en", 4);
    setFlags(withLevels({}, false, true));
    registerTutorialScene();
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    // Stops as soon as the input is captured, which happens before the window appears. playLevel
    // would run on until the window is up and miss the pause.
    ASSERT_TRUE(runUntilSettled([&] { return screen() && screen()->getIsInputCaptured(); }, 300));
    game()->onTutorialElementInteracted(element("lightHintButton"));
    // Checked without stepping a frame: ending the lesson must free the input at once.
    EXPECT_FALSE(screen()->getIsInputCaptured());
    host.runFor(2.0f, frameTime);
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_EQ(screen()->getDarkPanel()->getAnimVisibilityState(), VisibilityState::hidden);
    EXPECT_TRUE(framed().empty());
    EXPECT_FALSE(element("lightHintButton")->getIsInElementsContainer());
    EXPECT_EQ(mainName(*tutorial()), "none");
}

// The window still closing when its lesson ended gives the input back with its close.
TEST_F(TutorialController, TheWindowsCloseFreesTheInputWhenNoTutorialRunsAnyMore) {
    // The hint is marked as passed, so once the level's lesson is ended no tutorial is left to
    // hold the input.
    playLevel("en", 2, withLevels({}, false, true));
    ASSERT_TRUE(isWindowShown());
    auto* controller = tutorial();
    // The screen is taken again behind the lesson's back, as a late step would.
    controller->end(*controller->getMainTutorialLevel());
    screen()->enable(true);
    EXPECT_TRUE(screen()->getIsInputCaptured());
    tapDarkScreen();
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(screen()->getIsInputCaptured());
}

TEST_F(TutorialController, AnElementReportedAfterItsLessonEndedReachesOnlyTheRunningOnes) {
    // The hint flag is left unset so that a second lesson is still running when the first one
    // ends.
    playLevel("en", 4, withLevels({}, true, false));
    auto* controller = tutorial();
    game()->onTutorialElementInteracted(element("lightHintButton"));
    host.runFor(1.0f, frameTime);
    ASSERT_EQ(mainName(*controller), "none");
    ASSERT_TRUE(hasRunningHint(*controller));
    // Reported again: nothing is shown, the running hint lesson is not ended by it.
    game()->onTutorialElementInteracted(element("lightHintButton"));
    host.runFor(1.0f, frameTime);
    EXPECT_FALSE(isWindowShown());
    EXPECT_TRUE(hasRunningHint(*controller));
    // A control without an element is no report at all.
    game()->onTutorialElementInteracted(nullptr);
    EXPECT_TRUE(hasRunningHint(*controller));
}

// A scene without the dictionary window's meanings button: the hint lesson is dropped with
// an error naming the id, and the level's own lesson runs.
TEST_F(TutorialController, ATutorialWhoseElementIsMissingIsDroppedWithAnErrorNamingTheID) {
    // The capture has to exist before the scene loads, because the error is logged while the
    // tutorials are being created.
    TestSupport::LogCapture log;
    playLevel("en", 4, Flags{}, false);
    EXPECT_TRUE(log.contains("\"crosswordWordDescsHintButton\"", Engine::Log::Type::error));
    auto* controller = tutorial();
    EXPECT_FALSE(hasRunningHint(*controller));
    // The dropped lesson is removed from the list, not kept there as an ended one.
    EXPECT_TRUE(controller->getAdditionalTutorialLevels().empty());
    EXPECT_EQ(mainName(*controller), "Level4");
    EXPECT_TRUE(isWindowShown());
}

// Level 9 with only the hint lesson due and its button missing: no tutorial, input free.
TEST_F(TutorialController, AScenePlaysFreelyWhenItsOnlyTutorialIsDropped) {
    TestSupport::LogCapture log;
    playLevel("en", 9, withLevels({}, true, false), false);
    EXPECT_TRUE(log.contains("LevelDictionaryHint", Engine::Log::Type::error));
    // The same level with the button present reports true for a waiting hint lesson; here the
    // dropped lesson must not count as an initialised tutorial.
    EXPECT_FALSE(game()->getIsTutorialInitialized());
    EXPECT_FALSE(screen()->getIsInputCaptured());
}

} // namespace
