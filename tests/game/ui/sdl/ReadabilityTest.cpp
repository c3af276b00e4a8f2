#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "data/types/DateTime.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "frame/scenes/SceneList.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/Logo.h"
#include "menu/ui/battlepass/BattlePassScreen.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "meta/dailyword/Manager.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Window.h"
#include "ui/gift/GiftScreen.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "data/types/shop/Products.h"
#include "services/purchase/Manager.h"
#include "shop/ShopScreen.h"
#include "support/HostLoads.h"
#include "support/RecordingMixer.h"
#include "support/SavedGame.h"
#include "support/ScriptedStoreService.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/DarknessScreen.h"
#include "ui/Style.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/anim/Window.h"
#include "ui/background/Background.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"
#include "ui/lesson/DarkPanel.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "ui/lesson/Element.h"
#include "ui/lesson/Frame.h"
#include "ui/lesson/Window.h"
#include "ui/lesson/Screen.h"
#include "ui/notification/NotificationController.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;
using Model = Game::Managers::InternalData::Manager;

constexpr float frameTime = 1.0f / 60.0f;

// One language and one screen size of the game, headless on the software renderer, over a
// fresh data folder. A screen reaches its picture through `prepare` (the player model, before
// the saves load) and `open` (the scene, as entered from another).
class Stage {
public:
    Stage(const std::string& language, int width, int height)
        : language_(language), width_(width), height_(height),
          settings_([&](Engine::Settings& s) {
              s.persistentDataPath = (dir_.path() / "data").string();
              s.culture = language == "ru" ? "ru-RU" : "en-US";
              s.screenWidth = width;
              s.screenHeight = height;
          }) {
        Game::Utils::SceneUtils::reset();
        TestSupport::useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        if (!created) return;
        platform_ = created.get();
        host_ = std::make_unique<Engine::Host>(std::move(created));
        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        Game::SceneList::registerScenes(host_->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
    }
    ~Stage() {
        if (host_) {
            Engine::Worker::io().waitIdle();
            host_->shutdown();
        }
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }

    bool isReady() const { return host_ != nullptr; }
    const std::string& language() const { return language_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Engine::Host& host() { return *host_; }
    Engine::OffscreenPlatform& platform() { return *platform_; }

    // A returning player of that level, every lesson taught unless isLessons.
    void prepare(int levelNumber, bool isLessons, const std::function<void(Model&)>& more = {}) {
        model_ = std::make_unique<Model>();
        model_->setLanguageID(language_);
        model_->setLevelPoolNumber(language_ == "ru" ? 6 : 8);
        model_->setLevelNumber(levelNumber);
        model_->setMaxLevelNumber(levelNumber);
        if (!isLessons) {
            model_->setIsTutorialLevel1Passed(true);
            model_->setIsTutorialLevel2Passed(true);
            model_->setIsTutorialLevel3Passed(true);
            model_->setIsTutorialLevel4Passed(true);
            model_->setIsTutorialLevel5Passed(true);
            model_->setIsTutorialLevel6Passed(true);
            model_->setIsTutorialLevel7Passed(true);
            model_->setIsTutorialLevel8Passed(true);
            model_->setIsTutorialDictionaryPassed(true);
            model_->setIsTutorialDictionaryHintPassed(true);
        }
        if (more) more(*model_);
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
        saves_->init();
        TestSupport::runOnHostToEnd(*host_, saves_->loadAsync(), frameTime);
        localization_ = std::make_unique<Game::Managers::Localization::Manager>();
        TestSupport::runOnHostToEnd(*host_, localization_->loadAsync(), frameTime);
    }

    // The daily words of the stage's language and the background packs, as the start-up reads
    // them before the menu.
    void loadStartUpContent() {
        words_ = std::make_unique<Game::Managers::DailyWord::Manager>();
        TestSupport::runOnHostToEnd(*host_, words_->loadAsync(), frameTime);
        backgrounds_ = std::make_unique<Game::Managers::Backgrounds::Manager>();
        TestSupport::runOnHostToEnd(*host_, backgrounds_->loadAsync(), frameTime);
    }

    // The scene, entered from another one, or as the process's first scene when from is empty.
    bool open(const std::string& sceneName, const std::string& from, float settleSeconds) {
        if (!from.empty()) Game::Utils::SceneUtils::assumeEnteredFrom(from);
        if (!host_->world().loadScene(sceneName)) return false;
        run(settleSeconds);
        return host_->world().getActiveSceneName() == sceneName;
    }

    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += frameTime) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host_->step(frameTime);
        }
    }
    bool runUntil(const std::function<bool()>& isDone, int maxFrames = 900) {
        return host_->runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return isDone();
            },
            frameTime, static_cast<std::uint64_t>(maxFrames));
    }

    template <typename T>
    T* findOne() {
        auto found = host_->world().template findObjectsOfType<T>();
        return found.size() == 1 ? found.front().get() : nullptr;
    }
    Engine::UI::Driver driver() { return Engine::UI::Driver(*host_); }
    bool click(const std::string& path) { return driver().click(path); }
    void tap(const Engine::Object& object) { driver().clickAt(centreOf(object)); }
    static Vector2 centreOf(const Engine::Object& object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
    }

    Game::SceneControllers::Game* game() { return findOne<Game::SceneControllers::Game>(); }

    // The ring's letter centres of a word, in order.
    std::vector<Vector2> lettersOf(const Korvalin::Common::LetterString& word) {
        std::vector<Vector2> points;
        auto* ring = findOne<Game::UI::Game::Letters>();
        if (!ring) return points;
        std::vector<const Game::UI::Game::Letter*> used;
        for (int i = 0; i < word.getLettersCount(); ++i) {
            for (const auto* letter : ring->getAllUILetters()) {
                if (letter->getLetter() != word.getLetter(i)) continue;
                if (std::find(used.begin(), used.end(), letter) != used.end()) continue;
                used.push_back(letter);
                points.push_back(centreOf(*letter->object()));
                break;
            }
        }
        return points;
    }
    void dragWord(const Korvalin::Common::LetterString& word) {
        const auto points = lettersOf(word);
        if (points.empty()) return;
        auto input = driver();
        input.press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) input.move(points[i]);
        input.release(points.back());
    }

    bool draw(const std::string& fileName) { return redraw() && save(fileName); }
    // One more frame, drawn.
    bool redraw() {
        platform_->requestDraw();
        host_->step(frameTime);
        return platform_->hasDrawn();
    }
    bool save(const std::string& fileName) {
        return platform_->savePng((std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / fileName).string());
    }

private:
    std::string language_;
    int width_;
    int height_;
    TestSupport::TempDir dir_{TestSupport::TempDir::memoryBase()};
    TestSupport::SettingsOverride settings_;
    Engine::OffscreenPlatform* platform_ = nullptr;
    std::unique_ptr<Engine::Host> host_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
    std::unique_ptr<Game::Managers::Localization::Manager> localization_;
    std::unique_ptr<Game::Managers::DailyWord::Manager> words_;
    std::unique_ptr<Game::Managers::Backgrounds::Manager> backgrounds_;
};

// The screens the player meets; a new screen is one more line here. Each brings its stage to
// the moment of its picture and says whether it got there.
struct ScreenCase {
    const char* name;
    std::function<bool(Stage&)> reach;
};

bool reachGame(Stage& stage, int levelNumber, bool isLessons, const std::function<void(Model&)>& more = {}) {
    stage.prepare(levelNumber, isLessons, more);
    if (!stage.open("Game", "MainMenu", 2.5f)) return false;
    auto* game = stage.game();
    return game && game->getIsLevelLoaded();
}

// The saves of a new player who was taught the menu's lessons, as the menu opened first reads them.
void writeMenuLessonsPassed(Stage& stage, const std::string& more = {}) {
    std::filesystem::create_directories(Game::Managers::Save::FileUtils::getFullDir());
    TestSupport::SavedGame::writeSaved("Common.txt", "languageID=" + stage.language() +
                                                         "\nisSounds=true\nisMusic=true\nisTutorialPlayPassed=true"
                                                         "\nisTutorialDailyWordPassed=true\nisTutorialBackgroundsPassed=true" + more);
}

// The menu opened first, its lessons taught.
bool reachMenu(Stage& stage) {
    writeMenuLessonsPassed(stage);
    return stage.open("MainMenu", "", 1.0f);
}

// The menu after a victory at that level, every lesson taught.
bool reachMenuAt(Stage& stage, int levelNumber) {
    stage.prepare(levelNumber, false, [](Model& model) {
        model.setIsTutorialPlayPassed(true);
        model.setIsTutorialDailyWordPassed(true);
        model.setIsTutorialBackgroundsPassed(true);
        model.setIsTutorialTournamentPassed(true);
    });
    stage.loadStartUpContent();
    return stage.open("MainMenu", "Victory", 1.5f);
}

bool reachMenuThrough(Stage& stage, const char* buttonPath, float settleSeconds) {
    if (!reachMenu(stage) || !stage.click(buttonPath)) return false;
    stage.run(settleSeconds);
    return true;
}

