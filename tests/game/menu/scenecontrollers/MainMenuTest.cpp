#include "menu/scenecontrollers/MainMenu.h"

#include "data/localization/Manager.h"
#include "data/types/DateTime.h"
#include "data/updatedata/Manager.h"
#include "data/utils/TimeUtils.h"
#include "engine/audio/Source.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Element.h"
#include "menu/ui/tutorial2/Screen.h"
#include "menu/ui/tutorial2/Window.h"
#include "services/audio/Channel.h"
#include "services/audio/Manager.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "support/CaseNames.h"
#include "support/MainMenuStart.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

// On the screen: switched on, not faded out by a pop and not slid out beyond an edge.
bool isUp(const Game::UI::Anim::Base& element) {
    if (!element.getObject()->isActiveInHierarchy() || element.getAlpha() < 0.95f) return false;
    const auto centre = Engine::UI::Driver::centreOf(element.getRectTransform());
    const auto& settings = Engine::Settings::get();
    return centre.x > 0.0f && centre.x < static_cast<float>(settings.screenWidth) && centre.y > 0.0f &&
           centre.y < static_cast<float>(settings.screenHeight);
}
bool isOpen(const Game::UI::UniversalWindow::UniversalWindowLogic& window) {
    return window.getWindow().getAnimVisibilityState() == Visibility::shown;
}

class MainMenuScene : public TestSupport::MainMenuStart {
protected:
    const Game::SceneControllers::MainMenuReferences& refs(MainMenu& menu) { return menu.getReferences(); }
    std::string text(const char* id) { return Game::Managers::Localization::Manager::getInstance()->getText(id); }
    // The daily word "moon" of the player's document: dated that long before the device's now,
    // with those letters won.
    static std::function<void(nlohmann::json&)> dailyWord(std::chrono::seconds age, const char* openedLetters) {
        return [age, openedLetters](nlohmann::json& d) {
            const auto date = Game::Types::DateTime::utcNow().addSeconds(-age.count());
            d["dailyWordEn"] = {{"time", Game::Utils::TimeUtils::toCrossTimeStampString(date)}, {"word", "moon"}, {"openedLetters", openedLetters}};
        };
    }
    Game::UI::Tutorial2::Window& lessonWindow(MainMenu& menu) { return *refs(menu).uiTutorialController->getWindow(); }
    bool isLessonShown(MainMenu& menu) { return lessonWindow(menu).getAnimVisibilityState() == Visibility::shown; }
    // The clip of the one music channel playing; none when none or more than one plays.
    std::shared_ptr<const Engine::Audio::Clip> playingMusic() {
        std::shared_ptr<const Engine::Audio::Clip> clip;
        int playing = 0;
        for (const auto* channel : Game::Managers::Audio::Manager::getInstance()->getMusicChannels()) {
            if (!channel->getIsPlaying()) continue;
            ++playing;
            if (channel->getAudioSource()) clip = channel->getAudioSource()->getClip();
        }
        return playing == 1 ? clip : nullptr;
    }
};

struct LevelCase {
    const char* name;
    int levelNumber;
    bool isLevelsPassed;
    // The menu lessons taught before: Play, the daily word, the backgrounds, the tournament.
    bool passed[4];
    bool isBackgrounds;
    bool isDailyWord;
    bool isTournament;
    const char* tutorial;
    const char* caption;
};

const LevelCase levelCases[] = {
    {"Level1", 1, false, {false, false, false, false}, false, false, false, "Play", "Level 1"},
    {"Level2", 2, false, {false, false, false, false}, false, false, false, "Play", "Level 2"},
    {"Level3", 3, false, {true, false, false, false}, false, true, false, "DailyWord", "Level 3"},
    {"Level4", 4, false, {true, true, false, false}, true, true, false, "Backgrounds", "Level 4"},
    {"Level10", 10, false, {true, true, true, false}, true, true, false, nullptr, "Level 10"},
    {"Level11FirstTournament", 11, false, {true, true, true, false}, true, true, true, "Tournament", "Level 11"},
    {"EveryLevelPassed", 40, true, {true, true, true, true}, true, true, true, nullptr, "Level"},
};

class MainMenuLevel : public MainMenuScene, public ::testing::WithParamInterface<LevelCase> {};

