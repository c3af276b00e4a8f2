/*
 * Checks a component that fades a text's colour over time and reports through begin, update and
 * end callbacks. The fixture starts from white text and logs the callbacks in one list, so the
 * tests compare both order and values. A change is requested first and then advanced by stepping
 * the scene.
 */
#include "ui/TextColorChanger.h"

#include "engine/ui/RectTransform.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::TextColorChanger;
using Engine::Color;

class TextColorChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = Engine::UI::RectTransform::createObject("Letter", scene.canvasObject());
        text = object->addComponent<Engine::UI::Text>();
        text->setColor(Color::white());
        changer = object->addComponent<TextColorChanger>();
        changer->setBeginEvent([this](TextColorChanger&, Color, Color, float t) { log.push_back("begin " + std::to_string(t)); });
        changer->setUpdateEvent([this](TextColorChanger&, Color, Color c, Color, float, float) {
            // Logs the green part alone: going from white to red it falls from 1 to 0, so it shows
            // the progress.
            log.push_back("update " + std::to_string(c.g));
        });
        changer->setEndEvent([this](TextColorChanger&, Color, Color, float) { log.push_back("end"); });
        // Runs a first frame before any change is requested, so its time isn't counted in a test's
        // animation.
        scene.host().step(0.125f);
    }

    TestSupport::UiScene scene;
    std::shared_ptr<Engine::UI::Text> text;
    std::shared_ptr<TextColorChanger> changer;
    std::vector<std::string> log;
};

TEST_F(TextColorChangerTest, ChangesLinearlyAndEndsInTheFourthFrame) {
    changer->setColorAnimation({1, 0, 0, 1}, 0.5f, false);
    // Steps of 0.125 add up to 0.5 exactly in binary, so the fourth frame lands on the end. Green
    // is 1 - 0.125 / 0.5 = 0.75 after the first; the last frame logs "end" in place of an update.
    for (int i = 0; i < 4; ++i) scene.host().step(0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0.500000", "update 0.750000", "update 0.500000", "update 0.250000", "end"}));
    EXPECT_EQ(text->getColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(changer->getIsAnimating());
}

TEST_F(TextColorChangerTest, OvershootingFramesKeepCountingThePastTime) {
    changer->setColorAnimation({1, 0, 0, 1}, 0.5f, true);
    scene.host().step(0.4f);
    scene.host().step(0.4f);
    // The past time is not cut back to the 0.5 asked for: two steps of 0.4 leave 0.8. The true
    // passed above keeps the callbacks silent.
    EXPECT_FLOAT_EQ(changer->getPastTime(), 0.8f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TextColorChangerTest, SetColorImmediatelyStopsAChangeWithoutUpdateOrEnd) {
    changer->setColorAnimation({1, 0, 0, 1}, 0.5f, false);
    scene.host().step(0.125f);
    log.clear();
    changer->setColorImmediately({0, 0, 1, 1}, false);
    scene.host().step(0.125f);
    // Long enough for the old change to have finished, so a leftover one would show up as an "end"
    // entry or as red text.
    scene.host().step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0.000000"}));
    EXPECT_EQ(text->getColor(), (Color{0, 0, 1, 1}));
}

TEST_F(TextColorChangerTest, ATimeOfZeroEndsAtTheNextStep) {
    changer->setColorAnimation({0, 1, 0, 1}, 0.0f, false);
    scene.host().step(0.125f);
    // No update is logged, as there is nothing between the two colours to show.
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0.000000", "end"}));
    EXPECT_EQ(text->getColor(), (Color{0, 1, 0, 1}));
}

} // namespace