// The shop listing the six packs as a store of the language's country prices them.
bool reachShopWithPacks(Stage& stage) {
    const TestSupport::ScriptedStoreService store(stage.language() == "ru" ? "ru-RU" : "en-US");
    std::vector<Game::Types::Shop::Bundle> bundles;
    for (const auto& pack : store.packs()) {
        bundles.emplace_back(pack.id, pack.title, pack.description, 1, *Game::Types::Decimal::fromUnscaled(pack.cents, 2),
                             store.priceText(pack.cents),
                             std::vector<Game::Types::Shop::Content>{
                                 {Game::Enums::Shop::ContentType::coin, Game::Managers::Purchase::Manager::getCoinsCount(pack.id)}});
    }
    auto products = std::make_shared<const Game::Types::Shop::Products>(std::vector<Game::Types::Shop::Pass>{}, std::move(bundles));
    if (!reachGame(stage, 9, false, [&](Model& model) { model.setShopProducts(products); })) return false;
    if (!stage.click("Canvas/ShopControlPanel/ButtonShop")) return false;
    stage.run(1.0f);
    return true;
}

// A returning player on level 3 with a daily word, two of its letters won (or all of them), as
// the saves hold it.
bool reachReturningMenu(Stage& stage, const char* openedLetters = "1 3") {
    const bool isRu = stage.language() == "ru";
    writeMenuLessonsPassed(stage);
    TestSupport::SavedGame::writeSaved(isRu ? "LevelRu.txt" : "LevelEn.txt", isRu ? "pool=6\nnumber=3" : "pool=8\nnumber=3");
    const std::string stamp = Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow().addSeconds(-3600));
    TestSupport::SavedGame::writeSaved(isRu ? "DailyWordRu.txt" : "DailyWordEn.txt",
                                       "time=" + stamp + "\nword=" + (isRu ? "луна" : "moon") + "\nopenedLetters=" + openedLetters);
    return stage.open("MainMenu", "", 1.0f);
}

// The complete daily word's prize on the gift screen, as the menu opens it by itself.
bool reachDailyWordPrize(Stage& stage) {
    if (!reachReturningMenu(stage, "0 1 2 3")) return false;
    auto* gifts = stage.findOne<Game::UI::Gift::GiftScreen>();
    if (!gifts || !stage.runUntil([&] { return gifts->getIsShown(); })) return false;
    stage.run(1.0f);
    return true;
}

// The standings of a tournament, the player twelfth of fifty: running, or ended with no time left.
bool reachStandings(Stage& stage, bool isEnded) {
    if (!reachMenu(stage)) return false;
    auto* window = stage.findOne<Game::UI::MainMenu::TournamentWindow>();
    if (!window) return false;
    std::vector<Game::Types::MainMenu::TournamentPlayer> players;
    for (int place = 1; place <= 50; ++place) players.push_back({place == 12, place, "Opponent " + std::to_string(place), 80 - place});
    window->setData(Game::Managers::Tournaments::TournamentType::crosswordWordLetters, isEnded, players);
    window->setTime(isEnded ? 0 : 5000);
    window->showAnim();
    stage.run(1.0f);
    return true;
}

// The menu's tournament button as a tournament ends: its plate says the time is up.
bool reachEndedTournamentButton(Stage& stage) {
    if (!reachMenuAt(stage, 11)) return false;
    auto* button = stage.findOne<Game::UI::MainMenu::ButtonTournament>();
    if (!button) return false;
    button->init();
    button->setTournamentType(Game::Managers::Tournaments::TournamentType::stars);
    button->setTime(0);
    button->getObject()->setActive(true);
    button->showAnim();
    stage.run(1.0f);
    return true;
}

// The background packs as the menu opens them for a player whose highest level is that one: the
// game started in the menu, the catalogue placed for the level.
bool reachBackgrounds(Stage& stage, int levelNumber) {
    stage.prepare(levelNumber, false, [](Model& model) {
        model.setIsTutorialPlayPassed(true);
        model.setIsTutorialDailyWordPassed(true);
        model.setIsTutorialBackgroundsPassed(true);
        model.setIsTutorialTournamentPassed(true);
    });
    if (!stage.open("MainMenu", "", 1.0f)) return false;
    auto* catalogue = Game::Managers::Backgrounds::Manager::getInstance();
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    if (!catalogue || !model) return false;
    model->setLevelNumber(levelNumber);
    model->setMaxLevelNumber(levelNumber);
    auto loading = catalogue->loadAsync();
    if (!stage.runUntil([&] { return loading.isDone(); })) return false;
    return stage.open("Backgrounds", "MainMenu", 1.5f);
}

// The gift after a block's last level: the packs opened from the menu with the change due.
bool reachBackgroundsGift(Stage& stage) {
    if (!reachBackgrounds(stage, 60)) return false;
    auto* catalogue = Game::Managers::Backgrounds::Manager::getInstance();
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    auto* scene = stage.findOne<Game::SceneControllers::Backgrounds>();
    if (!catalogue || !model || !scene) return false;
    model->setMaxLevelNumber(61);
    model->setLevelNumber(61);
    auto loading = catalogue->loadNextBackgroundSpriteAsync();
    if (!stage.runUntil([&] { return loading.isDone(); })) return false;
    catalogue->setIsNeedChangeBackground(true);
    stage.tap(*scene->getScene().uiBackButton->getObject());
    if (!stage.runUntil([&] { return stage.host().world().getActiveSceneName() == "MainMenu"; })) return false;
    stage.run(1.0f);
    auto* menu = stage.findOne<Game::SceneControllers::MainMenu>();
    if (!menu || !menu->getIsBackgroundsAvailable()) return false;
    stage.tap(*menu->getReferences().uiButtonBackground->getObject());
    if (!stage.runUntil([&] { return stage.host().world().getActiveSceneName() == "Backgrounds"; })) return false;
    auto* gifts = stage.findOne<Game::SceneControllers::Backgrounds>();
    if (!gifts || !stage.runUntil([&] { return gifts->getScene().uiGiftScreen->getIsShown(); })) return false;
    stage.run(2.0f);
    return true;
}

// The menu once its lesson's window has shown.
bool waitForMenuLesson(Stage& stage) {
    auto* window = stage.findOne<Game::UI::Tutorial2::Window>();
    return window && stage.runUntil([&] { return window->getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown; });
}

// The menu after a victory at that level with one lesson not taught yet, which the menu gives.
bool reachMenuLesson(Stage& stage, int levelNumber, void (Model::*notPassed)(bool)) {
    stage.prepare(levelNumber, false, [&](Model& model) {
        model.setIsTutorialPlayPassed(true);
        model.setIsTutorialDailyWordPassed(true);
        model.setIsTutorialBackgroundsPassed(true);
        model.setIsTutorialTournamentPassed(true);
        (model.*notPassed)(false);
    });
    stage.loadStartUpContent();
    return stage.open("MainMenu", "Victory", 0.5f) && waitForMenuLesson(stage);
}

