/*
 * Draws the backgrounds list offscreen and compares single pixels of the picture with the colours
 * expected there. The fixture owns the host and the managers; a test opens the scene at a chosen
 * level, steps it frame by frame to the moment it wants, draws, and then reads pixels. Pixels come
 * from the last drawn picture, so draw has to come before they are read. One test looks at the
 * settled list, the other stops part of the way through the change that follows a gift.
 */
#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "frame/scenes/SceneList.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/ui/backgrounds/Container.h"
#include "menu/ui/backgrounds/MiniBackground.h"
#include "menu/ui/backgrounds/Pack.h"
#include "support/HostLoads.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;

// Compares channel by channel and ignores alpha, so a false result means that at least one of red,
// green and blue is off by more than the tolerance.
bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

// The "Backgrounds" scene drawn by the software renderer, entered from the menu, over the shipped
// catalogue placed for the player's highest level.
class BackgroundsRender : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its drivers when it initialises, so this comes before the platform is created.
        TestSupport::useHeadlessSdlDrivers();
        Game::Utils::SceneUtils::reset();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        // The next line hands ownership to the host; this plain pointer is good only while the
        // host keeps the platform.
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, and then there may be
        // no host yet.
        if (host) {
            Engine::Worker::io().waitIdle();
            host->shutdown();
        }
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }

    // Each load runs to its end before the next manager is made, and the model gets its level
    // numbers first. With isGift the player ends one level above maxLevelNumber.
    void open(int maxLevelNumber, bool isGift) {
        model = std::make_unique<Game::Managers::InternalData::Manager>();
        model->setLanguageID("en");
        model->setLevelPoolNumber(8);
        model->setLevelNumber(maxLevelNumber);
        model->setMaxLevelNumber(maxLevelNumber);
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        TestSupport::runOnHostToEnd(*host, saves->loadAsync(), frameTime);
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        TestSupport::runOnHostToEnd(*host, localization->loadAsync(), frameTime);
        catalogue = std::make_unique<Game::Managers::Backgrounds::Manager>();
        TestSupport::runOnHostToEnd(*host, catalogue->loadAsync(), frameTime);
        // The level is raised only after the catalogue has loaded for the old one. Lagoon starts
        // at level 51 with ten levels per background, so 60 ends its first background and 61
        // begins its second.
        if (isGift) {
            // As the victory leaves it: the gift paid, the next picture in, the change due.
            model->setLevelNumber(maxLevelNumber + 1);
            model->setMaxLevelNumber(maxLevelNumber + 1);
            TestSupport::runOnHostToEnd(*host, catalogue->loadNextBackgroundSpriteAsync(), frameTime);
            catalogue->setIsNeedChangeBackground(true);
        }
        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        // The scenes must be registered before one can be loaded by name.
        Game::SceneList::registerScenes(host->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host->world().loadScene("Backgrounds"));
        host->step(frameTime);
        auto found = host->world().findObjectsOfType<Game::SceneControllers::Backgrounds>();
        ASSERT_EQ(found.size(), 1u);
        scene = found.front().get();
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame: 0.5333 s is 31.998 frames, which would be cut
        // to 31 but becomes 32, and run(frameTime) is one step.
        for (int i = 0; i < static_cast<int>(seconds / frameTime + 0.5f); ++i) {
            // Waiting for loads before each step keeps the result tied to the number of frames,
            // not to how fast the disk is.
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host->step(frameTime);
        }
    }
    void draw(const std::string& fileName) {
        platform->requestDraw();
        // The picture is made during a step, so drawing also moves the scene on by one frame.
        host->step(frameTime);
        ASSERT_TRUE(platform->hasDrawn());
        ASSERT_TRUE(platform->savePng((std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / fileName).string()));
    }
    // A point of a rectangle's own space as a pixel of the picture.
    Color at(const Engine::UI::RectTransform& rect, Engine::Vector2 local = {}) const {
        const Engine::Vector3 world = rect.localToWorld({local.x, local.y, 0.0f});
        // World y grows upwards while picture rows count from the top, hence the flip: world y
        // 1900 is row 1920 - 1 - 1900 = 19.
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }

    // Declared before the settings, whose callback reads its path, and so also destroyed after
    // them and after the host and managers.
    TestSupport::TempDir dir{TestSupport::TempDir::memoryBase()};
    TestSupport::SettingsOverride settings{[this](Engine::Settings& s) {
        s.persistentDataPath = (dir.path() / "data").string();
        s.culture = "en-US";
        s.screenWidth = width;
        s.screenHeight = height;
    }};
    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Game::Managers::Save::Manager> saves;
    std::unique_ptr<Game::Managers::Localization::Manager> localization;
    std::unique_ptr<Game::Managers::Backgrounds::Manager> catalogue;
    Game::SceneControllers::Backgrounds* scene = nullptr;
};

