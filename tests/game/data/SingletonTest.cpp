/*
 * Checks when the two singleton bases fill and empty their instance slot: the plain one with C++
 * construction and destruction, the engine one with its component's creation and destruction.
 */
#include "data/MonoSingleton.h"
#include "data/Singleton.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;

namespace {

class Plain : public Game::Singleton<Plain> {};
class Mono : public Game::MonoSingleton<Mono> {};

} // namespace

TEST(Singleton, EachConstructionReplacesTheSlot) {
    EXPECT_FALSE(Plain::getIsCreated());
    auto first = std::make_unique<Plain>();
    EXPECT_EQ(Plain::getInstance(), first.get());
    auto second = std::make_unique<Plain>();
    EXPECT_EQ(Plain::getInstance(), second.get());
    // The slot does not fall back to the first object, which is still alive here.
    second.reset();
    EXPECT_FALSE(Plain::getIsCreated());
}

TEST(MonoSingleton, SlotFollowsTheEngineCreationAndDestruction) {
    Engine::Host host;
    EXPECT_FALSE(Mono::getIsCreated());
    auto object = Engine::instantiate([](const auto& o) { o->template addComponent<Mono>(); }, "Mono");
    EXPECT_TRUE(Mono::getIsCreated());
    EXPECT_EQ(Mono::getInstance(), object->getComponent<Mono>().get());
    Engine::Object::destroy(object);
    // The slot is checked after a frame has run, not straight after the destroy call.
    host.step(0.1f);
    EXPECT_FALSE(Mono::getIsCreated());
    EXPECT_EQ(Mono::getInstance(), nullptr);
}