// The tournament lesson as the menu gives it when it creates the player's first tournament:
// the tournament's button comes in and the lesson starts on it (no server runs here).
bool reachTournamentLesson(Stage& stage) {
    if (!reachMenuAt(stage, 11)) return false;
    auto* menu = stage.findOne<Game::SceneControllers::MainMenu>();
    if (!menu) return false;
    const auto& refs = menu->getReferences();
    auto* button = refs.uiButtonTournament;
    button->init();
    button->setTournamentType(Game::Managers::Tournaments::TournamentType::crosswordWordLetters);
    button->setTime(3 * 3600);
    button->getObject()->setActive(true);
    button->showAnim();
    stage.run(1.0f);
    if (!refs.uiTutorialController->init("Tournament")) return false;
    refs.uiTutorialController->onSceneShown();
    return waitForMenuLesson(stage);
}

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"loading",
         [](Stage& stage) {
             if (!stage.open("Start", "", 0.0f)) return false;
             stage.run(0.4f);
             return stage.host().world().getActiveSceneName() == "Start";
         }},
        {"game-level1-lesson", [](Stage& stage) { return reachGame(stage, 1, true); }},
        // A lesson on a control inside the ring, and one on a hint button.
        {"game-level2-lesson", [](Stage& stage) { return reachGame(stage, 2, true); }},
        {"game-level4-lesson", [](Stage& stage) { return reachGame(stage, 4, true); }},
        {"game-level9-idle", [](Stage& stage) { return reachGame(stage, 9, false); }},
        {"game-level9-dragging",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false)) return false;
             const auto& word = stage.game()->getLevel().getCrossword().getWords().front().getWord();
             const auto points = stage.lettersOf(word);
             if (points.size() < 2) return false;
             auto input = stage.driver();
             input.press(points[0]);
             input.move(points[1]);
             stage.run(0.3f);
             return true;
         }},
        {"game-hint-in-flight",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false, [](Model& model) { model.setHintLightCount(1); })) return false;
             if (!stage.click("Canvas/lightHintButton")) return false;
             stage.run(0.25f);
             return true;
         }},
        {"game-hammer-prompt",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false, [](Model& model) { model.setHintHammerCount(1); })) return false;
             if (!stage.click("Canvas/hammerHintButton")) return false;
             stage.run(1.0f);
             return true;
         }},
        {"game-word-already-open",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false)) return false;
             const auto& word = stage.game()->getLevel().getCrossword().getWords().front().getWord();
             stage.dragWord(word);
             stage.run(2.0f);
             stage.dragWord(word);
             stage.run(0.5f);
             return true;
         }},
        {"game-hint-experience",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false, [](Model& model) { model.setHintLightCount(1); })) return false;
             if (!stage.click("Canvas/lightHintButton")) return false;
             // The flight lands and the experience it brings rises from the cell.
             stage.run(1.4f);
             return true;
         }},
        {"game-dictionary",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false)) return false;
             stage.game()->onButtonWordDescriptionDictionaryClicked();
             stage.run(1.0f);
             return true;
         }},
        {"game-hidden-words",
         [](Stage& stage) {
             if (!reachGame(stage, 24, false, [](Model& model) { model.setOpenedAdditionalWords("0"); })) return false;
             auto* button = stage.findOne<Game::UI::Game::AdditionalWordsButton>();
             if (!button) return false;
             stage.tap(*button->object());
             stage.run(1.5f);
             return true;
         }},
        {"game-offer",
         [](Stage& stage) {
             // The first level with a hidden word in each language.
             if (!reachGame(stage, stage.language() == "ru" ? 3 : 1, false)) return false;
             for (const auto& word : stage.game()->getLevel().getCrossword().getWords()) {
                 stage.dragWord(word.getWord());
                 stage.run(1.0f);
             }
             auto* offer = stage.findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
             if (!offer || !stage.runUntil([&] { return offer->getIsTimerEnabled(); })) return false;
             stage.run(1.5f);
             return true;
         }},
        {"victory",
         [](Stage& stage) {
             stage.prepare(7, false, [](Model& model) {
                 model.clearVictoryPrizes();
                 model.addVictoryPrizes(Game::Enums::Victory::PrizeType::experience, 60);
                 model.addVictoryPrizes(Game::Enums::Victory::PrizeType::coins, 10);
                 model.addVictoryPrizes(Game::Enums::Victory::PrizeType::additionalWords, 1);
                 model.setVictoryStarsCount(3);
             });
             return stage.open("Victory", "Game", 4.0f);
         }},
        // The menu brings its panels in one after another over its first seconds.
        {"menu", [](Stage& stage) { return stage.open("MainMenu", "", 3.0f); }},
        {"menu-play-lesson",
         [](Stage& stage) {
             if (!stage.open("MainMenu", "", 1.0f)) return false;
             auto* window = stage.findOne<Game::UI::Tutorial2::Window>();
             return window && stage.runUntil([&] { return window->getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown; });
         }},
        {"menu-daily-word-lesson", [](Stage& stage) { return reachMenuLesson(stage, 3, &Model::setIsTutorialDailyWordPassed); }},
        {"menu-backgrounds-lesson", [](Stage& stage) { return reachMenuLesson(stage, 6, &Model::setIsTutorialBackgroundsPassed); }},
        {"menu-tournament-lesson", reachTournamentLesson},
        {"menu-level3", [](Stage& stage) { return reachMenuAt(stage, 3); }},
        {"menu-level11", [](Stage& stage) { return reachMenuAt(stage, 11); }},
        {"menu-settings", [](Stage& stage) { return reachMenuThrough(stage, "Canvas/ButtonSettings", 1.0f); }},
        {"menu-language",
         [](Stage& stage) {
             if (!reachMenuThrough(stage, "Canvas/ButtonSettings", 1.0f)) return false;
             auto* settings = stage.findOne<Game::UI::Settings::SettingsWindow>();
             if (!settings) return false;
             stage.tap(*settings->getParts().uiButtonLanguage->object());
             stage.run(1.0f);
             return true;
         }},
        {"menu-gift", reachDailyWordPrize},
        {"menu-daily-word", [](Stage& stage) { return reachReturningMenu(stage) && stage.click("Canvas/ButtonDailyWord") && (stage.run(1.0f), true); }},
        {"menu-rating", [](Stage& stage) { return reachMenuThrough(stage, "Canvas/RatingButton", 1.5f); }},
        {"menu-standings", [](Stage& stage) { return reachStandings(stage, false); }},
        {"menu-standings-ended", [](Stage& stage) { return reachStandings(stage, true); }},
        {"menu-tournament-ended", reachEndedTournamentButton},
        {"menu-name", [](Stage& stage) {
             if (!reachMenu(stage) || !stage.findOne<Game::UI::MainMenu::NameWindow>()) return false;
             stage.findOne<Game::UI::MainMenu::NameWindow>()->showAnim(false);
             stage.run(1.0f);
             return true;
         }},
        {"shop",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false) || !stage.click("Canvas/ShopControlPanel/ButtonShop")) return false;
             stage.run(1.0f);
             return true;
         }},
        {"shop-packs", reachShopWithPacks},
        // A light hint with neither a stock nor the coins it costs opens the shop.
        {"shop-hint-short-of-coins",
         [](Stage& stage) {
             if (!reachGame(stage, 9, false, [](Model& model) {
                     model.setHintLightCount(0);
                     model.setCoinsCount(0);
                 }) ||
                 !stage.click("Canvas/lightHintButton")) {
                 return false;
             }
             stage.run(1.0f);
             return true;
         }},
        {"backgrounds", [](Stage& stage) { return reachBackgrounds(stage, 143); }},
        {"backgrounds-coming-soon", [](Stage& stage) { return reachBackgrounds(stage, 1851); }},
        {"backgrounds-gift", reachBackgroundsGift},
        // The change to the next picture, mid-way: both pictures shrunk and sliding.
        {"backgrounds-change",
         [](Stage& stage) {
             if (!reachBackgroundsGift(stage) || !stage.click("Canvas/GiftScreen/ButtonPickUp")) return false;
             stage.run(1.3f);
             return stage.host().world().getActiveSceneName() == "Backgrounds";
         }},
        {"menu-battle-pass",
         [](Stage& stage) {
             // Nothing opens it in the game; shown here for its look.
             if (!reachMenu(stage)) return false;
             auto* screen = stage.findOne<Game::UI::BattlePass::BattlePassScreen>();
             if (!screen || !screen->getIsSampleBuilt()) return false;
             screen->show(true);
             stage.run(0.5f);
             return true;
         }},
    };
    return cases;
}

// WCAG 2 relative luminance and contrast ratio.
float channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }
float contrast(Color a, Color b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isEmpty() const { return right < left || bottom < top; }
};

class Picture {
public:
    explicit Picture(Stage& stage) : stage_(stage) {}

    Color at(int x, int y) const { return stage_.platform().getPixel(x, y); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < stage_.width() && y < stage_.height(); }

    // The screen pixels of a rectangle of an element's own space (y up), clipped to the screen.
    PixelBox boxOf(const Engine::UI::RectTransform& rect, float left, float bottom, float right, float top) const {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (Vector2 corner : {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, bottom}, Vector2{right, top}}) {
            const Engine::Vector3 world = rect.localToWorld({corner.x, corner.y, 0.0f});
            minX = std::min(minX, world.x);
            maxX = std::max(maxX, world.x);
            minY = std::min(minY, world.y);
            maxY = std::max(maxY, world.y);
        }
        PixelBox box;
        box.left = std::max(0, static_cast<int>(std::floor(minX)));
        box.right = std::min(stage_.width() - 1, static_cast<int>(std::ceil(maxX)) - 1);
        box.top = std::max(0, stage_.height() - static_cast<int>(std::ceil(maxY)));
        box.bottom = std::min(stage_.height() - 1, stage_.height() - 1 - static_cast<int>(std::floor(minY)));
        return box;
    }

    std::vector<Color> inside(const PixelBox& box) const {
        if (box.isEmpty()) return {};
        std::vector<Color> found(static_cast<std::size_t>(box.right - box.left + 1) * static_cast<std::size_t>(box.bottom - box.top + 1));
        Color* to = found.data();
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) *to++ = at(x, y);
        }
        return found;
    }

    // The middle of a box as a point of the scene (y up).
    Vector2 centreOf(const PixelBox& box) const {
        return {static_cast<float>(box.left + box.right + 1) * 0.5f,
                static_cast<float>(stage_.height()) - static_cast<float>(box.top + box.bottom + 1) * 0.5f};
    }

private:
    Stage& stage_;
};

