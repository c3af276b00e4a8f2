/*
 * Checks that a click on an object is logged as an info message holding the object's name, and
 * that the object carrying the manager is marked to be kept when scenes change.
 */
#include "data/touchlog/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Touchlog = Korvalin::Lumetria::Game::Managers::Touchlog;

TEST(Touchlog, ClickLogsTheObjectNameAndTheManagerSurvivesSceneChanges) {
    Engine::Host host;
    auto object = Engine::instantiate([](const auto& o) { o->template addComponent<Touchlog::Manager>(); }, "Touchlog");
    EXPECT_TRUE(object->isKeptAcrossScenes());
    TestSupport::LogCapture capture;
    auto button = Engine::Object::create("ButtonPlay");
    Touchlog::Manager::getInstance()->click(button.get());
    EXPECT_TRUE(capture.contains("ButtonPlay", Engine::Log::Type::info));
}
