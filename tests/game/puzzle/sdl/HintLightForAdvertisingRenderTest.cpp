#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "services/advertisement/Manager.h"
#include "data/types/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "support/GameRenderScene.h"
#include "support/ScriptedMediationService.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 9 drawn headless, its light hint last used three hours ago, with the scripted
// advertising service under the manager: the rewarded light button before and after its
// advertisement is ready.
class HintLightForAdvertisingRenderTest : public TestSupport::GameRenderScene {
public:
    HintLightForAdvertisingRenderTest() : GameRenderScene(Start{"en", "en-US", 8, 9, true, 1.0f}) {}

protected:
    void prepareModel(Model& m) override {
        m.setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
        m.setLightHintForAdvertisingLastUsedTime(
            *Game::Types::DateTime::fromTimePoint(Engine::Clock::get().utcNow() - std::chrono::hours(3)));
    }
};

} // namespace

TEST_F(HintLightForAdvertisingRenderTest, TheButtonLightsUpOnceItsAdvertisementIsReady) {
    auto button = findOne<Game::UI::Game::HintButtonLightForAdvertising>();
    ASSERT_TRUE(button);
    auto* ads = Game::Managers::Advertisement::Manager::getInstance();
    ASSERT_TRUE(ads);
    auto service = TestSupport::installScriptedAdvertising(*host, *ads);
    ASSERT_TRUE(button->getIsStateAdvertisingNotReady());
    ASSERT_TRUE(draw());
    Engine::UI::Driver driver(*host);
    auto areaObject = driver.find("Canvas/lightForAdvertisingHintButton/CostIconArea");
    ASSERT_TRUE(areaObject);
    const auto& area = *areaObject->getComponent<Engine::UI::Image>();
    const auto& face = *button;
    // Left of the mark in the price corner, and the face above the icon.
    const Vector2 areaPoint{-Engine::UI::RectTransform::of(area.object())->getSize().x * 0.35f, 0.0f};
    const Vector2 facePoint{0.0f, Engine::UI::RectTransform::of(face.object())->getSize().y * 0.4f};
    const Color areaGrey = at(area, areaPoint);
    const Color faceGrey = at(face, facePoint);

    for (int i = 0; i < 300 && !button->getIsStateAdvertisingReady(); ++i) run(frameTime);
    ASSERT_TRUE(button->getIsStateAdvertisingReady());
    ASSERT_TRUE(draw("game-rewarded-light-ready.png"));
    const Color areaReady = at(area, areaPoint);
    const Color faceReady = at(face, facePoint);
    EXPECT_TRUE(differs(areaReady, areaGrey)) << areaReady.r << " " << areaReady.g << " " << areaReady.b;
    // The corner is gold once ready: more red than blue.
    EXPECT_GT(areaReady.r, areaReady.b + 0.2f) << areaReady.r << " " << areaReady.g << " " << areaReady.b;
    EXPECT_TRUE(differs(faceReady, faceGrey) || differs(areaReady, areaGrey));
    EXPECT_TRUE(differs(areaReady, platform->getPixel(5, height / 2)));
}