// The contrast a text's glyphs have against what borders them: the median over the pixels of its
// glyph box, not of the text's own colour, that lie within a few pixels of one that is (an
// outline drawn under the glyphs is what borders them, not the area further off). A box with
// hardly any such pixel is a text drawn on its own colour.
float glyphBoxContrast(Color text, const std::vector<Color>& box, int width) {
    constexpr int reach = 3;
    const int height = width > 0 ? static_cast<int>(box.size()) / width : 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Tight: a light plate behind a white letter is not one of its glyphs.
    auto isGlyph = [&](Color c) {
        return std::abs(c.r - text.r) <= 0.03f && std::abs(c.g - text.g) <= 0.03f && std::abs(c.b - text.b) <= 0.03f;
    };
    // Raw rows: this runs over whole logos on every picture of every pack, in a sanitized build.
    std::vector<unsigned char> marks(3 * count);
    unsigned char* glyph = marks.data();
    unsigned char* nearRow = glyph + count;
    unsigned char* near = nearRow + count;
    const Color* pixels = box.data();
    std::size_t others = 0;
    for (std::size_t i = 0; i < count; ++i) {
        glyph[i] = isGlyph(pixels[i]) ? 1 : 0;
        others += glyph[i] ? 0 : 1;
    }
    if (others * 10 < count) return 1.0f;
    // Pixels near a glyph pixel: a pass along rows, then along columns.
    for (int y = 0; y < height; ++y) {
        const unsigned char* g = glyph + static_cast<std::ptrdiff_t>(y) * width;
        unsigned char* n = nearRow + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0, last = -reach - 1; x < width; ++x) {
            if (g[x]) last = x;
            n[x] = x - last <= reach ? 1 : 0;
        }
        for (int x = width - 1, last = width + reach; x >= 0; --x) {
            if (g[x]) last = x;
            if (last - x <= reach) n[x] = 1;
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0, last = -reach - 1; y < height; ++y) {
            if (nearRow[static_cast<std::ptrdiff_t>(y) * width + x]) last = y;
            near[static_cast<std::ptrdiff_t>(y) * width + x] = y - last <= reach ? 1 : 0;
        }
        for (int y = height - 1, last = height + reach; y >= 0; --y) {
            if (nearRow[static_cast<std::ptrdiff_t>(y) * width + x]) last = y;
            if (last - y <= reach) near[static_cast<std::ptrdiff_t>(y) * width + x] = 1;
        }
    }
    std::vector<float> ratios;
    ratios.reserve(others);
    for (std::size_t i = 0; i < count; ++i) {
        if (!glyph[i] && near[i]) ratios.push_back(contrast(text, pixels[i]));
    }
    // No glyph pixel of the text's colour at all: it shows against the whole box.
    if (ratios.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!glyph[i]) ratios.push_back(contrast(text, pixels[i]));
        }
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

// The part of a box that the masks above the object let show: a row scrolled out of its list's
// viewport is not drawn, so it is not a text to read.
PixelBox clipToMasks(const Picture& picture, const Engine::Object& object, PixelBox box) {
    for (const Engine::Object* o = object.getParent().get(); o && !box.isEmpty(); o = o->getParent().get()) {
        if (!o->getComponent<Engine::UI::RectMask>()) continue;
        const auto* rect = Engine::UI::RectTransform::of(o);
        const Engine::UI::Rect area = rect->getRect();
        const PixelBox mask = picture.boxOf(*rect, area.x, area.y, area.x + area.width, area.y + area.height);
        box.left = std::max(box.left, mask.left);
        box.top = std::max(box.top, mask.top);
        box.right = std::min(box.right, mask.right);
        box.bottom = std::min(box.bottom, mask.bottom);
    }
    return box;
}

bool isInside(const Engine::Object* object, const Engine::Object* ancestor) {
    for (const Engine::Object* o = object; o; o = o->getParent().get()) {
        if (o == ancestor) return true;
    }
    return false;
}

template <typename T>
const T* ancestorWith(const Engine::Object* object) {
    for (const Engine::Object* o = object; o; o = o->getParent().get()) {
        if (auto found = o->getComponent<T>()) return found.get();
    }
    return nullptr;
}

template <typename T>
bool hasAncestorWith(const Engine::Object* object) {
    return ancestorWith<T>(object) != nullptr;
}

// The child indices from the root down to an object: comparing two gives the drawing order.
std::vector<std::size_t> drawPath(const Engine::Object& object) {
    std::vector<std::size_t> path;
    for (const Engine::Object* o = &object; o; o = o->getParent().get()) path.push_back(o->getSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

Engine::UI::Rect screenBoxOf(const Engine::UI::RectTransform& rect, float left, float bottom, float right, float top) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vector2 corner : {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, bottom}, Vector2{right, top}}) {
        const Engine::Vector3 world = rect.localToWorld({corner.x, corner.y, 0.0f});
        minX = std::min(minX, world.x);
        maxX = std::max(maxX, world.x);
        minY = std::min(minY, world.y);
        maxY = std::max(maxY, world.y);
    }
    return Engine::UI::Rect::fromMinMax({minX, minY}, {maxX, maxY});
}

Engine::UI::Rect screenBoxOf(const Engine::UI::RectTransform& rect) {
    const Engine::UI::Rect local = rect.getRect();
    return screenBoxOf(rect, local.xMin(), local.yMin(), local.xMax(), local.yMax());
}

// Something the pointer would hit over the point is drawn after the object and is not part of it.
bool isCovered(const Engine::Object& object, Vector2 point) {
    auto* events = Engine::UI::EventSystem::current();
    const Engine::Object* hit = events ? events->raycast(point) : nullptr;
    if (!hit || isInside(&object, hit) || isInside(hit, &object)) return false;
    return drawPath(*hit) > drawPath(object);
}

// A dim shown now: the window stack's or a screen's dark layer (or the shade it darkens with),
// or a lesson's dark panel, with its place in the drawing order and on the screen.
struct Dim {
    std::size_t index = 0;
    const Engine::Object* object = nullptr;
    Engine::UI::Rect box;
    // What the dim keeps lit above it on purpose (a hammer's cancel button), if anything.
    const Engine::Object* lifted = nullptr;
};

std::vector<Dim> visibleDims(Stage& stage, const std::vector<Engine::UI::DrawItem>& items) {
    struct Candidate {
        const Engine::Object* object;
        const Engine::Object* lifted;
    };
    std::vector<Candidate> candidates;
    for (const auto& darkness : stage.host().world().findObjectsOfType<Game::UI::DarknessScreen>()) {
        if (!darkness->object()->isActiveInHierarchy()) continue;
        const auto lifted = darkness->getLifted();
        candidates.push_back({darkness->object(), nullptr});
        if (const auto shade = darkness->getShade()) candidates.push_back({shade.get(), lifted.get()});
    }
    for (const auto& panel : stage.host().world().findObjectsOfType<Game::UI::Lesson::DarkPanel>()) {
        candidates.push_back({panel->object(), nullptr});
    }
    std::vector<Dim> dims;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item.graphic || item.alpha * item.tint.a * item.graphic->getColor().a <= 0.05f) continue;
        const Engine::Object* object = item.rect->object();
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.object == object; });
        if (found != candidates.end()) dims.push_back({i, object, screenBoxOf(*item.rect), found->lifted});
    }
    return dims;
}

std::size_t drawIndexOf(const std::vector<Engine::UI::DrawItem>& items, const Engine::UI::Graphic* graphic) {
    const auto at = std::find_if(items.begin(), items.end(), [&](const Engine::UI::DrawItem& item) { return item.graphic == graphic; });
    return static_cast<std::size_t>(at - items.begin());
}

// A dim drawn after the graphic lies over the point: the graphic is beneath it, not to be read now.
bool isBeneathADim(const std::vector<Dim>& dims, std::size_t drawIndex, Vector2 point) {
    return std::any_of(dims.begin(), dims.end(), [&](const Dim& dim) { return dim.index > drawIndex && dim.box.contains(point); });
}

// A caption that names something: two letters or digits at least ("OK", "100", "Play").
bool isCaptionOfLetters(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // Letters beyond ASCII (the Cyrillic ones) are two bytes or more.
            ++count;
            i += byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            continue;
        }
        if (std::isalnum(byte)) ++count;
        ++i;
    }
    return count >= 2;
}

// Pictures that frame a button, as opposed to icons that say what it does.
bool isFramePicture(const std::string& path) {
    for (const char* frame : {"/ButtonLeft", "/ButtonMiddle", "/ButtonRight", "/WindowFrame"}) {
        if (path.find(frame) != std::string::npos) return true;
    }
    return false;
}

bool isStripPicture(const Engine::Anim::SkeletonAnimation& skeleton) {
    const auto& data = skeleton.getSkeletonData();
    if (!data || data->getSpritePath().empty() || data->getFrameCount() <= 0) return false;
    return Engine::ResourceDatabase::tryLoad<Engine::Sprite>(data->getSpritePath()).asset != nullptr;
}

struct Fault {
    std::string what;
};

std::string describe(const Engine::Object& object) {
    std::string path = object.getName();
    for (auto parent = object.getParent(); parent && parent->getParent(); parent = parent->getParent()) {
        path = parent->getName() + "/" + path;
    }
    return path;
}