// The list on the third background of Lagoon: its panel shows its top colour above the pictures
// and its bottom colour below the block, the current picture in its gold frame, and the locked
// ones their dark card.
TEST_F(BackgroundsRender, TheListShowsThePanelsColoursTheFramedPictureAndTheLockedOnes) {
    // Level 73 is in Lagoon's third background, levels 71 to 80: (73 - 51) / 10 gives index 2, the
    // picture checked for the gold frame below.
    open(73, false);
    run(1.5f);
    draw("backgrounds-list.png");
    const auto& container = *scene->getScene().uiContainer;
    const auto* pack = container.getCentredPack();
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->getPackInfo().translationID, "lagoon");
    const auto& rect = pack->getRectTransform();
    // Points are measured from the panel's centre, so half - 8 lies eight units under the top
    // edge. An x of -0.48 of the width is 2% of the width inside the left edge at -0.5.
    const float half = pack->getPackHeight() * 0.5f;
    // Inside the panel's left margin, near its top and near its bottom.
    const Color top = at(rect, {-pack->getPackWidth() * 0.48f, half - 8.0f});
    const Color bottom = at(rect, {-pack->getPackWidth() * 0.48f, -half + 8.0f});
    // The sample sits slightly inside the gradient, so the colour has already moved a little from
    // its end value; the tolerance covers that.
    EXPECT_TRUE(near(top, pack->getPackInfo().startingColor, 0.06f)) << text(top);
    EXPECT_TRUE(near(bottom, pack->getPackInfo().endingColor, 0.06f)) << text(bottom);
    const auto& current = pack->getParts().uiMiniBackground[2]->getParts();
    const auto& frame = *Engine::UI::RectTransform::of(current.uiImageActive->getObject());
    // Three units inside the frame's left edge, at mid-height, to land on the rim; either of two
    // golds passes.
    const Color gold = at(frame, {-frame.getSizeDelta().x * 0.5f + 3.0f, 0.0f});
    EXPECT_TRUE(near(gold, {0.99f, 0.78f, 0.2f, 1.0f}, 0.12f) || near(gold, {0.78f, 0.52f, 0.05f, 1.0f}, 0.12f)) << text(gold);
    // Index 4 is the fifth picture, for levels 91 to 100, still out of reach at 73.
    const auto& locked = *Engine::UI::RectTransform::of(pack->getParts().uiMiniBackground[4]->getParts().uiImageAdditional->getObject());
    const Color card = at(locked, {0.0f, -locked.getSizeDelta().y * 0.35f});
    EXPECT_TRUE(near(card, {0.2f, 0.22f, 0.32f, 1.0f}, 0.06f)) << text(card);
}

// Half-way through the change after a gift: the panels have gone, both pictures stand shrunk
// side by side with the dark colour layer between them.
TEST_F(BackgroundsRender, HalfWayThroughTheChangeTheTwoCardsStandApartOverThePicturesDimmed) {
    open(60, true);
    auto& gift = *scene->getScene().uiGiftScreen;
    // Steps one frame at a time, for at most 600 frames or ten seconds, and the assertion after it
    // tells a timeout from success.
    for (int i = 0; i < 600 && !gift.getIsShown(); ++i) run(frameTime);
    ASSERT_TRUE(gift.getIsShown());
    run(2.0f);
    auto pickUp = gift.getObject()->findChild("ButtonPickUp");
    ASSERT_TRUE(pickUp);
    Engine::UI::Driver(*host).clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(pickUp)));
    // The pick-up's wait, the hide, the wait before the change, its shrinking and half its slide.
    auto& layer = *scene->getScene().uiBackgroundController->getLayerMain();
    // Stopping at the first frame that reports the move gives the next wait a fixed starting
    // point, whatever the earlier waits took.
    for (int i = 0; i < 300 && !layer.getCurrentBackground()->getIsMoveAnimating(); ++i) run(frameTime);
    ASSERT_TRUE(layer.getCurrentBackground()->getIsMoveAnimating());
    // 32 frames, plus the one that draw steps.
    run(0.5333f);
    draw("backgrounds-change-half-way.png");
    // Between the cards and above them, the pictures dimmed: never the layer's bare colour.
    const Color bare = Game::UI::Background::Controller::baseColor;
    const Color middle = platform->getPixel(width / 2, height / 2);
    const Color top = platform->getPixel(width / 2, 4);
    EXPECT_FALSE(near(middle, bare, 0.03f)) << text(middle);
    EXPECT_FALSE(near(top, bare, 0.03f)) << text(top);
    // A fifth and four fifths of the width are columns 216 and 864, each 324 pixels from the
    // middle column 540, so one sample falls on either side.
    const Color left = platform->getPixel(width / 5, height / 2);
    const Color right = platform->getPixel(width * 4 / 5, height / 2);
    EXPECT_FALSE(near(left, middle, 0.05f)) << text(left);
    EXPECT_FALSE(near(right, middle, 0.05f)) << text(right);
    for (const auto* pack : scene->getScene().uiContainer->getPacks()) EXPECT_LT(pack->getAlpha(), 0.05f);
    run(2.0f);
    // The menu is the active scene by now, so the world is asked and the old scene's controller is
    // left alone.
    EXPECT_EQ(host->world().getActiveSceneName(), "MainMenu");
}

} // namespace
