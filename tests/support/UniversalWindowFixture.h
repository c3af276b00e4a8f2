#pragma once

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "support/HostLoads.h"
#include "support/UiScene.h"
#include "support/UniversalWindowScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A scene with the window stack, the player model and the shipped interface texts in English,
// and one hidden window "W" to put blocks into before the first step.
class UniversalWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::finishOnHost(scene.host(), localization->loadAsync());
        stack = UniversalWindowScene::makeStack(scene.canvasObject());
        window = UniversalWindowScene::makeWindow(scene.canvasObject(), "W", &log);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.host().step(0.05f);
    }
    void show() {
        window.logic->showAnim();
        step(12);
    }
    void hide() {
        window.logic->hideAnim();
        step(12);
    }
    void changeLanguage(const std::string& languageID) {
        model.setLanguageID(languageID);
        TestSupport::finishOnHost(scene.host(), localization->loadAsync());
    }

    TestSupport::UiScene scene;
    Korvalin::Lumetria::Game::Managers::InternalData::Manager model;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Localization::Manager> localization =
        std::make_unique<Korvalin::Lumetria::Game::Managers::Localization::Manager>();
    UniversalWindowScene::Stack stack;
    UniversalWindowScene::Window window;
    std::vector<std::string> log;
};

} // namespace TestSupport