std::vector<Fault> checkTexts(Stage& stage, const Picture& picture, const std::vector<Engine::UI::DrawItem>& items,
                              const std::vector<Dim>& dims) {
    std::vector<Fault> faults;
    // Large text is taller than 3 % of the layout's width, the portrait width the game is drawn to.
    const float largeText = 0.03f * Game::UI::Style::layoutWidth *
                            Engine::UI::Canvas::scaleFor(static_cast<float>(stage.width()), static_cast<float>(stage.height()));
    for (const auto& text : stage.host().world().findObjectsOfType<Engine::UI::Text>()) {
        const Engine::Object* object = text->object();
        if (!object->isActiveInHierarchy() || !text->isEnabled()) continue;
        const std::string plain = text->getPlainText();
        if (std::all_of(plain.begin(), plain.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) continue;
        const Color colour = text->getColor();
        if (colour.a <= 0.05f) continue;
        const auto& layout = text->getLayout();
        if (layout.lines.empty()) continue;
        const auto* rect = Engine::UI::RectTransform::of(object);
        const Engine::UI::Rect local = rect->getRect();
        const float ascender = Engine::TextLayout::ascender(layout.fontSize);
        const float lineHeight = Engine::TextLayout::lineHeight(layout.fontSize);
        float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
        for (const auto& line : layout.lines) {
            if (line.width <= 0.0f) continue;
            left = std::min(left, local.x + line.x);
            right = std::max(right, local.x + line.x + line.width);
            const float baselineY = local.y + local.height - line.baseline;
            top = std::max(top, baselineY + ascender);
            bottom = std::min(bottom, baselineY + ascender - lineHeight);
        }
        if (right <= left) continue;
        const PixelBox box = clipToMasks(picture, *object, picture.boxOf(*rect, left, bottom, right, top));
        if (box.isEmpty()) continue;
        const auto pixels = picture.inside(box);
        // Faded out, or under a window or a dim drawn after it: not a text to read now (whether
        // it lies beneath its dim is the draw-order check's).
        const float alpha = colour.a * Engine::UI::CanvasGroup::alphaAt(object);
        if (alpha <= 0.05f || isCovered(*object, picture.centreOf(box)) ||
            isBeneathADim(dims, drawIndexOf(items, text.get()), picture.centreOf(box))) {
            continue;
        }
        // The text's colour laid over what lies behind it, as a translucent text is drawn.
        const Color background = pixels.front();
        const Color shown{colour.r * alpha + background.r * (1.0f - alpha), colour.g * alpha + background.g * (1.0f - alpha),
                          colour.b * alpha + background.b * (1.0f - alpha), 1.0f};
        const Engine::Vector3 unit = rect->localToWorld({1.0f, 0.0f, 0.0f}) - rect->localToWorld({0.0f, 0.0f, 0.0f});
        const float pixelSize = layout.fontSize * std::sqrt(unit.x * unit.x + unit.y * unit.y);
        // The ring's letters in their normal state must read as body text, whatever their size.
        const auto* letter = ancestorWith<Game::UI::Game::Letter>(object);
        const bool isNormalLetter = letter && !letter->getIsSelected() && !letter->getIsPreSelected();
        const float required = pixelSize > largeText && !isNormalLetter ? 3.0f : 4.5f;
        const float ratio = glyphBoxContrast(shown, pixels, box.right - box.left + 1);
        if (ratio + 1e-3f < required) {
            faults.push_back({"text \"" + plain + "\" (" + describe(*object) + ", " + std::to_string(static_cast<int>(pixelSize)) +
                              " px) has contrast " + std::to_string(ratio) + ", needs " + std::to_string(required)});
        }
    }
    return faults;
}

std::vector<Fault> checkButtons(Stage& stage) {
    std::vector<Fault> faults;
    auto* events = Engine::UI::EventSystem::current();
    for (const auto& button : stage.host().world().findObjectsOfType<Engine::UI::Button>()) {
        const Engine::Object* object = button->object();
        if (!button->isInteractable()) continue;
        const auto* rect = Engine::UI::RectTransform::of(object);
        if (!rect) continue;
        const Vector2 centre = Engine::UI::Driver::centreOf(*rect);
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= static_cast<float>(stage.width()) ||
            centre.y >= static_cast<float>(stage.height())) {
            continue;
        }
        // Only what a tap reaches: a button under a window or a lesson's screen is not one.
        const Engine::Object* hit = events ? events->raycast(centre) : nullptr;
        if (!hit || !isInside(hit, object)) continue;
        // The ring's and the grid's letters are the game's own pieces.
        if (ancestorWith<Game::UI::Game::Letter>(object)) continue;
        bool isNamed = false;
        std::string captions;
        std::vector<const Engine::Object*> open = {object};
        while (!open.empty() && !isNamed) {
            const Engine::Object* o = open.back();
            open.pop_back();
            if (!o->isActiveInHierarchy()) continue;
            if (auto image = o->getComponent<Engine::UI::Image>(); image && image->isEnabled() && image->getSprite() &&
                                                                   image->getColor().a > 0.05f &&
                                                                   !isFramePicture(image->getSprite()->getPath())) {
                isNamed = true;
            }
            // An animation drawn from a sprite strip is a picture too; without its strip it
            // shows only a labelled placeholder box.
            if (auto skeleton = o->getComponent<Engine::Anim::SkeletonAnimation>();
                skeleton && skeleton->isEnabled() && skeleton->getColor().a > 0.05f && isStripPicture(*skeleton)) {
                isNamed = true;
            }
            if (auto text = o->getComponent<Engine::UI::Text>(); text && text->isEnabled()) {
                const std::string plain = text->getPlainText();
                captions += (captions.empty() ? "\"" : " \"") + plain + "\"";
                if (isCaptionOfLetters(plain)) isNamed = true;
            }
            for (const auto& child : o->getChildren()) open.push_back(child.get());
        }
        if (!isNamed) {
            faults.push_back({"button " + describe(*object) + " shows no icon and no caption of letters" +
                              (captions.empty() ? std::string() : ": " + captions)});
        }
    }
    return faults;
}


// What a check needs of a text: its glyphs' box in its own space (y up) and in screen pixels.
struct LaidOutText {
    const Engine::UI::Text* text = nullptr;
    const Engine::UI::RectTransform* rect = nullptr;
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    Engine::UI::Rect screen;
    // The part of the screen box the masks above it let show.
    Engine::UI::Rect shown;
};

// A screen box cut to the masks above the object; empty when a list has scrolled it out of view.
Engine::UI::Rect shownThroughMasks(const Engine::Object& object, Engine::UI::Rect box) {
    for (const Engine::Object* o = object.getParent().get(); o; o = o->getParent().get()) {
        if (!o->getComponent<Engine::UI::RectMask>()) continue;
        const Engine::UI::Rect mask = screenBoxOf(*Engine::UI::RectTransform::of(o));
        const Vector2 low{std::max(box.xMin(), mask.xMin()), std::max(box.yMin(), mask.yMin())};
        const Vector2 high{std::min(box.xMax(), mask.xMax()), std::min(box.yMax(), mask.yMax())};
        if (high.x <= low.x || high.y <= low.y) return {};
        box = Engine::UI::Rect::fromMinMax(low, high);
    }
    return box;
}