// What the level unlocks comes in with the menu (the tournament once the first one is made),
// the lesson due at that level darkens the menu half a second later, and Play names the level.
TEST_P(MainMenuLevel, BringsInTheButtonsTheLevelUnlocksAndItsLesson) {
    const LevelCase& c = GetParam();
    auto* menu = startMenu(c.levelNumber, [&c](nlohmann::json& d) {
                                d["levelEn"]["isLevelsPassed"] = c.isLevelsPassed;
                                d["isTutorialPlayPassed"] = c.passed[0];
                                d["isTutorialDailyWordPassed"] = c.passed[1];
                                d["isTutorialBackgroundsPassed"] = c.passed[2];
                                d["isTutorialTournamentPassed"] = c.passed[3];
                            }, false);
    ASSERT_TRUE(menu);
    run(1.5f);
    const auto& r = refs(*menu);
    EXPECT_EQ(r.uiButtonPlay->getCaption(), c.caption);
    EXPECT_EQ(isUp(*r.uiButtonBackground), c.isBackgrounds);
    EXPECT_EQ(isUp(*r.uiButtonDailyWord), c.isDailyWord);
    EXPECT_EQ(isUp(*r.uiButtonTournament), c.isTournament);
    EXPECT_TRUE(isUp(*r.uiRatingButton->getObject()->getComponent<Game::UI::Anim::EmergenceAndDisappearance>()));
    for (const auto* element : r.uiEADs) EXPECT_TRUE(isUp(*element)) << element->getObject()->getName();
    EXPECT_EQ(menu->getTutorialName().value_or(""), c.tutorial ? c.tutorial : "");
    EXPECT_EQ(isLessonShown(*menu), c.tutorial != nullptr);
    if (c.tutorial) {
        std::string id = std::string("tutorial.") + c.tutorial;
        id[9] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[9])));
        EXPECT_EQ(lessonWindow(*menu).getTextDescription()->getText(), text(id.c_str()));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MainMenuLevel, ::testing::ValuesIn(levelCases), TestSupport::CaseName());

// The scene's elements: all but the promo list, which is empty.
TEST_F(MainMenuScene, TheSceneHandsEveryReferenceAndAnEmptyPromoList) {
    auto* menu = startMenu(5);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(refs(*menu).getMissing().empty());
    ASSERT_TRUE(refs(*menu).uiPromoButtonDescs);
    EXPECT_TRUE(refs(*menu).uiPromoButtonDescs->empty());
    EXPECT_EQ(menu->getPromoButtonByName("season"), nullptr);
    EXPECT_TRUE(refs(*menu).music);
    EXPECT_EQ(playingMusic(), refs(*menu).music);
}

// The experience label and the coin panel follow the values the model announces.
TEST_F(MainMenuScene, AnnouncedExperienceAndCoinsShowOnTheMenu) {
    auto* menu = startMenu(5);
    ASSERT_TRUE(menu);
    model().setExperienceCount(12345);
    model().setCoinsCount(777);
    auto& announce = *Game::Managers::UpdateData::Manager::getInstance();
    announce.call(Game::Managers::UpdateData::UpdateDataType::experience);
    announce.call(Game::Managers::UpdateData::UpdateDataType::coins);
    EXPECT_EQ(refs(*menu).uiTextExperience->getText(), "12.3k");
    EXPECT_EQ(refs(*menu).uiShopControlPanel->getCoinsCount(), 777);
}

