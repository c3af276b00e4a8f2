#pragma once

#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "meta/dailyword/Manager.h"
#include "server/utils/DailyWordUtils.h"
#include "support/FrontsFixture.h"
#include "support/HostLoads.h"
#include "support/ScopedClock.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

// The menu's windows on a canvas of their own over the real data fronts: the player model
// logged in and online against the server double, the shipped interface texts in English, a
// daily-word list of five words, the frame timer, the window stack and the gift screen. The
// UTC clock stands still at noon of 14 March 2026. Windows are built by the game's builders
// before the first step, then finishBuilding puts the gift screen over them.
class MenuWindowsFixture : public FrontsFixture {
protected:
    using Model = Korvalin::Lumetria::Game::Managers::InternalData::Manager;

    void SetUp() override {
        FrontsFixture::SetUp();
        namespace Game = Korvalin::Lumetria::Game;
        TestSupport::finishOnHost(host.host(), localization.loadAsync());
        Game::Utils::DailyWordUtils::WordList list;
        for (const char* word : {"apple", "book", "moon", "kiwi", "tree"}) list.add(Korvalin::Common::LetterString(word), word + std::string(" meaning"));
        words.setDescriptions(std::move(list));
        Engine::Object::create("Time")->addComponent<Game::Managers::Time::Manager>();
        canvas = Engine::UI::Canvas::create("Canvas");
        Game::UI::ToolkitBuilder::windowStack(canvas);
        giftScreen = Game::UI::Gift::GiftScreen::create(canvas).get();
        game.clearRequests();
    }
    // Once the windows are built: the gift screen goes over them and is set up.
    void finishBuilding() {
        giftScreen->getObject()->setSiblingIndex(canvas->getChildren().size() - 1);
        giftScreen->init();
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            TestSupport::waitForBackgroundWork();
            host.step();
        }
    }
    Engine::UI::Driver driver() { return Engine::UI::Driver(host.host()); }
    void tap(const Engine::Object& object) { driver().clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object))); }
    // Picks the gifts up once the gift screen shows them.
    bool pickUpGifts() {
        if (!until([&] { return giftScreen && giftScreen->getIsShown(); }, 600)) return false;
        step(1.0f);
        auto pickUp = canvas->findByPath("GiftScreen/ButtonPickUp");
        if (!pickUp) return false;
        tap(*pickUp);
        return until([&] { return !giftScreen->getIsShown(); }, 600);
    }
    // The values of every setData request so far, in order.
    std::vector<Parameters> sentValues() {
        std::vector<Parameters> all;
        for (const auto& request : game.requests("setData")) all.push_back(valuesOf(request));
        return all;
    }

    ScopedClock utc{utcTime(2026, 3, 14, 12, 0, 0)};
    Korvalin::Lumetria::Game::Managers::Localization::Manager localization;
    Korvalin::Lumetria::Game::Managers::UpdateData::Manager updateData;
    Korvalin::Lumetria::Game::Managers::DailyWord::Manager words;
    std::shared_ptr<Engine::Object> canvas;
    Korvalin::Lumetria::Game::UI::Gift::GiftScreen* giftScreen = nullptr;
};

} // namespace TestSupport
