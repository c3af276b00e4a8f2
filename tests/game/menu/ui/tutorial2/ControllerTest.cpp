#include "data/internaldata/Manager.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneTutorial.h"
#include "menu/ui/tutorial2/Frame.h"
#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"
#include "support/FileWriteWatch.h"
#include "support/LogCapture.h"
#include "support/MenuTutorialScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace TestSupport::MenuTutorialTypes;
using Model = Game::Managers::InternalData::Manager;
using Game::UI::Tutorial2::Tutorials::ButtonTutorial;

struct TutorialCase {
    const char* name;
    const char* elementID;
    const char* textID;
    float windowShare;
    const char* flagName;
    bool (Model::*isPassed)() const;
    // A button of the menu that this lesson does not teach.
    const char* otherID;
};

const TutorialCase tutorialCases[] = {
    {"Play", "buttonPlay", "tutorial.play", 0.6f, "isTutorialPlayPassed", &Model::getIsTutorialPlayPassed, "dailyWordButton"},
    {"DailyWord", "dailyWordButton", "tutorial.dailyWord", 0.25f, "isTutorialDailyWordPassed",
     &Model::getIsTutorialDailyWordPassed, "backgroundsButton"},
    {"Backgrounds", "backgroundsButton", "tutorial.backgrounds", 0.25f, "isTutorialBackgroundsPassed",
     &Model::getIsTutorialBackgroundsPassed, "tournamentButton"},
    {"Tournament", "tournamentButton", "tutorial.tournament", 0.25f, "isTutorialTournamentPassed",
     &Model::getIsTutorialTournamentPassed, "dailyWordButton"},
};

std::string caseName(const TutorialCase& c) { return c.name; }
void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }

const TestSupport::MenuTutorialScene::ButtonDesc& buttonOf(const std::string& id) {
    for (const auto& button : TestSupport::MenuTutorialScene::buttons) {
        if (id == button.name) return button;
    }
    throw std::logic_error("no button " + id);
}

// Where a layout point of the 1080 x 1920 layout lies on the 540 x 960 screen, in pixels.
Engine::Vector2 pixelOf(Engine::Vector2 layout) { return {270.0f + layout.x * 0.5f, 480.0f + layout.y * 0.5f}; }

class MenuTutorial : public TestSupport::MenuTutorialScene {
protected:
    // A corner of the screen that no button covers.
    void tapCorner() { Engine::UI::Driver(host).clickAt({4.0f, 4.0f}); }
    void tap(const std::string& id) { Engine::UI::Driver(host).clickAt(centreOf(id)); }
    void tapOk() {
        Engine::UI::Driver(host).clickAt(
            Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(window()->getParts().uiButtonOk->object())));
    }
};

class MenuTutorialLesson : public MenuTutorial, public ::testing::WithParamInterface<TutorialCase> {};

// The taught button is lifted at once where it stands; half a second after the menu shows,
// the menu darkens, the window tells the lesson at its height and a frame goes round the
// button. Until then the screen takes the taps: a tap on another button reaches nothing.
TEST_P(MenuTutorialLesson, ShowsItsLessonHalfASecondAfterTheMenuAndTakesTheTapsBefore) {
    const TutorialCase& c = GetParam();
    openMenu(c.name);
    ASSERT_TRUE(menu()->getIsTutorialInitialized());
    auto* taught = element(c.elementID);
    ASSERT_TRUE(taught);
    EXPECT_TRUE(taught->getIsInElementsContainer());
    const auto& button = buttonOf(c.elementID);
    const Engine::Vector2 at = Engine::UI::RectTransform::of(taught->object())->getPosition().xy();
    EXPECT_NEAR(at.x, pixelOf(button.position).x, 0.01f);
    EXPECT_NEAR(at.y, pixelOf(button.position).y, 0.01f);
    EXPECT_TRUE(screen()->getIsInputCaptured());
    EXPECT_FALSE(isDark());

    runSettledFor(0.2f);
    tap(c.otherID);
    runSettledFor(0.1f);
    EXPECT_FALSE(isWindowShown());
    EXPECT_TRUE(controller()->getTutorial());

    runSettledFor(0.6f);
    ASSERT_TRUE(isWindowShown());
    EXPECT_TRUE(isDark());
    EXPECT_EQ(window()->getTextDescription()->getText(), localization->getText(c.textID));
    auto* frame = taught->getFrame();
    ASSERT_TRUE(frame);
    auto* frameRect = Engine::UI::RectTransform::of(frame->object());
    const auto settings = frameOf(button);
    // Where the lesson asks, unless it would hide a button or the frame: then at the nearest
    // height clear of them all (here below the taught button for Play, between the rows above
    // Play for the others).
    const float asked = -1920.0f * 0.5f + 1920.0f * c.windowShare;
    const float y = window()->getPos().y;
    const Engine::Vector2 size = Game::SceneControllers::MainMenuSceneTutorial::windowSize;
    const Engine::UI::Rect box{-size.x * 0.5f, y - size.y * 0.5f, size.x, size.y};
    auto isClearOf = [&](Engine::Vector2 centre, Engine::Vector2 side) {
        const Engine::UI::Rect other{centre.x - side.x * 0.5f, centre.y - side.y * 0.5f, side.x, side.y};
        return box.yMax() <= other.yMin() || other.yMax() <= box.yMin() || box.xMax() <= other.xMin() || other.xMax() <= box.xMin();
    };
    for (const auto& other : TestSupport::MenuTutorialScene::buttons) EXPECT_TRUE(isClearOf(other.position, other.size)) << other.name;
    EXPECT_TRUE(isClearOf(button.position, {settings.width * 1080.0f, settings.width * 1080.0f / settings.heightRatio}));
    EXPECT_NE(y, asked);
    EXPECT_NEAR(frameRect->getPosition().x, at.x, 0.01f);
    EXPECT_NEAR(frameRect->getPosition().y, settings.y * 960.0f, 0.01f);
    EXPECT_NEAR(frameRect->getSize().x, settings.width * 1080.0f, 0.01f);
    EXPECT_NEAR(frameRect->getSize().y, settings.width * 1080.0f / settings.heightRatio, 0.01f);
    // The flag is set when the lesson ends.
    EXPECT_FALSE((model.get()->*c.isPassed)());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, MenuTutorialLesson, ::testing::ValuesIn(tutorialCases),
                         [](const auto& testInfo) { return caseName(testInfo.param); });