// The texts a player sees now: shown, not faded out, not under a window or beneath a dim. The
// box is what their glyphs cover, as the face draws them, not the lines' boxes.
std::vector<LaidOutText> visibleTexts(Stage& stage, const std::vector<Engine::UI::DrawItem>& items, const std::vector<Dim>& dims) {
    std::vector<LaidOutText> found;
    std::vector<Engine::UI::Text::PlacedGlyph> glyphs;
    auto& fonts = Engine::FontLibrary::get();
    for (const auto& text : stage.host().world().findObjectsOfType<Engine::UI::Text>()) {
        const Engine::Object* object = text->object();
        if (!object->isActiveInHierarchy() || !text->isEnabled()) continue;
        const std::string plain = text->getPlainText();
        if (std::all_of(plain.begin(), plain.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) continue;
        if (text->getColor().a * Engine::UI::CanvasGroup::alphaAt(object) <= 0.05f) continue;
        const float fontSize = text->getLayout().fontSize;
        const auto* rect = Engine::UI::RectTransform::of(object);
        LaidOutText laid{text.get(), rect, 1e9f, 1e9f, -1e9f, -1e9f, {}, {}};
        text->getPlacedGlyphs(glyphs);
        for (const auto& glyph : glyphs) {
            const Engine::Font& font = fonts.font(glyph.isBold ? Engine::FontStyle::bold : Engine::FontStyle::regular);
            const Engine::Font::InkBox ink = font.getInkBox(glyph.codepoint);
            if (ink.isEmpty()) continue;
            const float em = fontSize / static_cast<float>(font.getUnitsPerEm());
            laid.left = std::min(laid.left, glyph.x + static_cast<float>(ink.xMin) * em);
            laid.right = std::max(laid.right, glyph.x + static_cast<float>(ink.xMax) * em);
            laid.bottom = std::min(laid.bottom, glyph.y + static_cast<float>(ink.yMin) * em);
            laid.top = std::max(laid.top, glyph.y + static_cast<float>(ink.yMax) * em);
        }
        if (laid.right <= laid.left) continue;
        laid.screen = screenBoxOf(*rect, laid.left, laid.bottom, laid.right, laid.top);
        // Scrolled out of its list's viewport it is not drawn, so it is not a text to read.
        laid.shown = shownThroughMasks(*object, laid.screen);
        if (laid.shown.width <= 0.0f || laid.shown.height <= 0.0f) continue;
        if (laid.screen.xMax() <= 0.0f || laid.screen.yMax() <= 0.0f || laid.screen.xMin() >= static_cast<float>(stage.width()) ||
            laid.screen.yMin() >= static_cast<float>(stage.height())) {
            continue;
        }
        if (isCovered(*object, laid.screen.center()) || isBeneathADim(dims, drawIndexOf(items, text.get()), laid.screen.center())) {
            continue;
        }
        found.push_back(laid);
    }
    return found;
}

// The canvas's scale: pixels per layout unit.
float layoutScale(const Engine::Object& object) {
    const auto* canvas = Engine::UI::Canvas::of(&object);
    return canvas ? canvas->getScaleFactor() : 1.0f;
}

// 1. No text is smaller than its role's minimum, after automatic sizing and any scale above it.
std::vector<Fault> checkTextSizes(const std::vector<LaidOutText>& texts) {
    std::vector<Fault> faults;
    for (const auto& laid : texts) {
        const auto& layout = laid.text->getLayout();
        const Engine::Vector3 unit = laid.rect->localToWorld({1.0f, 0.0f, 0.0f}) - laid.rect->localToWorld({0.0f, 0.0f, 0.0f});
        const float size = layout.fontSize * std::sqrt(unit.x * unit.x + unit.y * unit.y) / layoutScale(*laid.text->object());
        // A text told to fill its box (its largest size far past the scale) is read as body text.
        float setSize = laid.text->getIsAutoSizing() ? laid.text->getFontSizeMax() : laid.text->getFontSize();
        if (setSize > 2.0f * Game::UI::Style::displayTextSize) setSize = Game::UI::Style::bodyTextSize;
        const float minimum = Game::UI::Style::minTextSizeFor(setSize);
        if (size + 0.01f < minimum) {
            faults.push_back({"text \"" + laid.text->getPlainText() + "\" (" + describe(*laid.text->object()) + ") is set at " +
                              std::to_string(size) + " units, its role's minimum is " + std::to_string(minimum)});
        }
    }
    return faults;
}

// The plate a text is drawn on: the last picture drawn before it whose box holds the text's
// middle and is smaller than the screen (a background or a dim is no plate). A text laid on its
// parent's picture has that picture for plate, whatever else the parent holds beneath the text
// (a bar's fill).
const Engine::UI::DrawItem* plateBehind(const std::vector<Engine::UI::DrawItem>& items, std::size_t textIndex, Vector2 point,
                                        float screenArea) {
    const Engine::Object* parent = items[textIndex].rect->object()->parent();
    const Engine::UI::DrawItem* nearest = nullptr;
    for (std::size_t i = textIndex; i-- > 0;) {
        const auto& item = items[i];
        if (!item.graphic || !dynamic_cast<const Engine::UI::Image*>(item.graphic)) continue;
        const Engine::UI::Rect box = screenBoxOf(*item.rect);
        if (!box.contains(point)) continue;
        if (item.alpha * item.graphic->getColor().a <= 0.3f) continue;
        if (box.width * box.height >= 0.9f * screenArea) return nearest;
        if (!nearest) {
            nearest = &item;
            if (!parent || !isInside(item.rect->object(), parent) || item.rect->object() == parent) return nearest;
            continue;
        }
        if (item.rect->object() == parent) return &item;
        if (!isInside(item.rect->object(), parent)) return nearest;
    }
    return nearest;
}

// 2. A text's glyphs lie inside its own rectangle and inside the plate drawn behind it.
std::vector<Fault> checkTextBoxes(Stage& stage, const std::vector<LaidOutText>& texts, const std::vector<Engine::UI::DrawItem>& items) {
    std::vector<Fault> faults;
    const float screenArea = static_cast<float>(stage.width() * stage.height());
    for (const auto& laid : texts) {
        const Engine::UI::Rect own = laid.rect->getRect();
        // Round letters overshoot the baseline and the cap height, and some letters overhang
        // their advance, by a few hundredths of an em by design; and half a unit of rounding.
        const float slack = 0.5f + 0.05f * laid.text->getLayout().fontSize;
        if (laid.left < own.xMin() - slack || laid.right > own.xMax() + slack || laid.bottom < own.yMin() - slack ||
            laid.top > own.yMax() + slack) {
            const std::pair<float, const char*> sides[] = {{own.xMin() - laid.left, "left"},
                                                           {laid.right - own.xMax(), "right"},
                                                           {own.yMin() - laid.bottom, "bottom"},
                                                           {laid.top - own.yMax(), "top"}};
            const auto& worst = *std::max_element(std::begin(sides), std::end(sides));
            faults.push_back({"text \"" + laid.text->getPlainText() + "\" (" + describe(*laid.text->object()) +
                              ") runs out of its own rectangle at the " + worst.second + " by " + std::to_string(worst.first) +
                              " units (size " + std::to_string(laid.text->getLayout().fontSize) + ", rectangle " +
                              std::to_string(own.width) + " x " + std::to_string(own.height) + ")"});
            continue;
        }
        const auto at = std::find_if(items.begin(), items.end(), [&](const Engine::UI::DrawItem& item) { return item.graphic == laid.text; });
        if (at == items.end()) continue;
        const auto* plate = plateBehind(items, static_cast<std::size_t>(at - items.begin()), laid.screen.center(), screenArea);
        if (!plate) continue;
        const Engine::UI::Rect box = screenBoxOf(*plate->rect);
        constexpr float pixelSlack = 1.0f;
        if (laid.screen.xMin() < box.xMin() - pixelSlack || laid.screen.xMax() > box.xMax() + pixelSlack ||
            laid.screen.yMin() < box.yMin() - pixelSlack || laid.screen.yMax() > box.yMax() + pixelSlack) {
            faults.push_back({"text \"" + laid.text->getPlainText() + "\" (" + describe(*laid.text->object()) +
                              ") spills out of the plate " + describe(*plate->rect->object()) + " behind it"});
        }
    }
    return faults;
}

// An animated element above the object is hidden, slid out beyond its edge, or still coming or
// going.
bool isParked(const Engine::Object* object) {
    using Slide = Game::UI::Anim::EmergenceAndDisappearance;
    for (const Engine::Object* o = object; o; o = o->getParent().get()) {
        const auto element = o->getComponent<Game::UI::Anim::Base>();
        if (!element) continue;
        if (element->getAnimVisibilityState() != Game::Enums::UI::Anim::VisibilityState::shown || element->getIsAnimating()) return true;
        const auto slide = std::dynamic_pointer_cast<Slide>(element);
        if (slide && slide->getEffect().emergenceAndDisappearanceAnimType == Game::Enums::UI::Anim::EmergenceAndDisappearanceAnimType::move) {
            const Vector2 at = slide->getGlobalPos();
            const Vector2 hidden = slide->getHiddenPos();
            if (std::abs(at.x - hidden.x) < 1.0f && std::abs(at.y - hidden.y) < 1.0f) return true;
        }
    }
    return false;
}

// 3. No two texts overlap, and nothing a tap reaches lies off the screen: an animated element
// wholly off it counts unless it is hidden or on its way.
std::vector<Fault> checkOverlapsAndReach(Stage& stage, const std::vector<LaidOutText>& texts) {
    std::vector<Fault> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const auto& a = texts[i].shown;
            const auto& b = texts[j].shown;
            // A pixel's touch is rounding, not an overlap.
            const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
            const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
            if (w > 1.0f && h > 1.0f) {
                faults.push_back({"texts \"" + texts[i].text->getPlainText() + "\" (" + describe(*texts[i].text->object()) +
                                  ") and \"" + texts[j].text->getPlainText() + "\" (" + describe(*texts[j].text->object()) +
                                  ") overlap"});
            }
        }
    }
    auto* events = Engine::UI::EventSystem::current();
    for (const auto& button : stage.host().world().findObjectsOfType<Engine::UI::Button>()) {
        const Engine::Object* object = button->object();
        if (!object->isActiveInHierarchy() || !button->isInteractable()) continue;
        if (Engine::UI::CanvasGroup::alphaAt(object) <= 0.05f) continue;
        const auto* rect = Engine::UI::RectTransform::of(object);
        // A tile a list has scrolled partly out of its viewport shows, and is reached, only inside it.
        const Engine::UI::Rect box = shownThroughMasks(*object, screenBoxOf(*rect));
        if (box.width <= 0.0f || box.height <= 0.0f) continue;
        // Hidden behind a window or a dim it is not in reach now; wholly off screen it is parked.
        const Vector2 centre = box.center();
        const bool isOnScreen = centre.x >= 0.0f && centre.y >= 0.0f && centre.x < static_cast<float>(stage.width()) &&
                                centre.y < static_cast<float>(stage.height());
        if (isOnScreen) {
            const Engine::Object* hit = events ? events->raycast(centre) : nullptr;
            if (!hit || !isInside(hit, object)) continue;
        }
        // Half a pixel on the screen is rounding, not a button in sight.
        constexpr float edge = 0.5f;
        const bool isWhollyOff = box.xMax() <= edge || box.yMax() <= edge || box.xMin() >= static_cast<float>(stage.width()) - edge ||
                                 box.yMin() >= static_cast<float>(stage.height()) - edge;
        // Wholly off screen, an animated element is parked while it is hidden or on its way; one
        // that has come to rest as shown off the screen is out of reach.
        if (isWhollyOff && isParked(object)) continue;
        if (box.xMin() < -1.0f || box.yMin() < -1.0f || box.xMax() > static_cast<float>(stage.width()) + 1.0f ||
            box.yMax() > static_cast<float>(stage.height()) + 1.0f) {
            faults.push_back({"button " + describe(*object) + " lies outside the screen: (" + std::to_string(box.xMin()) + ", " +
                              std::to_string(box.yMin()) + ") to (" + std::to_string(box.xMax()) + ", " + std::to_string(box.yMax()) + ")"});
        }
    }
    return faults;
}

