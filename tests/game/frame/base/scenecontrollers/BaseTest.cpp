/*
 * Checks what a scene controller does to the persistent managers when it changes scene. The
 * fixture opens a scene named Old whose controller exposes its load operations; tests then
 * register callbacks, switch to an identically built scene named New and look at what is left. A
 * plain load drops the registrations at once, while a held load keeps them until its end step.
 * Further tests cover a coroutine that outlives its scene and the exit hook on quitting.
 */
#include "frame/base/scenecontrollers/Base.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/updatedata/Manager.h"
#include "frame/scenes/sceneinit/PreStart.h"
#include "meta/tournaments/Manager.h"
#include "support/HostLoads.h"
#include "support/GameScenes.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;

namespace {

// A controller whose scene-change operations the test calls itself.
class TestController : public Game::SceneControllers::Base {
public:
    using Base::endLoadSceneAsync;
    using Base::loadSceneAsync;
    using Base::startLoadSceneAsync;

    // Read through the fixture's shared pointer even after the host has shut down.
    int exits = 0;

protected:
    Engine::Async<void> startController() override { co_return; }
    void applicationExit() override { ++exits; }
};

// Runs its action when the last copy of the callback holding it goes, that is when a
// manager drops the registration.
struct DropSentinel {
    std::function<void()> onDrop;
    ~DropSentinel() {
        // The action is empty until makeSentinel sets it, and calling an empty std::function
        // throws, which in a destructor would end the program.
        if (onDrop) onDrop();
    }
};

std::shared_ptr<DropSentinel> makeSentinel(std::function<void()> onDrop) {
    // A shared pointer lets the callback holding it be copied, as std::function requires, while
    // the action still runs once, when the last copy goes.
    auto sentinel = std::make_shared<DropSentinel>();
    sentinel->onDrop = std::move(onDrop);
    return sentinel;
}

class Listener : public Game::Managers::UpdateData::IUpdateData {
public:
    void onUpdateData(Game::Managers::UpdateData::UpdateDataType) override {}
};

class SceneControllersBase : public TestSupport::GameScenes {
protected:
    void SetUp() override {
        for (const char* name : {"Old", "New"}) {
            host.world().registerScene(name, [this] {
                auto root = Engine::Object::create("Scene");
                // The controller is created first because the initialiser takes it in its
                // settings.
                auto made = root->addComponent<TestController>();
                root->addComponent<Game::SceneInit::PreStart>(Game::SceneInit::Base::Settings{made, templates()});
            });
        }
        ASSERT_TRUE(host.world().loadScene("Old"));
        // The controller gets its engine start in this frame; the assertions below need it running
        // before a test registers anything.
        host.step(1.0f / 60.0f);
        controller = findOne<TestController>();
        ASSERT_TRUE(controller);
        ASSERT_TRUE(controller->getIsControllerStarted());
        tournaments = Game::Managers::Tournaments::Manager::getInstance();
        localization = Game::Managers::Localization::Manager::getInstance();
        updateData = Game::Managers::UpdateData::Manager::getInstance();
    }

    // One registration of the old scene with each persistent list that holds callbacks; each
    // records its name when dropped.
    void registerEverywhere() {
        auto sentinel = [this](std::string name) { return makeSentinel([this, name] { drops.push_back(name); }); };
        // This registration is a plain pointer without a sentinel, so only the count shows it
        // going. The listener is a fixture member and so outlives the test body.
        updateData->add(&listener);
        localization->addUpdateEvent([s = sentinel("language")](const std::string&, const std::string&) {});
        tournaments->addOnlineEvent([s = sentinel("online")](bool) {});
        // Ends and pauses are registered in turn for each language, while the expected drop order
        // has both ends before both pauses.
        for (const char* id : {"en", "ru"}) {
            tournaments->addTimeEndEvent(id, [s = sentinel(std::string("timeEnd ") + id)](const std::string&, int) {});
            tournaments->addTimePauseEvent(id, [s = sentinel(std::string("timePause ") + id)](const std::string&, int) {});
        }
    }
    // registerEverywhere adds seven to this sum: one data listener, one language callback, one
    // online callback, and two time callbacks for each of two languages.
    std::size_t registrationsCount() const {
        return updateData->size() + localization->getUpdateEventsCount() + tournaments->getOnlineEventsCount() +
               tournaments->getTimeEndEventsCount("en") + tournaments->getTimeEndEventsCount("ru") +
               tournaments->getTimePauseEventsCount("en") + tournaments->getTimePauseEventsCount("ru");
    }

    std::shared_ptr<TestController> controller;
    Game::Managers::Tournaments::Manager* tournaments = nullptr;
    Game::Managers::Localization::Manager* localization = nullptr;
    Game::Managers::UpdateData::Manager* updateData = nullptr;
    Listener listener;
    std::vector<std::string> drops;
};

} // namespace