enum class Ending : std::uint8_t { button, ok, darkScreen, sceneEnd, buttonInTheFirstHalfSecond };

struct EndingCase {
    const char* name;
    Ending ending;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

const EndingCase endingCases[] = {
    {"Button", Ending::button},
    {"Ok", Ending::ok},
    {"DarkScreen", Ending::darkScreen},
    {"SceneEnd", Ending::sceneEnd},
    {"ButtonInTheFirstHalfSecond", Ending::buttonInTheFirstHalfSecond},
};

class MenuTutorialEnding : public MenuTutorial,
                           public ::testing::WithParamInterface<std::tuple<TutorialCase, EndingCase>> {};

// However it ends, the lesson is passed in the model and in the save files, the button is
// back in its place and the menu takes taps again; Play ends it by leaving the menu.
TEST_P(MenuTutorialEnding, EndsPassedWithTheButtonBackAndTheMenuFree) {
    const auto& [c, e] = GetParam();
    openMenu(c.name);
    const bool isPlay = std::string(c.name) == "Play";
    bool isLeaving = e.ending == Ending::sceneEnd || (isPlay && e.ending != Ending::ok && e.ending != Ending::darkScreen);
    if (e.ending == Ending::buttonInTheFirstHalfSecond) {
        runSettledFor(0.2f);
    } else {
        runSettledFor(1.0f);
        ASSERT_TRUE(isWindowShown());
    }
    switch (e.ending) {
    case Ending::button:
    case Ending::buttonInTheFirstHalfSecond: tap(c.elementID); break;
    case Ending::ok: tapOk(); break;
    case Ending::darkScreen: tapCorner(); break;
    case Ending::sceneEnd: menu()->leave(); break;
    }
    // A menu that leaves is gone a quarter of a second later: it is looked at before.
    runSettledFor(isLeaving ? 0.1f : 1.0f);
    EXPECT_TRUE((model.get()->*c.isPassed)());
    EXPECT_EQ(savedCommonValue(c.flagName), "true");
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_FALSE(element(c.elementID)->getIsInElementsContainer());
    if (isLeaving) {
        EXPECT_TRUE(runUntilActive("Elsewhere"));
        return;
    }
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(isDark());
    EXPECT_EQ(controller()->getTutorial(), nullptr);
    EXPECT_EQ(element(c.elementID)->getFrame(), nullptr);
    // Free: the button answers the tap.
    if (!isPlay) {
        tap(c.otherID);
        runSettledFor(0.1f);
        EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuTutorialEnding,
                         ::testing::Combine(::testing::ValuesIn(tutorialCases), ::testing::ValuesIn(endingCases)),
                         [](const auto& testInfo) {
                             return caseName(std::get<0>(testInfo.param)) + "_" + std::get<1>(testInfo.param).name;
                         });

// A reported button of another id leaves the lesson running; Play's lesson ends on any.
TEST_P(MenuTutorialLesson, AReportedButtonOfAnotherIDEndsOnlyPlaysLesson) {
    const TutorialCase& c = GetParam();
    const bool isPlay = std::string(c.name) == "Play";
    openMenu(c.name);
    runSettledFor(1.0f);
    menu()->interactWithElement(*element(c.otherID));
    runSettledFor(1.0f);
    EXPECT_EQ((model.get()->*c.isPassed)(), isPlay);
    EXPECT_EQ(isWindowShown(), !isPlay);
    EXPECT_EQ(screen()->getIsInputCaptured(), !isPlay);
    EXPECT_EQ(element(c.elementID)->getIsInElementsContainer(), !isPlay);
}

// The window's hide takes a quarter of a second; taps on OK or on the screen meanwhile hide
// nothing more and end nothing more: the lesson is saved once.
TEST_F(MenuTutorial, TapsDuringTheWindowsHideChangeNothing) {
    openMenu("DailyWord");
    runSettledFor(1.0f);
    TestSupport::FileWriteWatch watch(Game::Managers::Save::FileUtils::getFullCommonFileName());
    tapOk();
    runSettledFor(0.05f);
    ASSERT_EQ(window()->getAnimationName(), std::optional<std::string>("Hide"));
    const float elapsed = window()->getAnimationElapsedTime();
    tapOk();
    tapCorner();
    EXPECT_GT(window()->getAnimationElapsedTime(), elapsed);
    runSettledFor(1.0f);
    EXPECT_FALSE(isWindowShown());
    EXPECT_EQ(controller()->getTutorial(), nullptr);
    EXPECT_EQ(watch.takeCount(), 1);
}

// Pressing Play ends Play's lesson with the menu and hides its window; when the hide ends the
// window's close ends the lesson once more, which saves the flag again.
TEST_F(MenuTutorial, PlaysLessonEndedWithTheMenuSavesItsFlagAgainAtItsWindowsHide) {
    openMenu("Play");
    runSettledFor(1.0f);
    TestSupport::FileWriteWatch watch(Game::Managers::Save::FileUtils::getFullCommonFileName());
    tap("buttonPlay");
    runSettledFor(0.1f);
    EXPECT_EQ(watch.takeCount(), 1);
    EXPECT_EQ(window()->getAnimationName(), std::optional<std::string>("Hide"));
    ASSERT_TRUE(runUntilActive("Elsewhere"));
    settle();
    EXPECT_EQ(watch.takeCount(), 1);
    EXPECT_EQ(savedCommonValue("isTutorialPlayPassed"), "true");
}

struct RefusedCase {
    const char* name;
    const char* tutorialName;
    // The menu's button left out.
    const char* missingID;
    // In the log; empty for none at all.
    const char* error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const RefusedCase refusedCases[] = {
    {"BlankName", "", nullptr, ""},
    {"SpacesOnly", "  ", nullptr, ""},
    {"NameOfNoTutorial", "Shop", nullptr, "\"TutorialShop\""},
    {"MissingElement", "Backgrounds", "backgroundsButton", "\"backgroundsButton\""},
};

class MenuTutorialRefused : public MenuTutorial, public ::testing::WithParamInterface<RefusedCase> {};

// A blank name touches neither the screen nor the window; a name of no tutorial, or a
// tutorial whose button the menu lacks, is refused with an error naming it. Without a
// tutorial the controller ignores the menu's later calls.
TEST_P(MenuTutorialRefused, InitReturnsFalseAndLaterCallsDoNothing) {
    const RefusedCase& c = GetParam();
    TestSupport::LogCapture log;
    if (c.missingID) openMenu(c.tutorialName, {c.missingID});
    else openMenu(c.tutorialName);
    EXPECT_FALSE(menu()->getIsTutorialInitialized());
    EXPECT_EQ(controller()->getTutorial(), nullptr);
    if (std::string(c.error).empty()) {
        EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
        EXPECT_EQ(screen()->getControllerInterface(), nullptr);
        EXPECT_EQ(window()->getControllerInterface(), nullptr);
    } else {
        EXPECT_TRUE(log.contains(c.error, Engine::Log::Type::error));
    }
    controller()->onSceneShown();
    controller()->onElementInteracted(*element("dailyWordButton"));
    controller()->onSceneEnd();
    runSettledFor(1.0f);
    EXPECT_FALSE(screen()->getIsInputCaptured());
    EXPECT_FALSE(isWindowShown());
    EXPECT_FALSE(element("dailyWordButton")->getIsInElementsContainer());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuTutorialRefused, ::testing::ValuesIn(refusedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The tournament button is switched off until the menu shows it: its lesson finds it all the
// same and lifts it.
TEST_F(MenuTutorial, FindsTheButtonItTeachesWhileItIsSwitchedOff) {
    openMenu("Tournament", {}, {"tournamentButton"});
    ASSERT_TRUE(menu()->getIsTutorialInitialized());
    auto* taught = element("tournamentButton");
    ASSERT_TRUE(taught);
    EXPECT_TRUE(taught->getIsInElementsContainer());
    taught->object()->setActive(true);
    runSettledFor(1.0f);
    EXPECT_TRUE(isWindowShown());
    EXPECT_TRUE(taught->getFrame());
}

// The factories know the four lessons by their class names and no other.
TEST(MenuTutorialFactories, MakeTheFourLessonsByClassName) {
    for (const auto& c : tutorialCases) {
        const std::string className = std::string("Tutorial") + c.name;
        auto tutorial = TutorialController::createTutorial(className);
        ASSERT_TRUE(tutorial) << className;
        EXPECT_EQ(tutorial->getName(), className);
        auto* button = dynamic_cast<ButtonTutorial*>(tutorial.get());
        ASSERT_TRUE(button);
        EXPECT_STREQ(button->getPlan().elementID, c.elementID);
        EXPECT_STREQ(button->getPlan().flagName, c.flagName);
    }
    EXPECT_FALSE(TutorialController::createTutorial("Play"));
    EXPECT_FALSE(TutorialController::createTutorial("TutorialBase"));
}

} // namespace
