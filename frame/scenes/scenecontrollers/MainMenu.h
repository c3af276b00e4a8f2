#pragma once

#include "frame/scenes/scenecontrollers/Placeholder.h"

#include <cstdint>
#include <vector>

namespace Engine::Audio {
class Clip;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}
namespace Korvalin::Lumetria::Game::UI::BattlePass {
class BattlePassScreen;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class ButtonDailyWord;
class ButtonTournament;
class ChestProgressBar;
class DailyWordWindow;
class NameWindow;
class TournamentWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu
namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {
class RatingButton;
class RatingWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating

namespace Korvalin::Lumetria::Game::SceneControllers {

// The MainMenu scene's controller until its flows are built: the menu's title over the scene
// background with its music, Play to the player's level, the settings window, the star-chest
// bar with the player's stars, the daily-word button with its window and countdown (from
// level 3), the rating button with its window, a running tournament's button with its
// standings, a developer button that shows the gift screen with two test prizes and, from the
// fourth level on, the background packs. The battle-pass screen stands closed in it. A language
// change reloads the menu in the new language's progress.
class MainMenu : public Placeholder {
public:
    static constexpr float sceneChangeDelay = 0.25f;
    // The background packs open above this level.
    static constexpr int backgroundsFromLevel = 3;

    MainMenu() : Placeholder("mainMenu.title", true) {}

    void onUpdate(float deltaTime) override;

    UI::Gift::GiftScreen* getGiftScreen() const { return giftScreen_; }
    UI::UniversalButton* getPlayButton() const { return playButton_; }
    UI::MainMenu::ChestProgressBar* getStarChestBar() const { return starChestBar_; }
    // None below level 3.
    UI::MainMenu::ButtonDailyWord* getDailyWordButton() const { return dailyWordButton_; }
    UI::MainMenu::DailyWordWindow* getDailyWordWindow() const { return dailyWordWindow_; }
    UI::MainMenu::Rating::RatingButton* getRatingButton() const { return ratingButton_; }
    UI::MainMenu::Rating::RatingWindow* getRatingWindow() const { return ratingWindow_; }
    // None unless the player's tournament runs.
    UI::MainMenu::ButtonTournament* getTournamentButton() const { return tournamentButton_; }
    UI::MainMenu::TournamentWindow* getTournamentWindow() const { return tournamentWindow_; }
    UI::MainMenu::NameWindow* getNameWindow() const { return nameWindow_; }
    bool getIsDailyWordTimerEnabled() const { return isDailyWordTimerEnabled_; }
    int getDailyWordTimerSeconds() const { return dailyWordTimerSeconds_; }
    // None below the fourth level.
    UI::UniversalButton* getBackgroundButton() const { return backgroundButton_; }
    UI::BattlePass::BattlePassScreen* getBattlePassScreen() const { return battlePassScreen_; }

    // "Level" alone once every level is passed, else "Level 12".
    static std::string getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed);

protected:
    void onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) override;
    void onOverlaysBuilt(const std::shared_ptr<Engine::Object>& canvas) override;
    void onSceneShown() override;

private:
    // The views of the menu, built and wired in MainMenuViews.cpp.
    void buildViews(const std::shared_ptr<Engine::Object>& canvas);
    void buildWindows(const std::shared_ptr<Engine::Object>& canvas);
    void initViews();
    bool checkIsTournamentRunning() const;
    void onButtonDailyWordClicked();
    void onButtonRatingClicked();
    void onButtonTournamentClicked();
    void startDailyWordTimer(std::int64_t differenceInTime);
    Engine::Async<void> onDailyWordTimeIsOver();
    Engine::Async<void> showViewsAsync();
    void hideViews();

    Engine::Async<void> onButtonPlayClicked();
    Engine::Async<void> onLanguageChanged();
    Engine::Async<void> onButtonBackgroundsClicked();
    // False once the scene is on its way out: one scene change a visit.
    bool beginSceneChange();

    UI::UniversalButton* playButton_ = nullptr;
    UI::UniversalButton* backgroundButton_ = nullptr;
    UI::BattlePass::BattlePassScreen* battlePassScreen_ = nullptr;
    UI::Gift::GiftScreen* giftScreen_ = nullptr;
    UI::MainMenu::ChestProgressBar* starChestBar_ = nullptr;
    UI::MainMenu::ButtonDailyWord* dailyWordButton_ = nullptr;
    UI::MainMenu::DailyWordWindow* dailyWordWindow_ = nullptr;
    UI::MainMenu::Rating::RatingButton* ratingButton_ = nullptr;
    UI::MainMenu::Rating::RatingWindow* ratingWindow_ = nullptr;
    UI::MainMenu::ButtonTournament* tournamentButton_ = nullptr;
    UI::MainMenu::TournamentWindow* tournamentWindow_ = nullptr;
    UI::MainMenu::NameWindow* nameWindow_ = nullptr;
    // The menu's buttons that come and go with it.
    std::vector<UI::Anim::EmergenceAndDisappearance*> views_;
    bool isDailyWordTimerEnabled_ = false;
    float dailyWordTimerPastTime_ = 0.0f;
    int dailyWordTimerSeconds_ = 0;
    std::shared_ptr<const Engine::Audio::Clip> music_;
    bool isLeaving_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
