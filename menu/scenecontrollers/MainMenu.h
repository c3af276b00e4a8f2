#pragma once

#include "data/updatedata/IUpdateData.h"
#include "engine/core/Async.h"
#include "frame/base/scenecontrollers/Base.h"
#include "menu/interfaces/mainmenu/ITournamentWindowEvent.h"
#include "menu/interfaces/tutorial2/IElement.h"
#include "menu/scenecontrollers/MainMenuReferences.h"
#include "meta/tournaments/TournamentType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class PromoButton;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "MainMenu" scene: the player's place between the levels. It shows the level to play, the
// experience, coins and stars, and the buttons the level unlocks (the daily word from level 3,
// the backgrounds from level 4, the day's tournament from level 11), teaches each of them once,
// counts down to the next daily word, opens its windows by itself when something waits (a
// complete daily word's prize, a tournament's result, the star chest), creates the tournaments
// and asks for the player's name. Play leads to "Game", the backgrounds button to
// "Backgrounds", and a language change brings the menu back in the new language.
class MainMenu : public Base,
                 public Managers::UpdateData::IUpdateData,
                 public Interfaces::Tutorial2::IElement,
                 public Interfaces::MainMenu::ITournamentWindowEvent {
public:
    enum class TournamentAction : std::uint8_t { none = 0, show = 1, showResult = 2, createFirst = 3, create = 4 };

    static constexpr float sceneChangeDelay = 0.25f;
    static constexpr int backgroundsAfterLevel = 3;
    static constexpr int tournamentsAfterLevel = 10;
    static constexpr int lastPrizePlace = 10;

    MainMenu() = default;

    // Set by the scene before the controller starts.
    void setReferences(MainMenuReferences references) { refs_ = std::move(references); }
    const MainMenuReferences& getReferences() const { return refs_; }

    void onUpdate(float deltaTime) override;
    void onFocusChanged(bool hasFocus) override;
    void onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) override;
    void interactWithElement(UI::Tutorial2::Element& element) override;
    // The ended tournament's result was seen: marked so in its file before its prize is saved.
    Engine::Async<void> endTournamentViewed(Managers::Connection::SetData::Function::Parameters prize) override;

    // The button of the first promo entry of that name; none without one or without the list.
    UI::MainMenu::PromoButton* getPromoButtonByName(const std::string& promoName) const;

    // The menu tutorial for a player at that level with those passed flags; none when none.
    struct TutorialFlags {
        bool isPlayPassed = false;
        bool isDailyWordPassed = false;
        bool isBackgroundsPassed = false;
        bool isTournamentPassed = false;
    };
    static std::optional<std::string> chooseTutorial(int levelNumber, TutorialFlags flags, bool isTournamentCreatedFirst);
    // "Level" alone once every level is passed, else "Level 12".
    static std::string getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed);
    // The next tournament's type after one of `ended`, by an even draw of 0 or 1.
    static Managers::Tournaments::TournamentType chooseNextTournamentType(Managers::Tournaments::TournamentType ended, int draw);
    // The levels done in the current background block, 0 to its length.
    static int calcBackgroundValue(int maxLevelNumber, int packStartingLevel, int required, int backgroundNumber);

    // State read by tests.
    bool getIsBackgroundsAvailable() const { return isBackgroundsAvailable_; }
    bool getIsDailyWordAvailable() const { return isDailyWordAvailable_; }
    bool getIsRatingAvailable() const { return isRatingAvailable_; }
    TournamentAction getTournamentAction() const { return tournamentAction_; }
    bool getIsTournamentCreatedFirst() const { return isTournamentCreatedFirst_; }
    bool getIsDailyWordTimerEnabled() const { return isDailyWordTimerEnabled_; }
    int getDailyWordTimerSeconds() const { return dailyWordTimerSeconds_; }
    // The part of the countdown's current second already gone.
    float getDailyWordTimerPastTime() const { return dailyWordTimerPastTime_; }
    bool getIsTutorialInitialized() const { return isTutorialInitialized_; }
    const std::optional<std::string>& getTutorialName() const { return tutorialName_; }
    bool getIsUpdateChestProgressBarCompleted() const { return isUpdateChestProgressBarCompleted_; }
    bool getIsSceneChangeStarted() const { return isSceneChangeStarted_; }
    bool getIsShopOpened() const { return isShopOpened_; }
    bool getIsSceneShown() const { return isSceneShown_; }
    bool checkIsTournamentButton() const;

protected:
    void onCreate() override;
    Engine::Async<void> startController() override;
    void onSceneShown() override;