// What a lesson lifts over its dim: the elements it moved into its own layer, and that layer's
// frames and hand.
bool isLiftedByALesson(const Engine::Object* object) {
    for (const Engine::Object* o = object; o; o = o->getParent().get()) {
        if (auto element = o->getComponent<Game::UI::Lesson::Element>(); element && element->getIsInElementsContainer()) return true;
    }
    return hasAncestorWith<Game::UI::Lesson::Screen>(object);
}

// What is meant to be over a dim: windows, banners, the gift and shop screens, what a lesson or
// a dim lifts.
bool isOverTheDim(const Engine::Object* object, const std::vector<Dim>& dims) {
    for (const Dim& dim : dims) {
        if (dim.lifted && isInside(object, dim.lifted)) return true;
    }
    return isLiftedByALesson(object) || hasAncestorWith<Game::UI::Anim::Window>(object) ||
           hasAncestorWith<Game::UI::Notification::NotificationController>(object) ||
           hasAncestorWith<Game::UI::Gift::GiftScreen>(object) || hasAncestorWith<Game::UI::Shop::ShopScreen>(object) ||
           hasAncestorWith<Game::UI::UniversalWindow::UniversalWindowLogic>(object);
}

// 4. With a window or a lesson up, everything beneath it is drawn before its dim.
std::vector<Fault> checkDimOrder(const std::vector<Engine::UI::DrawItem>& items, const std::vector<Dim>& dims) {
    std::vector<Fault> faults;
    if (dims.empty()) return faults;
    const Dim& first = dims.front();
    for (std::size_t i = first.index + 1; i < items.size(); ++i) {
        const Engine::Object* object = items[i].rect->object();
        const bool isDim = std::any_of(dims.begin(), dims.end(), [&](const Dim& dim) { return dim.object == object; });
        if (isDim || isOverTheDim(object, dims)) continue;
        faults.push_back({describe(*object) + " is drawn above the dim " + describe(*first.object)});
    }
    return faults;
}

// 6. A dim shown, and every picture that lies over the whole layout (a backdrop, a cover, a
// background), spans the whole screen: the bands a window of another shape leaves beside the
// layout too.
std::vector<Fault> checkCovers(Stage& stage, const std::vector<Engine::UI::DrawItem>& items, const std::vector<Dim>& dims) {
    std::vector<Fault> faults;
    const auto* canvas = Engine::UI::Canvas::of(items.empty() ? nullptr : items.front().rect->object());
    if (!canvas) return faults;
    const Engine::UI::Rect layout = screenBoxOf(*canvas->rectTransform());
    const auto width = static_cast<float>(stage.width());
    const auto height = static_cast<float>(stage.height());
    // Half a pixel of rounding at the edges.
    constexpr float slack = 1.0f;
    auto contains = [&](const Engine::UI::Rect& box, const Engine::UI::Rect& area) {
        return box.xMin() <= area.xMin() + slack && box.yMin() <= area.yMin() + slack && box.xMax() >= area.xMax() - slack &&
               box.yMax() >= area.yMax() - slack;
    };
    const Engine::UI::Rect screen{0.0f, 0.0f, width, height};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item.graphic || !dynamic_cast<const Engine::UI::Image*>(item.graphic)) continue;
        if (item.alpha * item.tint.a * item.graphic->getColor().a <= 0.05f) continue;
        const Engine::UI::Rect box = screenBoxOf(*item.rect);
        const bool isDim = std::any_of(dims.begin(), dims.end(), [&](const Dim& dim) { return dim.index == i; });
        if (!isDim && !contains(box, layout)) continue;
        if (!contains(box, screen)) {
            faults.push_back({std::string(isDim ? "the dim " : "the cover ") + describe(*item.rect->object()) + " spans (" +
                              std::to_string(box.xMin()) + ", " + std::to_string(box.yMin()) + ") to (" + std::to_string(box.xMax()) +
                              ", " + std::to_string(box.yMax()) + "), not the whole screen"});
        }
    }
    return faults;
}

// 5. Every text is set in one of the style's faces, none in the fallback.
std::vector<Fault> checkFaces(const std::vector<LaidOutText>& texts) {
    std::vector<Fault> faults;
    for (const auto& laid : texts) {
        const Engine::Font& font = Engine::FontLibrary::get().font(laid.text->getFontStyle());
        const std::string& path = font.getPath();
        if (font.isFallback() || (path != Game::UI::Style::bodyFontFile && path != Game::UI::Style::displayFontFile)) {
            faults.push_back({"text \"" + laid.text->getPlainText() + "\" (" + describe(*laid.text->object()) + ") is set in \"" +
                              path + "\", not in the style's type family"});
        }
    }
    return faults;
}

// 7. The menu's logo reads on the picture drawn beneath it: its white name and its gold tagline
// stand out from what borders their letters, as drawn (3:1, for large text). The logo is one
// picture, so its letters are told by their colours, in the part of it right of its mark where
// the name and the tagline stand (tools/content/svg/Logo.svg).
std::vector<Fault> checkLogo(Stage& stage, const Picture& picture, const std::vector<Engine::UI::DrawItem>& items,
                             const std::vector<Dim>& dims) {
    std::vector<Fault> faults;
    for (const auto& logo : stage.host().world().findObjectsOfType<Game::UI::MainMenu::Logo>()) {
        const Engine::Object* object = logo->object();
        if (!object->isActiveInHierarchy() || Engine::UI::CanvasGroup::alphaAt(object) <= 0.95f) continue;
        // Under a window's dim it is not there to be read.
        const auto drawn = std::find_if(items.begin(), items.end(), [&](const Engine::UI::DrawItem& item) { return item.rect->object() == object; });
        const auto drawIndex = static_cast<std::size_t>(drawn - items.begin());
        if (drawn == items.end() || std::any_of(dims.begin(), dims.end(), [&](const Dim& dim) { return dim.index > drawIndex; })) continue;
        const auto* rect = Engine::UI::RectTransform::of(object);
        const Engine::UI::Rect local = rect->getRect();
        const PixelBox box = picture.boxOf(*rect, local.x + 0.3f * local.width, local.y + 0.15f * local.height,
                                           local.x + 0.98f * local.width, local.y + 0.75f * local.height);
        if (box.isEmpty()) continue;
        const auto pixels = picture.inside(box);
        for (const auto& [colour, part] : {std::pair{Color::white(), "name"}, std::pair{Game::UI::Style::gold, "tagline"}}) {
            const float ratio = glyphBoxContrast(colour, pixels, box.right - box.left + 1);
            if (ratio + 1e-3f < 3.0f) {
                faults.push_back({"the logo's " + std::string(part) + " has contrast " + std::to_string(ratio) + ", needs 3"});
            }
        }
    }
    return faults;
}

// 8. A lesson's window stands clear of what the lesson points at (what it lifted above its dim,
// and that frame) and of the grid's cells, and clips no other control: a button is either
// clear of it or wholly beneath it (the top bar under the game's lesson strip).
std::vector<Fault> checkLessonWindows(Stage& stage) {
    std::vector<Fault> faults;
    auto& world = stage.host().world();
    auto overlap = [](const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        // A pixel's touch is rounding.
        return w > 1.0f && h > 1.0f;
    };
    auto holds = [](const Engine::UI::Rect& outer, const Engine::UI::Rect& inner) {
        return inner.xMin() >= outer.xMin() - 1.0f && inner.yMin() >= outer.yMin() - 1.0f && inner.xMax() <= outer.xMax() + 1.0f &&
               inner.yMax() <= outer.yMax() + 1.0f;
    };
    std::vector<const Engine::Object*> targets;
    for (const auto& element : world.findObjectsOfType<Game::UI::Lesson::Element>()) {
        if (element->getIsInElementsContainer() && element->object()->isActiveInHierarchy()) targets.push_back(element->object());
    }
    for (const auto& frame : world.findObjectsOfType<Game::UI::Lesson::Frame>()) {
        if (frame->object()->isActiveInHierarchy() && Engine::UI::CanvasGroup::alphaAt(frame->object()) > 0.05f) {
            targets.push_back(frame->object());
        }
    }
    auto isTarget = [&](const Engine::Object* object) {
        return std::any_of(targets.begin(), targets.end(), [&](const Engine::Object* target) { return isInside(object, target); });
    };
    for (const auto& window : world.findObjectsOfType<Game::UI::Lesson::Window>()) {
        const Engine::Object* object = window->object();
        if (!object->isActiveInHierarchy() || Engine::UI::CanvasGroup::alphaAt(object) <= 0.95f) continue;
        if (window->getAnimVisibilityState() != Game::Enums::UI::Anim::VisibilityState::shown) continue;
        const Engine::UI::Rect box = screenBoxOf(*Engine::UI::RectTransform::of(object));
        const std::string name = "the lesson window " + describe(*object);
        for (const Engine::Object* target : targets) {
            if (overlap(box, screenBoxOf(*Engine::UI::RectTransform::of(target)))) {
                faults.push_back({name + " covers what it points at, " + describe(*target)});
            }
        }
        for (const auto& cell : world.findObjectsOfType<Game::UI::Game::CrosswordCell>()) {
            if (!cell->object()->isActiveInHierarchy() || isTarget(cell->object())) continue;
            if (overlap(box, screenBoxOf(*Engine::UI::RectTransform::of(cell->object())))) {
                faults.push_back({name + " covers the grid's cell " + describe(*cell->object())});
                break;
            }
        }
        for (const auto& button : world.findObjectsOfType<Engine::UI::Button>()) {
            const Engine::Object* control = button->object();
            if (!control->isActiveInHierarchy() || !button->isInteractable() || isInside(control, object) || isTarget(control)) continue;
            if (Engine::UI::CanvasGroup::alphaAt(control) <= 0.05f) continue;
            const Engine::UI::Rect controlBox = screenBoxOf(*Engine::UI::RectTransform::of(control));
            if (overlap(box, controlBox) && !holds(box, controlBox)) faults.push_back({name + " clips the control " + describe(*control)});
        }
    }
    return faults;
}

