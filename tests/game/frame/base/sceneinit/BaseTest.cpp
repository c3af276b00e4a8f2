/*
 * Covers how a scene boots: an initialiser finds or creates the managers, runs its own
 * asynchronous part, pushes the audio flags, shows the objects that waited and lets the controller
 * start. A test initialiser with a gate opened by hand freezes this path halfway, so the states
 * before and after finishing can be compared. Managers are shared between scenes: the first
 * initialiser makes them and later ones must pick up the same instances. A failing initialiser
 * stops the path, leaving objects hidden and the controller's own start unrun.
 */
#include "frame/base/sceneinit/Base.h"

#include "data/internaldata/Manager.h"
#include "data/log/Manager.h"
#include "data/time/Manager.h"
#include "frame/base/scene/Manager.h"
#include "frame/base/scenecontrollers/Base.h"
#include "frame/scenes/sceneinit/PreStart.h"
#include "frame/base/sceneinit/WaitObject.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/audio/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"
#include "support/GameScenes.h"
#include "tests/support/LogCapture.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;

namespace {

// An initialiser whose initialisation waits until the test opens its gate.
class GatedInit : public Game::SceneInit::Base {
public:
    using Base::Base;
    // Static so that a test can set it before the scene builder creates the component. It must
    // point to a live source when the scene loads; tests clear it again before their local source
    // goes out of scope.
    static inline Engine::AsyncSource<void>* gate = nullptr;

protected:
    Engine::Async<void> startInit() override {
        // Opening the gate resumes the coroutine inside setValue, which the tests rely on when
        // they check results without a frame in between.
        co_await gate->task();
        finishInitialization();
    }
};

// Counts its starts and how many manager fields were filled when it started.
class CountingController : public Game::SceneControllers::Base {
public:
    int starts = 0;
    // Stays -1 until a start, so a controller that did not start cannot pass for one that started
    // with no managers.
    int filledAtStart = -1;

protected:
    Engine::Async<void> startController() override {
        ++starts;
        filledAtStart = managers_.getFilledCount();
        co_return;
    }
};

// An initialiser whose content is broken: its initialisation fails before it finishes.
class BrokenInit : public Game::SceneInit::Base {
public:
    using Base::Base;

protected:
    Engine::Async<void> startInit() override {
        // The co_await makes this function a coroutine, so the exception goes to the promise of
        // the returned task rather than straight to the caller.
        co_await Engine::Async<void>::completed();
        throw std::runtime_error("broken content");
    }
};

using SceneInitBase = TestSupport::GameScenes;

} // namespace

TEST_F(SceneInitBase, FirstInitialiserCreatesAllEighteenAndNamesTheTemplateOnes) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("PreStart"));
    auto init = findOne<Game::SceneInit::Base>();
    ASSERT_TRUE(init);
    EXPECT_TRUE(init->getIsFirstInit());
    EXPECT_EQ(init->getManagers().getFilledCount(), Game::ManagerReferences::count);
    // The initialiser's set and a fresh search must agree, so that no field points at an instance
    // other than the one the search finds.
    EXPECT_EQ(init->getManagers(), Game::ManagerReferences::findAll());

    const auto& m = init->getManagers();
    // Ten managers are also checked by object name and for surviving a scene change; the name in
    // the pair is the expected name of the object.
    const std::vector<std::pair<const char*, Engine::Component*>> named = {
        {"Log", m.logManager},
        {"Audio", m.audioManager},
        {"Time", m.timeManager},
        {"Connection", m.connectionManager},
        {"Advertisement", m.advertisementManager},
        {"Notification", m.notificationManager},
        {"Scene", m.sceneManager},
        {"FirebaseAnalytics", m.firebaseAnalyticsManager},
        {"AmplitudeAnalytics", m.amplitudeAnalyticsManager},
        {"Tournaments", m.tournamentsManager},
    };
    for (const auto& [name, manager] : named) {
        ASSERT_TRUE(manager) << name;
        EXPECT_EQ(manager->object()->getName(), name);
        EXPECT_TRUE(manager->object()->isKeptAcrossScenes()) << name;
    }
    // Creation-time dependencies: each found the manager it takes already made.
    EXPECT_EQ(m.tournamentsManager->getConnectionManager(), m.connectionManager);
    EXPECT_EQ(m.audioManager->getMixer(), mixer);
}

