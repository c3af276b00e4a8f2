/*
 * Puts a background controller on a test canvas and checks which picture it shows, the ratio that
 * picture is fitted to and how a change to another picture runs. The picture is read back through
 * the main layer, while the course of a change is followed through the vignette's events. The
 * scene is declared first in each test, so it is destroyed last, after the catalogue and the
 * controller's handle.
 */
#include "ui/background/Controller.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Background = Game::UI::Background;

std::shared_ptr<const Engine::Sprite> sprite(int width, int height) {
    return std::make_shared<const Engine::Sprite>("Test/Picture", "", "", width, height);
}

Engine::UI::AspectRatioFitter& fitterOf(Background::Background& picture) {
    return *picture.getObject()->findByPath("Clip/Image")->getComponent<Engine::UI::AspectRatioFitter>();
}

TEST(BackgroundController, InitWithoutCurrentPictureLeavesTheImageEmpty) {
    TestSupport::UiScene scene;
    // loadAsync is not called on this catalogue, so init has no current picture to take and the
    // sprite must stay null.
    Game::Managers::Backgrounds::Manager catalogue;
    auto controller = Background::Controller::create(scene.canvasObject());
    scene.step();
    auto& current = *controller->getLayerMain()->getCurrentBackground();
    float ratioBefore = fitterOf(current).getAspectRatio();
    controller->init();
    EXPECT_EQ(current.getSprite(), nullptr);
    EXPECT_FLOAT_EQ(fitterOf(current).getAspectRatio(), ratioBefore);
}

// A scene that shows the background behind its board takes the current picture's blurred
// copy; every other scene the picture itself.
TEST(BackgroundController, ASoftControllerShowsTheCurrentBackgroundsBlurredCopy) {
    TestSupport::UiScene scene;
    Game::Managers::InternalData::Manager model;
    model.setMaxLevelNumber(12);
    Game::Managers::Backgrounds::Manager catalogue;
    auto loading = catalogue.loadAsync();
    // Each round waits for the pending loads and then steps the scene, so that the load can move
    // on. The limit of 1000 rounds turns a load that never finishes into a failed assertion below.
    for (int frame = 0; frame < 1000 && !loading.isDone(); ++frame) {
        Engine::ResourceDatabase::waitForPendingLoads();
        scene.step();
    }
    ASSERT_TRUE(loading.isDone());
    const std::string pack = catalogue.getCurrentPackName();
    const int number = catalogue.getCurrentBackgroundNumber();
    ASSERT_GT(number, 1);
    auto sharp = Background::Controller::create(scene.canvasObject());
    auto soft = Background::Controller::create(scene.canvasObject());
    // The flag has to be set before init, because init is where the controller takes its sprite.
    soft->setIsSoftPicture(true);
    sharp->init();
    soft->init();
    const auto& shown = soft->getLayerMain()->getCurrentBackground()->getSprite();
    ASSERT_NE(shown, nullptr);
    // The blurred copy is a resource of its own and is recognised by its path; the sharp picture
    // must be the very sprite the catalogue holds.
    EXPECT_EQ(shown->getPath(), Game::Managers::Backgrounds::Manager::getSoftBackgroundSpritePath(pack, number));
    EXPECT_EQ(sharp->getLayerMain()->getCurrentBackground()->getSprite(), catalogue.getCurrentBackgroundSprite());
}

TEST(BackgroundController, PictureRatioIsWidthOverHeight) {
    TestSupport::UiScene scene;
    auto controller = Background::Controller::create(scene.canvasObject());
    scene.step();
    auto& current = *controller->getLayerMain()->getCurrentBackground();
    current.setSprite(sprite(1080, 1920));
    // 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(fitterOf(current).getAspectRatio(), 0.5625f);
    // An empty picture keeps the ratio.
    current.setSprite(nullptr);
    EXPECT_EQ(current.getSprite(), nullptr);
    EXPECT_FLOAT_EQ(fitterOf(current).getAspectRatio(), 0.5625f);
}

TEST(BackgroundController, ChangeEndsOnceAfterTheVignetteCameBack) {
    TestSupport::UiScene scene;
    Game::Managers::Backgrounds::Manager catalogue;
    auto controller = Background::Controller::create(scene.canvasObject());
    scene.step();
    controller->init();
    auto& layer = *controller->getLayerMain();
    auto& vignette = *controller->getLayerVignette()->getVignette();
    std::vector<std::pair<const char*, float>> log;
    float now = 0.0f;
    vignette.setHideAnimStartedEvent([&](auto&, const std::string&, float time) {
        // The clock is advanced after each step, so an event is stamped with the time at which its
        // frame began; one raised in the first frame gets 0.
        log.emplace_back("vignette hide", now);
        EXPECT_FLOAT_EQ(time, 0.25f);
    });
    vignette.setShowAnimStartedEvent([&](auto&, const std::string&, float time) {
        log.emplace_back("vignette show", now);
        EXPECT_FLOAT_EQ(time, 0.25f);
    });
    auto next = sprite(1080, 1920);
    controller->changeBackground(next, [&] { log.emplace_back("ended", now); });
    const float frame = 1.0f / 60.0f;
    // 180 frames make 3 seconds, well past the expected end at about 2.07, so a second call of the
    // end callback would show up as a fourth entry.
    for (int i = 0; i < 180; ++i) {
        scene.host().step(frame);
        now += frame;
    }
    ASSERT_EQ(log.size(), 3u);
    EXPECT_STREQ(log[0].first, "vignette hide");
    EXPECT_NEAR(log[0].second, 0.0f, 0.001f);
    EXPECT_STREQ(log[1].first, "vignette show");
    // 1.5667 s is frame 94 and 2.0667 s is frame 124, so the end comes half a second after the
    // vignette starts to return, twice its 0.25 s clip. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(log[1].second, 1.5667f, 0.05f);
    EXPECT_STREQ(log[2].first, "ended");
    EXPECT_NEAR(log[2].second, 2.0667f, 0.05f);
    // The next picture is the one in the middle, full size; the roles stay as they were.
    EXPECT_EQ(layer.getNextBackground()->getSprite(), next);
    EXPECT_NEAR(layer.getNextBackground()->getX(), 0.0f, 0.5f);
    EXPECT_NEAR(layer.getCurrentBackground()->getX(), -1080.0f, 0.5f);
    EXPECT_NEAR(layer.getNextBackground()->getScaleX(), 1.0f, 0.001f);
    EXPECT_NEAR(layer.getCurrentBackground()->getScaleY(), 1.0f, 0.001f);
}

} // namespace