// 9. Where a scene stands on the player's background, the picture (or a dimmed copy of it) is
// what shows around its elements: never the bare layer beneath, in gaps or bars. The layer is
// drawn once more in a colour no picture has, to tell it from a dark picture; the frame after
// is drawn as it was.
std::vector<Fault> checkBareBackground(Stage& stage, const Picture& picture) {
    std::vector<Fault> faults;
    auto* background = stage.findOne<Game::UI::Background::Controller>();
    const auto layer = background && background->getLayerMain() ? background->getLayerMain()->object()->findChild("ImageColor") : nullptr;
    const auto image = layer ? layer->getComponent<Engine::UI::Image>() : nullptr;
    if (!image || !layer->isActiveInHierarchy()) return faults;
    constexpr Color probe{1.0f, 0.0f, 1.0f, 1.0f};
    const Color kept = image->getColor();
    image->setColor(probe);
    const bool isDrawn = stage.redraw();
    // Every third pixel both ways is plenty for a bar or a gap.
    constexpr int step = 3;
    int count = 0;
    int bareCount = 0;
    for (int y = 0; isDrawn && y < stage.height(); y += step) {
        for (int x = 0; x < stage.width(); x += step) {
            const Color c = picture.at(x, y);
            ++count;
            if (c.r > 0.9f && c.g < 0.1f && c.b > 0.9f) ++bareCount;
        }
    }
    image->setColor(kept);
    stage.redraw();
    const float share = count > 0 ? static_cast<float>(bareCount) / static_cast<float>(count) : 0.0f;
    if (share > 0.01f) {
        faults.push_back({"the background's bare layer shows over " + std::to_string(static_cast<int>(share * 100.0f)) +
                          " % of the screen"});
    }
    return faults;
}

// Every check above on what the stage shows now, drawn already. The bare-layer check draws the
// frame again; it is left out where only the picture changes.
std::vector<Fault> readabilityFaults(Stage& stage, bool isBareLayerChecked = true) {
    Picture picture(stage);
    Engine::UI::DrawList drawList;
    drawList.build(stage.host().world());
    const auto& items = drawList.getItems();
    const auto dims = visibleDims(stage, items);
    const auto texts = visibleTexts(stage, items, dims);
    std::vector<Fault> all;
    for (auto&& faults : {checkTexts(stage, picture, items, dims), checkButtons(stage), checkTextSizes(texts),
                          checkTextBoxes(stage, texts, items), checkOverlapsAndReach(stage, texts), checkDimOrder(items, dims),
                          checkFaces(texts), checkCovers(stage, items, dims), checkLogo(stage, picture, items, dims),
                          checkLessonWindows(stage)}) {
        all.insert(all.end(), faults.begin(), faults.end());
    }
    if (isBareLayerChecked) {
        const auto bare = checkBareBackground(stage, picture);
        all.insert(all.end(), bare.begin(), bare.end());
    }
    return all;
}

std::string sizeName(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

using Shot = std::tuple<std::size_t, std::string, int, int>;

class Readability : public ::testing::TestWithParam<Shot> {};

// Each screen in each language at two phone sizes, a tall phone and two other window shapes:
// every text the player sees stands out from what lies around its glyphs (WCAG 2 contrast 4.5,
// 3 for text taller than 3 % of the layout's width, 4.5 always for the ring's normal letters),
// is no smaller than its role allows, stays inside its rectangle and its plate, overlaps no
// other text and is set in the style's faces; every button a tap reaches shows an icon or a
// caption of letters and lies on the screen; what lies beneath a window or a lesson is drawn
// under its dim, and a dim or a backdrop covers the whole screen; the menu's logo reads.
TEST_P(Readability, EveryTextAndButtonReads) {
    const auto& [index, language, width, height] = GetParam();
    const ScreenCase& screen = screens()[index];
    Stage stage(language, width, height);
    ASSERT_TRUE(stage.isReady());
    ASSERT_TRUE(screen.reach(stage)) << screen.name << " was not reached";
    ASSERT_TRUE(stage.draw(std::string("readability-") + screen.name + "-" + language + "-" + sizeName(width, height) + ".png"));
    const std::string where = std::string(screen.name) + " " + language + " " + sizeName(width, height) + ": ";
    for (const Fault& fault : readabilityFaults(stage)) ADD_FAILURE() << where << fault.what;
}

// The scenes that stand on the player's background picture, each brought up once per language and
// size and then shown over every picture of every shipped pack in turn.
struct BackdropCase {
    const char* name;
    std::function<bool(Stage&)> reach;
};

const std::vector<BackdropCase>& backdropScenes() {
    static const std::vector<BackdropCase> cases = {
        {"menu", [](Stage& stage) { return reachMenuAt(stage, 11); }},
        {"game",
         [](Stage& stage) {
             stage.prepare(9, false);
             stage.loadStartUpContent();
             if (!stage.open("Game", "MainMenu", 2.5f)) return false;
             auto* game = stage.game();
             return game && game->getIsLevelLoaded();
         }},
    };
    return cases;
}

class BackgroundReadability : public ::testing::TestWithParam<Shot> {};

// The menu and the game scene read over every background of every pack the game ships: their
// logo and texts against the picture as drawn, and every other check of the screens above.
TEST_P(BackgroundReadability, EveryPackReads) {
    const auto& [index, language, width, height] = GetParam();
    const BackdropCase& scene = backdropScenes()[index];
    Stage stage(language, width, height);
    ASSERT_TRUE(stage.isReady());
    ASSERT_TRUE(scene.reach(stage)) << scene.name << " was not reached";
    auto* catalogue = Game::Managers::Backgrounds::Manager::getInstance();
    auto* background = stage.findOne<Game::UI::Background::Controller>();
    ASSERT_TRUE(catalogue && background && catalogue->getPacksCount() > 0);
    if (scene.name == std::string("menu")) {
        ASSERT_TRUE(stage.findOne<Game::UI::MainMenu::Logo>());
    }
    for (int pack = 0; pack < catalogue->getPacksCount(); ++pack) {
        const std::string& packName = catalogue->getPackName(pack);
        for (int number = 1; number <= Game::Managers::Backgrounds::Manager::backgroundsCountPerPack; ++number) {
            const auto sprite = Engine::ResourceDatabase::loadSprite(
                Game::Managers::Backgrounds::Manager::getStandardBackgroundSpritePath(packName, number));
            ASSERT_TRUE(sprite) << packName << " " << number;
            background->getLayerMain()->getCurrentBackground()->setSprite(sprite);
            const std::string where = std::string(scene.name) + " over " + packName + " " + std::to_string(number) + " " + language +
                                      " " + sizeName(width, height);
            ASSERT_TRUE(stage.redraw()) << where;
            // At rest the picture covers the screen: no bare layer to look for.
            const auto faults = readabilityFaults(stage, false);
            for (const Fault& fault : faults) ADD_FAILURE() << where << ": " << fault.what;
            // The picture of a fault, to look at.
            if (!faults.empty()) {
                stage.save(std::string("readability-") + scene.name + "-" + packName + "-" + std::to_string(number) + "-" + language +
                           "-" + sizeName(width, height) + ".png");
            }
        }
    }
}

// Each of count scenes in both languages at the two phone sizes, the other two window shapes and a
// tall phone.
std::vector<Shot> shots(std::size_t count) {
    std::vector<Shot> all;
    constexpr std::pair<int, int> sizes[] = {{540, 960}, {1080, 1920}, {1200, 1600}, {1920, 1080}, {1080, 2340}};
    for (std::size_t i = 0; i < count; ++i) {
        for (const char* language : {"en", "ru"}) {
            for (const auto& [width, height] : sizes) all.emplace_back(i, language, width, height);
        }
    }
    return all;
}

std::string shotName(std::string name, const Shot& shot) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name + "_" + std::get<1>(shot) + "_" + sizeName(std::get<2>(shot), std::get<3>(shot));
}

INSTANTIATE_TEST_SUITE_P(Screens, Readability, ::testing::ValuesIn(shots(screens().size())), [](const ::testing::TestParamInfo<Shot>& shot) {
    return shotName(screens()[std::get<0>(shot.param)].name, shot.param);
});

INSTANTIATE_TEST_SUITE_P(Backgrounds, BackgroundReadability, ::testing::ValuesIn(shots(backdropScenes().size())),
                         [](const ::testing::TestParamInfo<Shot>& shot) {
                             return shotName(backdropScenes()[std::get<0>(shot.param)].name, shot.param);
                         });

} // namespace
