#include "menu/ui/backgrounds/MiniBackground.h"

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/ui/backgrounds/Pack.h"
#include "support/LogCapture.h"
#include "support/PacksScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Backgrounds::MiniBackground;

using MiniPictures = TestSupport::PacksScreen;

std::string pathOf(const Engine::UI::Image& image) { return image.getSprite() ? image.getSprite()->getPath() : "(none)"; }

// On the last pack only it and the one before are preloaded: the first pack's pictures show
// the placeholder until they are loaded, which starts the frame after they were asked for.
TEST_F(MiniPictures, APictureNotPreloadedShowsThePlaceholderAndArrivesAFrameLater) {
    load(1700);
    auto& list = build();
    const MiniBackground& mini = *list.getPacks().front()->getParts().uiMiniBackground[0];
    const auto& parts = mini.getParts();
    EXPECT_TRUE(mini.getIsNeedLoad());
    EXPECT_EQ(parts.uiImageAdditional->getSprite(), parts.spriteLoadingBackground);
    EXPECT_EQ(parts.uiImageAdditional->getColor().a, 1.0f);
    EXPECT_EQ(parts.uiImageBackground->getColor().a, 0.0f);
    scene.step();
    EXPECT_FALSE(mini.getIsNeedLoad());
    settle();
    EXPECT_FALSE(mini.getIsLoading());
    EXPECT_EQ(pathOf(*parts.uiImageBackground), "Sprites/Backgrounds/Packs/Dawn/Mini/1");
    EXPECT_EQ(parts.uiImageBackground->getColor().a, 1.0f);
    EXPECT_EQ(parts.uiImageAdditional->getColor().a, 0.0f);
    EXPECT_EQ(parts.uiImageActive->getColor().a, 0.0f);
}

// A preloaded picture is there at once, the current one in its frame.
TEST_F(MiniPictures, APreloadedPictureShowsAtOnceAndTheCurrentOneIsFramed) {
    load(37);
    auto& list = build();
    const auto& current = list.getPacks()[1]->getParts().uiMiniBackground[2]->getParts();
    EXPECT_EQ(pathOf(*current.uiImageBackground), "Sprites/Backgrounds/Packs/Meadow/Mini/3");
    EXPECT_EQ(current.uiImageActive->getSprite(), current.spriteActiveBackground);
    EXPECT_EQ(current.uiImageActive->getColor().a, 1.0f);
    EXPECT_FALSE(list.getPacks()[1]->getParts().uiMiniBackground[2]->getIsNeedLoad());
}

// A picture that is no picture leaves its image transparent, and the placeholder goes.
TEST_F(MiniPictures, APictureThatDoesNotLoadLeavesTheImageTransparent) {
    mirror().replace("Sprites/Backgrounds/Packs/Dawn/Mini/2.png", "not a picture");
    TestSupport::LogCapture log;
    load(1700);
    auto& list = build();
    settle();
    const auto& parts = list.getPacks().front()->getParts().uiMiniBackground[1]->getParts();
    EXPECT_EQ(parts.uiImageBackground->getSprite(), nullptr);
    EXPECT_EQ(parts.uiImageBackground->getColor().a, 0.0f);
    EXPECT_EQ(parts.uiImageAdditional->getColor().a, 0.0f);
}

// The scene may go while pictures are on their way: they arrive and touch nothing.
TEST_F(MiniPictures, PicturesArrivingAfterTheListIsGoneTouchNothing) {
    load(1700);
    auto& list = build();
    scene.step();
    const MiniBackground& mini = *list.getPacks().front()->getParts().uiMiniBackground[0];
    ASSERT_TRUE(mini.getIsLoading());
    Engine::Object::destroy(list.getObject());
    scene.step();
    settle();
    EXPECT_TRUE(scene.host().world().findObjectsOfType<MiniBackground>().empty());
}

TEST(MiniBackgroundImage, AnImageIsOpaqueWithASpriteAndTransparentWithoutKeepingItsColour) {
    auto object = Engine::Object::create("Image");
    auto image = object->addComponent<Engine::UI::Image>();
    image->setColor({0.2f, 0.4f, 0.6f, 0.5f});
    MiniBackground::setImage(image.get(), std::make_shared<const Engine::Sprite>("Test/Picture", "", "", 4, 8));
    EXPECT_EQ(image->getColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    MiniBackground::setImage(image.get(), nullptr);
    EXPECT_EQ(image->getColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(image->getSprite(), nullptr);
}

} // namespace
