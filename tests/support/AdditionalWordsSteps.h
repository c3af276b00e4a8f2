#pragma once

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "support/AsyncWait.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <functional>

namespace TestSupport {

// What a player does once a hidden word is accepted: when the hidden-words window comes up by
// itself, wait for its chest's gift screen, tap its pick-up button and wait until the window
// has gone from the screen. False when no window came up within waitSeconds. Each frame first
// lets the file worker finish: a chest's gift waits for its letter's save, which must take the
// same frames on a slow disk or a busy machine.
inline bool pickUpAdditionalWordsGift(Engine::Host& host, Engine::UI::Driver& driver, float waitSeconds = 4.0f,
                                      float frameTime = 1.0f / 60.0f) {
    namespace Game = Korvalin::Lumetria::Game;
    using Game::Enums::UI::Anim::VisibilityState;
    auto windows = host.world().findObjectsOfType<Game::UI::Game::AdditionalWordsWindow>();
    auto gifts = host.world().findObjectsOfType<Game::UI::Gift::GiftScreen>();
    if (windows.size() != 1 || gifts.size() != 1) {
        ADD_FAILURE() << "the scene has no single hidden-words window and gift screen";
        return false;
    }
    auto window = windows.front();
    auto gift = gifts.front();
    const auto frames = static_cast<std::uint64_t>(waitSeconds / frameTime);
    auto runUntil = [&](const std::function<bool()>& predicate) { return runUntilSettled(host, predicate, frameTime, frames); };
    if (!runUntil([&] { return window->getAnimVisibilityState() != VisibilityState::hidden; })) return false;
    EXPECT_TRUE(runUntil([&] { return gift->getIsShown(); })) << "no gift screen came";
    // The pick-up button pops in first.
    runSettledFor(host, 1.0f, frameTime);
    auto button = gift->getObject()->findChild("ButtonPickUp");
    if (!button) {
        ADD_FAILURE() << "the gift screen has no pick-up button";
        return false;
    }
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button)));
    // Gone means off: a fading window still takes the taps.
    EXPECT_TRUE(runUntil([&] { return !window->getObject()->isActiveSelf(); })) << "the window stayed after its gift";
    return true;
}

} // namespace TestSupport