TEST_F(SceneInitBase, LaterScenesCreateNoManagerAndHoldTheSameInstances) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("PreStart"));
    // Copied by value, because the initialiser it comes from belongs to a scene that is replaced
    // further down.
    const Game::ManagerReferences first = findOne<Game::SceneInit::Base>()->getManagers();
    // The kept objects apart from the engine's input system, which the first screen with a
    // canvas makes.
    auto keptManagers = [&] {
        std::size_t count = 0;
        for (const auto& root : host.world().getKeptRoots()) count += root->getName() != "EventSystem";
        return count;
    };
    const std::size_t keptRoots = keptManagers();

    // The loading screen sends a new player on to the game.
    ASSERT_TRUE(runUntilActive("Game", 900));
    EXPECT_EQ(activated, (std::vector<std::string>{"PreStart", "Start", "Game"}));
    auto init = findOne<Game::SceneInit::Base>();
    ASSERT_TRUE(init);
    EXPECT_FALSE(init->getIsFirstInit());
    EXPECT_EQ(init->getManagers(), first);
    EXPECT_EQ(keptManagers(), keptRoots);
    // Audio and analytics follow the model and the catalogue once, however many scenes booted.
    EXPECT_EQ(first.internalDataManager->getMusicFlagSignal().getSubscriberCount(), 1u);
    EXPECT_EQ(first.internalDataManager->getSoundsFlagSignal().getSubscriberCount(), 1u);
    EXPECT_EQ(first.backgroundsManager->getBackgroundOpenedSignal().getSubscriberCount(), 1u);
    host.step(1.0f / 60.0f);
    auto controller = findOne<Game::SceneControllers::Base>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->getManagers(), first);
}

TEST_F(SceneInitBase, ADirectStartInAnotherSceneIsTheFirstInit) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("Victory"));
    auto init = findOne<Game::SceneInit::Base>();
    ASSERT_TRUE(init);
    // Being first depends on boot order and not on the scene: when Victory is loaded directly, its
    // initialiser does the job PreStart does in a normal run.
    EXPECT_TRUE(init->getIsFirstInit());
    EXPECT_EQ(init->getManagers().getFilledCount(), Game::ManagerReferences::count);
}

TEST_F(SceneInitBase, WaitObjectsHideDuringInitialisationAndShowAgainOnlyIfTheyWereActive) {
    struct Case {
        bool isActiveInScene;
        bool isActiveDuringInit;
        bool isActiveAfterInit;
    };
    // The first object was on, is hidden while waiting and comes back. The second was off and must
    // stay off, so finishing may not simply switch everything on.
    const Case cases[] = {{true, false, true}, {false, false, false}};
    Engine::AsyncSource<void> gate;
    GatedInit::gate = &gate;
    std::vector<std::shared_ptr<Engine::Object>> objects;
    host.world().registerScene("Waiting", [&] {
        for (const Case& c : cases) {
            auto object = Engine::Object::create(c.isActiveInScene ? "Shown" : "Hidden");
            // Set before the wait component is added, because adding that component records the
            // state and hides the object.
            object->setActive(c.isActiveInScene);
            object->addComponent<Game::SceneInit::WaitObject>();
            objects.push_back(object);
        }
        auto root = Engine::Object::create("Scene");
        // No controller: the initialiser alone still shows its wait objects.
        root->addComponent<GatedInit>(Game::SceneInit::Base::Settings{nullptr, templates()});
    });
    ASSERT_TRUE(host.world().loadScene("Waiting"));
    host.step(1.0f / 60.0f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(objects[i]->isActiveSelf(), cases[i].isActiveDuringInit) << i;
        EXPECT_EQ(objects[i]->getComponent<Game::SceneInit::WaitObject>()->getSaveActive(), cases[i].isActiveInScene) << i;
    }
    gate.setValue();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(objects[i]->isActiveSelf(), cases[i].isActiveAfterInit) << i;
    GatedInit::gate = nullptr;
}

TEST_F(SceneInitBase, AnInitialiserWithoutAControllerStillPushesTheAudioFlagsMusicFirst) {
    // Made before the scene loads, so the initialiser picks up this model with music off instead
    // of creating one, as the pointer comparison below confirms.
    Game::Managers::InternalData::Manager model;
    model.setIsMusicEnabled(false);
    Engine::AsyncSource<void> gate;
    GatedInit::gate = &gate;
    host.world().registerScene("Alone", [&] {
        Engine::Object::create("Scene")->addComponent<GatedInit>(Game::SceneInit::Base::Settings{nullptr, templates()});
    });
    ASSERT_TRUE(host.world().loadScene("Alone"));
    auto init = findOne<Game::SceneInit::Base>();
    ASSERT_TRUE(init);
    EXPECT_EQ(init->getManagers().internalDataManager, &model);
    // The mixer may have been changed during the boot already, so only entries from this index on
    // are compared.
    const std::size_t before = mixer->changes.size();
    gate.setValue();
    EXPECT_TRUE(init->getIsInitializationFinished());
    ASSERT_EQ(mixer->changes.size(), before + 2);
    // Music was switched off and gives -80; the sounds flag was left alone and gives 0. The order,
    // music before sounds, is part of the check.
    EXPECT_EQ(mixer->changes[before], (std::pair<std::string, float>{"MusicVolume", -80.0f}));
    EXPECT_EQ(mixer->changes[before + 1], (std::pair<std::string, float>{"SoundsVolume", 0.0f}));
    GatedInit::gate = nullptr;
}