// The daily-word button counts down to the next word, one second a frame at most, and opens
// the window, which its Close button closes.
TEST_F(MainMenuScene, TheDailyWordButtonCountsDownAndOpensItsWindow) {
    auto* menu = startMenu(3, dailyWord(std::chrono::seconds(100), "1"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->getIsDailyWordTimerEnabled());
    const int seconds = menu->getDailyWordTimerSeconds();
    EXPECT_NEAR(seconds, 86399 - 100, 30);
    // A long frame counts one second; the rest comes one a frame.
    http.step(3.0f);
    EXPECT_EQ(menu->getDailyWordTimerSeconds(), seconds - 1);
    http.step(1.0f / 60.0f);
    http.step(1.0f / 60.0f);
    EXPECT_EQ(menu->getDailyWordTimerSeconds(), seconds - 3);
    http.step(1.0f / 60.0f);
    EXPECT_EQ(menu->getDailyWordTimerSeconds(), seconds - 3);
    const auto& r = refs(*menu);
    EXPECT_EQ(r.uiButtonDailyWord->getParts().uiText->getText(), Game::UI::MainMenu::ButtonDailyWord::formatTime(seconds - 3));
    tap(*r.uiButtonDailyWord);
    run(1.0f);
    ASSERT_TRUE(isOpen(*r.uiDailyWordWindow));
    tap(*r.uiDailyWordWindow->getParts().uiButton);
    run(1.0f);
    EXPECT_FALSE(isOpen(*r.uiDailyWordWindow));
}

// A word whose day ends as the menu opens runs out a second later: a new word dated now, and
// the countdown starts again at 86399.
TEST_F(MainMenuScene, ACountdownFromTheDaysLastSecondTakesANewWordAndStartsAgain) {
    auto* menu = startMenu(3, dailyWord(std::chrono::seconds(86399), "1"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(runUntil([&] { return model().getDailyWord().toString() != "moon"; }, 300));
    run(0.5f);
    EXPECT_EQ(model().getDailyWordTime(), Game::Types::DateTime::utcNow());
    EXPECT_EQ(model().getDailyWordOpenedLetters(), "");
    EXPECT_TRUE(menu->getIsDailyWordTimerEnabled());
    EXPECT_GE(menu->getDailyWordTimerSeconds(), 86399 - 1);
}

struct FocusCase {
    const char* name;
    int levelNumber;
    bool isCountdown;
};

class MainMenuFocus : public MainMenuScene, public ::testing::WithParamInterface<FocusCase> {};

// Back from the background an hour later, the countdown comes from the clock again; below
// level 3 there is no daily word and nothing starts.
TEST_P(MainMenuFocus, RegainedFocusRecomputesTheCountdownFromTheClock) {
    const FocusCase& c = GetParam();
    auto* menu = startMenu(c.levelNumber, dailyWord(std::chrono::seconds(100), ""));
    ASSERT_TRUE(menu);
    clock.clock().advance(std::chrono::seconds(3600));
    http.host().setFocus(false);
    http.host().setFocus(true);
    EXPECT_EQ(menu->getIsDailyWordTimerEnabled(), c.isCountdown);
    if (c.isCountdown) {
        EXPECT_EQ(menu->getDailyWordTimerSeconds(), 86399 - 3700);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MainMenuFocus,
                         ::testing::Values(FocusCase{"Level3", 3, true}, FocusCase{"Level2", 2, false}), TestSupport::CaseName());

// A complete word is spared at 0: the countdown waits there while its prize is taken, and Next
// starts it again at 86399 with the next word.
TEST_F(MainMenuScene, TheCountdownAtZeroSparesACompleteWordAndNextStartsItAgain) {
    auto* menu = startMenu(5, dailyWord(std::chrono::seconds(86399), "0 1 2 3"));
    ASSERT_TRUE(menu);
    const auto& r = refs(*menu);
    auto& window = *r.uiDailyWordWindow;
    ASSERT_TRUE(runUntil([&] { return r.uiGiftScreen->getIsShown(); }, 900));
    EXPECT_EQ(menu->getDailyWordTimerSeconds(), 0);
    EXPECT_FALSE(menu->getIsDailyWordTimerEnabled());
    run(1.0f);
    tap(*r.uiGiftScreen->getObject()->findChild("ButtonPickUp"));
    ASSERT_TRUE(runUntil([&] { return window.getIsButtonAsNext(); }, 300));
    const std::string next = model().getDailyWord().toString();
    EXPECT_NE(next, "moon");
    run(1.0f);
    EXPECT_EQ(menu->getDailyWordTimerSeconds(), 0);
    tap(*window.getParts().uiButton);
    run(1.0f);
    EXPECT_TRUE(menu->getIsDailyWordTimerEnabled());
    EXPECT_GE(menu->getDailyWordTimerSeconds(), 86399 - 1);
    EXPECT_EQ(model().getDailyWord().toString(), next);
}

// The shop takes the screen with the coin panel; closing it brings back exactly what it hid.
// While it opens, a tap on Play changes nothing.
TEST_F(MainMenuScene, TheShopHidesTheMenuButTheCoinPanelAndBringsBackExactlyThat) {
    writeTournament("en", {});
    auto* menu = startMenu(12);
    ASSERT_TRUE(menu);
    run(1.0f);
    const auto& r = refs(*menu);
    ASSERT_TRUE(isUp(*r.uiButtonTournament));
    tap(*r.uiShopControlPanel);
    run(0.1f);
    tap(*r.uiButtonPlay);
    run(1.0f);
    EXPECT_EQ(http.host().world().getActiveSceneName(), "MainMenu");
    ASSERT_TRUE(r.uiShopScreen->getIsOpened());
    EXPECT_TRUE(isUp(*r.uiShopControlPanel));
    for (const auto* element : r.uiEADs) {
        if (element == r.uiShopControlPanel) continue;
        EXPECT_FALSE(isUp(*element)) << element->getObject()->getName();
    }
    for (const Game::UI::Anim::Base* button : {static_cast<Game::UI::Anim::Base*>(r.uiButtonBackground),
                                              static_cast<Game::UI::Anim::Base*>(r.uiButtonDailyWord),
                                              static_cast<Game::UI::Anim::Base*>(r.uiButtonTournament)}) {
        EXPECT_FALSE(isUp(*button)) << button->getObject()->getName();
    }
    ASSERT_TRUE(driver().click("Canvas/ShopScreen/ButtonBack"));
    run(1.5f);
    EXPECT_FALSE(r.uiShopScreen->getIsOpened());
    for (const auto* element : r.uiEADs) EXPECT_TRUE(isUp(*element)) << element->getObject()->getName();
    EXPECT_TRUE(isUp(*r.uiButtonBackground));
    EXPECT_TRUE(isUp(*r.uiButtonDailyWord));
    EXPECT_TRUE(isUp(*r.uiButtonTournament));
    tap(*r.uiButtonPlay);
    EXPECT_TRUE(runUntilActive("Game", 120));
}

struct LeaveCase {
    const char* name;
    bool isPlay;
    const char* scene;
};

class MainMenuLeave : public MainMenuScene, public ::testing::WithParamInterface<LeaveCase> {};

// Play leads to the level without the menu's music, the backgrounds button to the backgrounds
// with it playing on; the other button tapped during the quarter second changes nothing.
TEST_P(MainMenuLeave, EachWayOutLeadsToItsSceneAndTheOtherTapIsIgnored) {
    const LeaveCase& c = GetParam();
    auto* menu = startMenu(6);
    ASSERT_TRUE(menu);
    run(1.0f);
    const auto music = refs(*menu).music;
    auto& play = *refs(*menu).uiButtonPlay;
    auto& backgrounds = *refs(*menu).uiButtonBackground;
    if (c.isPlay) {
        tap(play);
        run(0.1f);
        tap(backgrounds);
    } else {
        tap(backgrounds);
        run(0.1f);
        tap(play);
    }
    ASSERT_TRUE(runUntilActive(c.scene, 120));
    run(0.5f);
    EXPECT_EQ(std::count(activated.begin(), activated.end(), "Game") + std::count(activated.begin(), activated.end(), "Backgrounds"), 1);
    EXPECT_EQ(playingMusic() == music, !c.isPlay);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainMenuLeave,
                         ::testing::Values(LeaveCase{"Play", true, "Game"}, LeaveCase{"Backgrounds", false, "Backgrounds"}),
                         TestSupport::CaseName());

struct LanguageCase {
    const char* name;
    bool isPlayerDataFailing;
};

class MainMenuLanguage : public MainMenuScene, public ::testing::WithParamInterface<LanguageCase> {};

// Russian picked in the settings: the menu comes again in Russian on the Russian level, also
// when the server gives no player data (the saves of the language stand in), and the English
// level stays as it was.
TEST_P(MainMenuLanguage, ALanguageChangeBringsTheMenuBackOnTheNewLanguagesLevel) {
    const LanguageCase& c = GetParam();
    auto* menu = startMenu(5, [](nlohmann::json& d) { d["levelRu"]["number"] = 7; });
    ASSERT_TRUE(menu);
    run(1.0f);
    if (c.isPlayerDataFailing) game.setFault("getData", TestSupport::ServerDouble::Fault::http(500, "down"));
    tap(*refs(*menu).uiButtonSettings);
    run(1.0f);
    tap(*refs(*menu).uiSettingsWindow->getParts().uiButtonLanguage);
    run(1.0f);
    ASSERT_TRUE(driver().click("Canvas/LanguageWindow/Content/Russian/Button"));
    ASSERT_TRUE(runUntil([&] { return std::count(activated.begin(), activated.end(), "MainMenu") == 2; }, 1200));
    MainMenu* again = nullptr;
    ASSERT_TRUE(runUntil([&] {
        again = findOne<MainMenu>().get();
        return again && again->getIsSceneShown();
    }));
    run(0.5f);
    EXPECT_EQ(model().getLanguageID(), "ru");
    EXPECT_EQ(model().getLevelNumber(), 7);
    EXPECT_EQ(refs(*again).uiButtonPlay->getCaption(), "Уровень 7");
    EXPECT_EQ(saved("LevelEn.txt", "number"), "5");
    EXPECT_EQ(saved("LevelRu.txt", "number"), "7");
}

INSTANTIATE_TEST_SUITE_P(PlayerData, MainMenuLanguage,
                         ::testing::Values(LanguageCase{"FromTheServer", false}, LanguageCase{"FromTheSaves", true}),
                         TestSupport::CaseName());

enum class Ending : std::uint8_t { play, button, ok, darkScreen };

struct EndingCase {
    const char* name;
    int levelNumber;
    const char* flag;
    Ending ending;
    const char* scene;
};

const EndingCase endingCases[] = {
    {"PlayByPlay", 1, "isTutorialPlayPassed", Ending::play, "Game"},
    {"DailyWordByItsButton", 3, "isTutorialDailyWordPassed", Ending::button, "MainMenu"},
    {"DailyWordByOk", 3, "isTutorialDailyWordPassed", Ending::ok, "MainMenu"},
    {"BackgroundsByATapOnTheDark", 4, "isTutorialBackgroundsPassed", Ending::darkScreen, "MainMenu"},
    {"BackgroundsByItsButton", 4, "isTutorialBackgroundsPassed", Ending::button, "Backgrounds"},
};

class MainMenuLessonEnding : public MainMenuScene, public ::testing::WithParamInterface<EndingCase> {};

// A lesson ended as a player ends it lights the menu again and is saved as passed, on the
// device and on the server.
TEST_P(MainMenuLessonEnding, EndsAsThePlayerEndsItAndIsSavedAsPassed) {
    const EndingCase& c = GetParam();
    auto* menu = startMenu(c.levelNumber, [](nlohmann::json& d) {
                               if (d["levelEn"]["number"].get<int>() >= 3) d["isTutorialPlayPassed"] = true;
                               if (d["levelEn"]["number"].get<int>() >= 4) d["isTutorialDailyWordPassed"] = true;
                           }, false);
    ASSERT_TRUE(menu);
    run(1.0f);
    ASSERT_TRUE(isLessonShown(*menu));
    const auto& r = refs(*menu);
    ASSERT_TRUE(r.uiTutorialController->getTutorial());
    switch (c.ending) {
    case Ending::play: tap(*r.uiButtonPlay); break;
    case Ending::button: tap(c.levelNumber == 3 ? static_cast<const Engine::Component&>(*r.uiButtonDailyWord) : *r.uiButtonBackground); break;
    case Ending::ok: tap(*lessonWindow(*menu).getParts().uiButtonOk); break;
    case Ending::darkScreen: driver().clickAt({4.0f, 4.0f}); break;
    }
    ASSERT_TRUE(runUntil([&] { return saved("Common.txt", c.flag) == std::optional<std::string>("true"); }, 300));
    EXPECT_TRUE(runUntil([&] { return document()[c.flag].get<bool>(); }, 300));
    if (std::string(c.scene) == "MainMenu") {
        run(1.0f);
        EXPECT_FALSE(r.uiTutorialController->getScreen()->getIsInputCaptured());
        EXPECT_FALSE(isLessonShown(*menu));
        EXPECT_EQ(isOpen(*r.uiDailyWordWindow), c.ending == Ending::button);
    } else {
        EXPECT_TRUE(runUntilActive(c.scene, 120));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, MainMenuLessonEnding, ::testing::ValuesIn(endingCases), TestSupport::CaseName());

// A tap in the first half second finds no window to close, and a button of another lesson
// reported leaves the lesson running.
TEST_F(MainMenuScene, ALessonKeepsRunningThroughAnEarlyTapAndAnotherButtonsReport) {
    auto* menu = startMenu(4, [](nlohmann::json& d) {
                               d["isTutorialPlayPassed"] = true;
                               d["isTutorialDailyWordPassed"] = true;
                           }, false);
    ASSERT_TRUE(menu);
    const auto& r = refs(*menu);
    ASSERT_TRUE(runUntil([&] { return r.uiTutorialController->getScreen()->getIsInputCaptured(); }, 120));
    ASSERT_FALSE(isLessonShown(*menu));
    driver().clickAt({4.0f, 4.0f});
    run(1.0f);
    ASSERT_TRUE(isLessonShown(*menu));
    auto* other = Game::UI::Tutorial2::Element::of(*r.uiButtonDailyWord->getObject());
    ASSERT_TRUE(other);
    menu->interactWithElement(*other);
    run(0.5f);
    EXPECT_TRUE(isLessonShown(*menu));
    EXPECT_TRUE(r.uiTutorialController->getTutorial());
    EXPECT_FALSE(model().getIsTutorialBackgroundsPassed());
}

} // namespace
