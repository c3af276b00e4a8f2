#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/SceneUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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
#include "menu/ui/battlepass/BattlePassScreen.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "meta/dailyword/Manager.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/tutorial2/Window.h"
#include "ui/gift/GiftScreen.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "data/types/shop/Products.h"
#include "services/purchase/Manager.h"
#include "support/HostLoads.h"
#include "support/RecordingMixer.h"
#include "support/SavedGame.h"
#include "support/ScriptedStoreService.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/settings/SettingsWindow.h"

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

    bool draw(const std::string& fileName) {
        platform_->requestDraw();
        host_->step(frameTime);
        if (!platform_->hasDrawn()) return false;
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

// The standings of a running tournament, the player twelfth of fifty.
bool reachStandings(Stage& stage) {
    if (!reachMenu(stage)) return false;
    auto* window = stage.findOne<Game::UI::MainMenu::TournamentWindow>();
    if (!window) return false;
    std::vector<Game::Types::MainMenu::TournamentPlayer> players;
    for (int place = 1; place <= 50; ++place) players.push_back({place == 12, place, "Opponent " + std::to_string(place), 80 - place});
    window->setData(Game::Managers::Tournaments::TournamentType::crosswordWordLetters, false, players);
    window->setTime(5000);
    window->showAnim();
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

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"loading",
         [](Stage& stage) {
             if (!stage.open("Start", "", 0.0f)) return false;
             stage.run(0.4f);
             return stage.host().world().getActiveSceneName() == "Start";
         }},
        {"game-level1-lesson", [](Stage& stage) { return reachGame(stage, 1, true); }},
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
        {"menu", [](Stage& stage) { return stage.open("MainMenu", "", 1.0f); }},
        {"menu-play-lesson",
         [](Stage& stage) {
             if (!stage.open("MainMenu", "", 1.0f)) return false;
             auto* window = stage.findOne<Game::UI::Tutorial2::Window>();
             return window && stage.runUntil([&] { return window->getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown; });
         }},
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
        {"menu-standings", [](Stage& stage) { return reachStandings(stage); }},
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
        {"backgrounds", [](Stage& stage) { return reachBackgrounds(stage, 143); }},
        {"backgrounds-coming-soon", [](Stage& stage) { return reachBackgrounds(stage, 1851); }},
        {"backgrounds-gift", reachBackgroundsGift},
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
        std::vector<Color> found;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) found.push_back(at(x, y));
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
    // Tight: a light plate behind a white letter is not one of its glyphs.
    auto isGlyph = [&](Color c) { return std::max({std::abs(c.r - text.r), std::abs(c.g - text.g), std::abs(c.b - text.b)}) <= 0.03f; };
    auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    std::vector<char> glyph(box.size());
    std::size_t others = 0;
    for (std::size_t i = 0; i < box.size(); ++i) {
        glyph[i] = isGlyph(box[i]);
        if (!glyph[i]) ++others;
    }
    if (others * 10 < box.size()) return 1.0f;
    // Pixels near a glyph pixel: a pass along rows, then along columns.
    std::vector<char> nearRow(box.size()), near(box.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0, last = -reach - 1; x < width; ++x) {
            if (glyph[at(x, y)]) last = x;
            nearRow[at(x, y)] = x - last <= reach;
        }
        for (int x = width - 1, last = width + reach; x >= 0; --x) {
            if (glyph[at(x, y)]) last = x;
            nearRow[at(x, y)] |= last - x <= reach;
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0, last = -reach - 1; y < height; ++y) {
            if (nearRow[at(x, y)]) last = y;
            near[at(x, y)] = y - last <= reach;
        }
        for (int y = height - 1, last = height + reach; y >= 0; --y) {
            if (nearRow[at(x, y)]) last = y;
            near[at(x, y)] |= last - y <= reach;
        }
    }
    std::vector<float> ratios;
    for (std::size_t i = 0; i < box.size(); ++i) {
        if (!glyph[i] && near[i]) ratios.push_back(contrast(text, box[i]));
    }
    // No glyph pixel of the text's colour at all: it shows against the whole box.
    if (ratios.empty()) {
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (!glyph[i]) ratios.push_back(contrast(text, box[i]));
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

// The child indices from the root down to an object: comparing two gives the drawing order.
std::vector<std::size_t> drawPath(const Engine::Object& object) {
    std::vector<std::size_t> path;
    for (const Engine::Object* o = &object; o; o = o->getParent().get()) path.push_back(o->getSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Something the pointer would hit over the point is drawn after the object and is not part of it.
bool isCovered(const Engine::Object& object, Vector2 point) {
    auto* events = Engine::UI::EventSystem::current();
    const Engine::Object* hit = events ? events->raycast(point) : nullptr;
    if (!hit || isInside(&object, hit) || isInside(hit, &object)) return false;
    return drawPath(*hit) > drawPath(object);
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

std::vector<Fault> checkTexts(Stage& stage, const Picture& picture) {
    std::vector<Fault> faults;
    const float largeText = 0.03f * static_cast<float>(stage.width());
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
        // Faded out, or under a window or a dimming screen drawn after it: not a text to read now.
        const float alpha = colour.a * Engine::UI::CanvasGroup::alphaAt(object);
        if (alpha <= 0.05f || isCovered(*object, picture.centreOf(box))) continue;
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

using Shot = std::tuple<std::size_t, std::string, int>;

class Readability : public ::testing::TestWithParam<Shot> {};

// Each screen in each language at the phone's two sizes: every text the player sees stands out
// from what lies around its glyphs (WCAG 2 contrast 4.5, 3 for text taller than 3 % of the
// screen's width, 4.5 always for the ring's normal letters), and every button a tap reaches shows an
// icon or a caption of letters.
TEST_P(Readability, EveryTextAndButtonReads) {
    const auto& [index, language, width] = GetParam();
    const ScreenCase& screen = screens()[index];
    const int height = width * 16 / 9;
    Stage stage(language, width, height);
    ASSERT_TRUE(stage.isReady());
    ASSERT_TRUE(screen.reach(stage)) << screen.name << " was not reached";
    const std::string file =
        std::string("readability-") + screen.name + "-" + language + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(stage.draw(file));
    Picture picture(stage);
    for (const Fault& fault : checkTexts(stage, picture)) ADD_FAILURE() << screen.name << " " << language << " " << width << ": " << fault.what;
    for (const Fault& fault : checkButtons(stage)) ADD_FAILURE() << screen.name << " " << language << " " << width << ": " << fault.what;
}

std::vector<Shot> shots() {
    std::vector<Shot> all;
    for (std::size_t i = 0; i < screens().size(); ++i) {
        for (const char* language : {"en", "ru"}) {
            for (int width : {540, 1080}) all.emplace_back(i, language, width);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, Readability, ::testing::ValuesIn(shots()), [](const ::testing::TestParamInfo<Shot>& shot) {
    std::string name = screens()[std::get<0>(shot.param)].name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name + "_" + std::get<1>(shot.param) + "_" + std::to_string(std::get<2>(shot.param));
});

} // namespace