TEST_F(SceneInitBase, TheControllerStartsOnceAfterAllEighteenFieldsInEitherOrder) {
    // The controller needs two events, its engine start and the end of initialisation, which can
    // come in either order. Whichever is first must leave the start count at 0, and the second
    // must bring it to 1.
    for (bool isEngineStartFirst : {true, false}) {
        SCOPED_TRACE(isEngineStartFirst ? "engine start first" : "initialisation first");
        Engine::AsyncSource<void> gate;
        GatedInit::gate = &gate;
        std::shared_ptr<CountingController> controller;
        // Both rounds register in the same world, so they use different scene names.
        const std::string name = isEngineStartFirst ? "EngineFirst" : "InitFirst";
        host.world().registerScene(name, [&] {
            auto root = Engine::Object::create("Scene");
            controller = root->addComponent<CountingController>();
            root->addComponent<GatedInit>(Game::SceneInit::Base::Settings{controller, templates()});
        });
        ASSERT_TRUE(host.world().loadScene(name));
        if (isEngineStartFirst) {
            host.step(1.0f / 60.0f);
            EXPECT_TRUE(controller->getIsStarted());
            EXPECT_EQ(controller->starts, 0);
            gate.setValue();
        } else {
            // No frame has run since the load, so here the controller is initialised before its
            // engine start.
            gate.setValue();
            EXPECT_TRUE(controller->getIsInitialized());
            EXPECT_EQ(controller->starts, 0);
        }
        // Several more frames follow, so a second start would show up as well as a missing one.
        host.runFor(0.1f, 1.0f / 60.0f);
        EXPECT_EQ(controller->starts, 1);
        EXPECT_EQ(controller->filledAtStart, Game::ManagerReferences::count);
        GatedInit::gate = nullptr;
    }
}

TEST_F(SceneInitBase, AnInitialisationThatFinishesInsideItsCreationFindsTheWaitObjectsRecorded) {
    std::shared_ptr<Engine::Object> shown;
    host.world().registerScene("AtOnce", [&] {
        // As the scene list builds: wait objects, then the initialiser, whose creation finishes.
        shown = Engine::Object::create("Shown");
        shown->addComponent<Game::SceneInit::WaitObject>();
        // The checks sit inside the builder because the hidden state is over by the time it
        // returns: PreStart finishes within addComponent and shows the object again.
        EXPECT_FALSE(shown->isActiveSelf());
        Engine::Object::create("Scene")->addComponent<Game::SceneInit::PreStart>(
            Game::SceneInit::Base::Settings{nullptr, templates()});
        EXPECT_TRUE(shown->isActiveSelf());
    });
    ASSERT_TRUE(host.world().loadScene("AtOnce"));
    EXPECT_TRUE(findOne<Game::SceneInit::Base>()->getIsInitializationFinished());
    EXPECT_TRUE(shown->isActiveSelf());
}

TEST_F(SceneInitBase, AFailedInitialisationIsLoggedAndTheSceneStaysWhereItGot) {
    // Created before the load, so that messages logged during the boot are caught.
    TestSupport::LogCapture captured;
    std::shared_ptr<Engine::Object> waiting;
    std::shared_ptr<CountingController> controller;
    host.world().registerScene("Broken", [&] {
        waiting = Engine::Object::create("Waiting");
        waiting->addComponent<Game::SceneInit::WaitObject>();
        auto root = Engine::Object::create("Scene");
        controller = root->addComponent<CountingController>();
        root->addComponent<BrokenInit>(Game::SceneInit::Base::Settings{controller, templates()});
    });
    ASSERT_TRUE(host.world().loadScene("Broken"));
    host.runFor(0.1f, 1.0f / 60.0f);
    EXPECT_TRUE(std::any_of(captured.entries().begin(), captured.entries().end(),
                            [](const auto& entry) { return entry.message.find("broken content") != std::string::npos; }));
    // The failure came before finishInitialization, so nothing shows the object again. The
    // controller still gets its engine start, but that alone does not run startController.
    EXPECT_FALSE(waiting->isActiveSelf());
    EXPECT_TRUE(controller->getIsStarted());
    EXPECT_EQ(controller->starts, 0);
}