TEST_F(SceneControllersBase, LoadDropsEveryRegistrationInOrderBeforeTheLoaderRuns) {
    registerEverywhere();
    // When the language listeners go, the data listeners and text components are gone already.
    std::size_t updateDataAtLanguageDrop = 99;
    // Starts at a value other than 0, so that the check for 0 also fails if the sentinel's action
    // did not run.
    std::size_t textComponentsAtLanguageDrop = 99;
    // This sentinel reads the other lists from within the drop, so it sees the state at that
    // moment rather than after the whole clean-up. It refers to locals of the test and so has to
    // be dropped before the test ends.
    localization->addUpdateEvent(
        [s = makeSentinel([&] {
             updateDataAtLanguageDrop = updateData->size();
             textComponentsAtLanguageDrop = localization->getTextComponentsCount();
         })](const std::string&, const std::string&) {});
    auto loading = controller->loadSceneAsync("New");
    EXPECT_FALSE(loading.isDone());
    // No frame has run yet: the registrations go inside the call itself, before the load can
    // finish.
    EXPECT_EQ(registrationsCount(), 0u);
    EXPECT_EQ(updateDataAtLanguageDrop, 0u);
    EXPECT_EQ(textComponentsAtLanguageDrop, 0u);
    EXPECT_EQ(drops, (std::vector<std::string>{"language", "online", "timeEnd en", "timeEnd ru", "timePause en",
                                               "timePause ru"}));
    ASSERT_TRUE(host.runUntil([&] { return loading.isDone(); }, 1.0f / 60.0f, 30));
    loading.result();
    EXPECT_EQ(host.world().getActiveSceneName(), "New");
}

TEST_F(SceneControllersBase, StartLoadDropsNothingUntilTheEndLoad) {
    registerEverywhere();
    const std::size_t registered = registrationsCount();
    std::vector<float> reports;
    auto starting = controller->startLoadSceneAsync("New", [&](float progress) { reports.push_back(progress); });
    // The first report comes at once, before any frame.
    EXPECT_EQ(reports, std::vector<float>{0.0f});
    ASSERT_TRUE(host.runUntil([&] { return starting.isDone(); }, 1.0f / 60.0f, 30));
    auto operation = starting.result();
    // Held: the same progress is not reported again, and the last report is exactly 1.
    host.runFor(0.2f, 1.0f / 60.0f);
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.3f / 0.9f, 0.6f / 0.9f, 1.0f}));
    // Progress 1 means loaded but held: the old scene is still the active one and keeps its
    // callbacks.
    EXPECT_EQ(host.world().getActiveSceneName(), "Old");
    EXPECT_EQ(registrationsCount(), registered);
    EXPECT_TRUE(drops.empty());

    auto ending = controller->endLoadSceneAsync(operation);
    // Checked before another frame runs, so the drop belongs to the call and not to the later
    // activation.
    EXPECT_EQ(registrationsCount(), 0u);
    ASSERT_TRUE(host.runUntil([&] { return ending.isDone(); }, 1.0f / 60.0f, 30));
    ending.result();
    EXPECT_EQ(host.world().getActiveSceneName(), "New");
}

TEST_F(SceneControllersBase, ALanguageListenerOfTheOldSceneHearsNothingAfterTheSwitch) {
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    // A first load with en gives the later switch a language to come from; the new listener then
    // hears the pair en, ru.
    model->setLanguageID("en");
    TestSupport::finishOnHost(host, localization->loadAsync());
    int oldSceneCalls = 0;
    localization->addUpdateEvent([&](const std::string&, const std::string&) { ++oldSceneCalls; });

    auto loading = controller->loadSceneAsync("New");
    ASSERT_TRUE(host.runUntil([&] { return loading.isDone(); }, 1.0f / 60.0f, 30));
    std::vector<std::string> newSceneHeard;
    // Registered after the switch, as the load would otherwise have dropped it along with the old
    // one.
    localization->addUpdateEvent(
        [&](const std::string& oldID, const std::string& newID) { newSceneHeard = {oldID, newID}; });

    model->setLanguageID("ru");
    TestSupport::finishOnHost(host, localization->loadAsync());
    EXPECT_EQ(oldSceneCalls, 0);
    EXPECT_EQ(newSceneHeard, (std::vector<std::string>{"en", "ru"}));
}

TEST_F(SceneControllersBase, AFlowOfTheOldControllerRunsOnAfterItsSceneIsReplaced) {
    bool isResumed = false;
    bool wasDestroyed = false;
    // This lambda is a temporary without captures, so the coroutine can outlive it and work from
    // its parameters alone. The controller is passed by value, which gives the coroutine frame a
    // share in it, while the two flags refer to locals that live until the test ends.
    auto flow = [](std::shared_ptr<TestController> self, bool& resumed, bool& destroyed) -> Engine::Async<void> {
        co_await self->loadSceneAsync("New");
        // The engine has destroyed the component by now, but self still holds the C++ object, so
        // the call is valid.
        destroyed = self->isDestroyed();
        resumed = true;
    }(controller, isResumed, wasDestroyed);
    // Gives up the fixture's own share, so that the flow does not lean on it to keep the
    // controller alive.
    controller.reset();
    ASSERT_TRUE(host.runUntil([&] { return flow.isDone(); }, 1.0f / 60.0f, 30));
    flow.result();
    EXPECT_TRUE(isResumed);
    EXPECT_TRUE(wasDestroyed);
}

TEST_F(SceneControllersBase, QuittingRunsTheExitHookOnce) {
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    ASSERT_FALSE(model->getIsLoginStarted());
    host.shutdown();
    EXPECT_EQ(controller->exits, 1);
}