private:
    Managers::InternalData::Manager& model() const;
    const std::string& getLanguageID() const;
    std::string getInterfaceText(const char* id) const;
    Engine::Async<void> showSceneAsync();
    // The menu group: the slide-in elements and the buttons the player's state brings.
    std::vector<UI::Anim::EmergenceAndDisappearance*> getMenuGroup(bool isWithShopControlPanel) const;
    void showMenuGroup();
    void hideMenuGroup();
    void setPlayCaption();
    void setExperienceText();
    void initButtonBackground();
    // A tap on the menu's buttons does nothing once a scene change or the shop has begun.
    bool checkIsInputAllowed() const;
    // Claims the one scene change of the visit; false once a change or the shop has begun.
    bool beginSceneChange();
    void interactWithElementOf(const Engine::Component& button);
    void chooseAndInitTutorial();

    // Daily word (MainMenuDailyWord.cpp).
    void initDailyWordWindow();
    void startDailyWordTimer(std::int64_t differenceInTime);
    void updateDailyWordTimer(float deltaTime);
    // Whether the countdown at 0 may take a new word now.
    bool checkIsDailyWordReplaceable() const;
    Engine::Async<void> onDailyWordTimeIsOver();
    void updateDailyWordProgress();
    Engine::Async<void> onDailyWordWindowShown();
    void onDailyWordWindowHidden();
    void onButtonDailyWordClicked();

    // Navigation and windows (MainMenuSceneChanges.cpp).
    Engine::Async<void> onButtonPlayClicked();
    Engine::Async<void> onButtonBackgroundsClicked();
    void onButtonSettingsClicked();
    void onButtonRatingClicked();
    Engine::Async<void> onLocalizationUpdated(std::string oldLanguageID, std::string newLanguageID);

    // Shop (MainMenuShop.cpp).
    void initShop();
    Engine::Async<void> onShopClicked();
    void onShopScreenHidden();
    void onShopExclamationMark(bool isEnabled);

    // Tournaments (MainMenuTournament.cpp).
    void doTournamentLogic();
    void setUpTournamentButton();
    void onTournamentStarted();
    Engine::Async<bool> createTournament(bool isFirst);
    void doTournamentShow();
    void onButtonTournamentClicked();
    void onTournamentWindowShown();
    void onTournamentWindowHidden();
    void askName();
    Engine::Async<void> onNameWindowHidden();
    void addTournamentTickEvents(const std::string& languageID);
    void removeTournamentTickEvents(const std::string& languageID);
    void onTournamentTimeEndTicked(const std::string& languageID, int time);
    Engine::Async<void> onTournamentTimePauseTicked(std::string languageID, int time);
    void onConnectionChanged(bool isOnline);
    bool checkIsOnline() const;

    // Star chest (MainMenuStarChest.cpp).
    Engine::Async<void> initChestProgressBar();
    Engine::Async<void> updateChestProgressBar();
    // The star-chest update unless it ran in this visit or no new star waits.
    void updateChestProgressBarIfDue();
    // The chest's payment in the model; the values for its one save.
    std::vector<std::pair<std::string, std::string>> payStarChest();
    void onStarChestUpdateEnded();
    void onStarChestGiftEnded();
    void onStarChestGiftWindowClosed();

    MainMenuReferences refs_;

    bool isBackgroundsAvailable_ = false;
    bool isDailyWordAvailable_ = false;
    bool isRatingAvailable_ = false;
    TournamentAction tournamentAction_ = TournamentAction::none;
    bool isTournamentCreatedFirst_ = false;
    bool isDailyWordTimerEnabled_ = false;
    float dailyWordTimerPastTime_ = 0.0f;
    int dailyWordTimerSeconds_ = 0;
    bool isTutorialInitialized_ = false;
    std::optional<std::string> tutorialName_;
    bool isUpdateChestProgressBarCompleted_ = false;

    // The visit could not reach the tournaments (offline, or no server time at start-up): no
    // tick or connection change brings their button in.
    bool isTournamentsUnreachable_ = false;
    bool isSceneShown_ = false;
    // The ended tournament's result is open.
    bool isTournamentResultOpen_ = false;
    bool isSceneChangeStarted_ = false;
    bool isShopOpened_ = false;
    // What the shop hid, shown again when it closes.
    std::vector<UI::Anim::EmergenceAndDisappearance*> hiddenForShop_;
    std::string tickLanguageID_;
    std::uint64_t timeEndToken_ = 0;
    std::uint64_t timePauseToken_ = 0;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
