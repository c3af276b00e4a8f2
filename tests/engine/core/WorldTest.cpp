/*
 * Drives a host frame by frame and checks the life of objects and components: creation, start,
 * update, quit and destruction, together with searches and scene changes. Recorder components
 * append "name:event" entries to a log owned by the fixture, and the tests compare its order and
 * content. Much of what is checked happens only inside host.step, so where a test places its steps
 * is part of what it asserts.
 */
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Recorders reach the running test's log through this pointer, which the fixture sets before the
// test body and clears after it. While it is null, events are dropped.
std::vector<std::string>* journal = nullptr;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate(float) override { note("update"); }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back(name_ + ":" + what);
    }
    std::string name_;
};

class Thrower : public Engine::Component {
public:
    void onUpdate(float) override { throw std::runtime_error("update failed"); }
};

class Quiet : public Engine::Component {
public:
    // Overrides a handler other than the update, so hasUpdate must be false even though the class
    // does override something.
    void onStart() override {}
};

class QuietRecorder : public Recorder {
public:
    // Has no update override of its own; the one it inherits from Recorder must still count as an
    // update.
    QuietRecorder() : Recorder("inherited") {}
};

struct Marked {
    virtual ~Marked() = default;
    // A nonzero value, so a search result that points at the wrong part of a Badge is likely to
    // show in this field.
    int mark = 7;
};

// Final, with the component as its second base: a search must hand back the whole object.
class Badge final : public Marked, public Engine::Component {
public:
    explicit Badge(int number) : number_(number) {}
    int getNumber() const { return number_; }

private:
    int number_;
};

struct WorldFixture : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
};

} // namespace

using World = WorldFixture;

TEST_F(World, CreationIsImmediateAndStartPrecedesTheFirstUpdate) {
    Engine::Host host;
    auto object = Engine::Object::create("a");
    object->addComponent<Recorder>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:create"}));
    // The first step gives both start and update, the second only another update.
    host.step(0.1f);
    host.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:start", "a:update", "a:update"}));
}

TEST_F(World, InactiveObjectsNeitherStartNorUpdateUntilActivated) {
    Engine::Host host;
    auto parent = Engine::Object::create("parent");
    auto child = Engine::Object::create("child", parent);
    child->addComponent<Recorder>("child");
    // The child's own switch stays on; it is inactive through its parent alone, and its component
    // was already created before that.
    parent->setActive(false);
    host.step(0.1f);
    EXPECT_FALSE(child->isActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"child:create"}));
    parent->setActive(true);
    host.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"child:create", "child:start", "child:update"}));
}

TEST_F(World, AComponentLongInactiveStartsInTheFrameAfterAnythingActivatesIt) {
    Engine::Host host;
    auto hidden = Engine::Object::create("hidden");
    hidden->addComponent<Recorder>("hidden");
    hidden->setActive(false);
    // Many idle frames pass, so a start that is still owed must not be forgotten with time.
    for (int i = 0; i < 30; ++i) host.step(0.1f);
    // Another component's start switches it on: it starts in the next frame.
    struct Revealer : Engine::Component {
        std::shared_ptr<Engine::Object> target;
        void onStart() override { target->setActive(true); }
    };
    Engine::Object::create("revealer")->addComponent<Revealer>()->target = hidden;
    // The revealer's start activates the target during this frame, yet the target's own start
    // waits for the next step, so the log has not grown.
    host.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:create"}));
    host.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:create", "hidden:start", "hidden:update"}));
    // A second round of off and on brings further updates but no second start, hence the count of
    // 1.
    hidden->setActive(false);
    host.step(0.1f);
    hidden->setActive(true);
    host.step(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hidden:start"), 1) << "a start happens once";
}

TEST_F(World, DestroyIsDeferredToTheEndOfTheFrameAndTouchesAfterwardsAreRefused) {
    TestSupport::LogCapture capture;
    Engine::Host host;
    auto object = Engine::Object::create("gone");
    object->addComponent<Recorder>("gone");
    host.step(0.1f);
    Engine::Object::destroy(object);
    // destroy only schedules the removal; the object counts as alive until the next step has
    // finished.
    EXPECT_FALSE(object->isDestroyed());
    host.step(0.1f);
    EXPECT_TRUE(object->isDestroyed());
    EXPECT_EQ(log.back(), "gone:destroy");
    // The test's shared pointer keeps the memory valid, so the call reaches a destroyed object,
    // which logs an error.
    object->setActive(true);
    EXPECT_TRUE(capture.contains("setActive on destroyed object \"gone\"", Engine::Log::Type::error));
}

TEST_F(World, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    TestSupport::LogCapture capture;
    Engine::Host host;
    Engine::Object::create("bad")->addComponent<Thrower>();
    // Created after the throwing one, so its update in the same frame shows that the pass went on
    // past the exception.
    Engine::Object::create("good")->addComponent<Recorder>("good");
    host.step(0.1f);
    EXPECT_TRUE(capture.contains("update failed", Engine::Log::Type::exception));
    EXPECT_EQ(log.back(), "good:update");
}

TEST_F(World, FindsComponentsInChildrenAndAcrossTheWorldIncludingInactive) {
    Engine::Host host;
    auto root = Engine::Object::create("root");
    auto hidden = Engine::Object::create("hidden", root);
    hidden->setActive(false);
    hidden->addComponent<Recorder>("hidden");
    // The object's own search skips inactive children unless given true, while the world's search
    // finds them without being asked.
    EXPECT_EQ(root->getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->getComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(host.world().findObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(root->findByPath("hidden"), hidden);
}

TEST_F(World, AFinalComponentClassIsFoundOnlyOnItsOwnComponentsWhole) {
    Engine::Host host;
    auto root = Engine::Object::create("root");
    root->addComponent<Recorder>("first");
    auto second = root->addComponent<Badge>(2);
    auto child = Engine::Object::create("child", root);
    child->setActive(false);
    auto third = child->addComponent<Badge>(3);
    Engine::Object::create("plain", root)->addComponent<QuietRecorder>();

    auto found = host.world().findObjectsOfType<Badge>();
    ASSERT_EQ(found.size(), 2u);
    // Both results are compared as pointers with what addComponent returned, and in the order of
    // creation, root before child.
    EXPECT_EQ(found[0], second);
    EXPECT_EQ(found[1], third);
    EXPECT_EQ(found[1]->getNumber(), 3);
    EXPECT_EQ(found[1]->mark, 7);
    EXPECT_EQ(root->getComponent<Badge>(), second);
    EXPECT_EQ(child->getComponentInChildren<Badge>(true), third);
    // This object has a component, but one of another class, so a search for the final class has
    // to return null.
    EXPECT_EQ(root->findChild("plain")->getComponent<Badge>(), nullptr);
    // The two are the plain Recorder on the root and the QuietRecorder, which matches through its
    // base class.
    EXPECT_EQ(host.world().findObjectsOfType<Recorder>().size(), 2u) << "a class that is not final is still cast";
}

TEST_F(World, SceneLoadProgressHoldsAtExactlyNineTenthsUntilActivationIsAllowed) {
    Engine::Host host;
    host.world().registerScene("Old", [] { Engine::Object::create("old")->addComponent<Recorder>("old"); });
    host.world().registerScene("New", [] { Engine::Object::create("new")->addComponent<Recorder>("new"); });
    ASSERT_TRUE(host.world().loadScene("Old"));
    auto kept = Engine::Object::create("kept");
    kept->addComponent<Recorder>("kept");
    // Exempts the object from the unloading that destroys the old scene's objects below.
    kept->setKeepAcrossScenes();
    auto operation = host.world().loadSceneAsync("New");
    ASSERT_NE(operation, nullptr);
    // Holds the finished load back: without this the new scene could become active during the
    // loop.
    operation->setAllowSceneActivation(false);
    bool completed = false;
    operation->addCompletedHandler([&](Engine::SceneLoadOperation&) { completed = true; });

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        host.step(0.1f);
        progress.push_back(operation->getProgress());
    }
    // The comparison is exact. Adding 0.3f three times in float gives the next value above 0.9f,
    // so the held progress has to be 0.9f itself, not a running sum.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(completed);
    // Drops the earlier creations and updates, so the searches below see only what the activating
    // step does.
    log.clear();
    operation->setAllowSceneActivation(true);
    host.step(0.1f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->getProgress(), 1.0f);
    EXPECT_EQ(host.world().getActiveSceneName(), "New");
    // The old scene is gone, with its handlers run, before the new one is built; kept survives.
    auto oldAt = std::find(log.begin(), log.end(), "old:destroy");
    auto newAt = std::find(log.begin(), log.end(), "new:create");
    // Both events must be found first; otherwise the order check would compare an end iterator and
    // could pass without meaning anything.
    ASSERT_NE(oldAt, log.end());
    ASSERT_NE(newAt, log.end());
    EXPECT_LT(oldAt, newAt);
    EXPECT_FALSE(kept->isDestroyed());
}

TEST_F(World, UnknownSceneIsRefusedWithAnError) {
    TestSupport::LogCapture capture;
    Engine::Host host;
    EXPECT_EQ(host.world().loadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.contains("\"Nowhere\" is not registered", Engine::Log::Type::error));
}

TEST_F(World, ShutdownSendsQuitThenDestroysEverything) {
    {
        Engine::Host host;
        auto kept = Engine::Object::create("kept");
        kept->addComponent<Recorder>("kept");
        kept->setKeepAcrossScenes();
        // Leaving this scope destroys the host, which is what sends the last two events. Keeping
        // an object across scenes does not spare it from that.
        host.step(0.1f);
    }
    // Guards the index below: size() is unsigned, so with fewer than two entries the subtraction
    // would wrap round.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "kept:quit");
    EXPECT_EQ(log.back(), "kept:destroy");
}

namespace {

class Deactivator : public Engine::Component {
public:
    explicit Deactivator(std::shared_ptr<Engine::Object> target) : target_(std::move(target)) {}
    // Repeats in each frame; switching off a target that is already off changes nothing.
    void onUpdate(float) override { target_->setActive(false); }

private:
    std::shared_ptr<Engine::Object> target_;
};

} // namespace

TEST_F(World, ObjectSwitchedOffEarlierInThePassIsNotUpdated) {
    Engine::Host host;
    // Must be created before the target, since the test relies on the update pass visiting it
    // first.
    auto switcher = Engine::Object::create("switcher");
    auto target = Engine::Object::create("target");
    target->addComponent<Recorder>("target");
    switcher->addComponent<Deactivator>(target);
    host.step(0.1f);  // the switcher runs first in the pass and turns the target off
    // The target was still active when starts ran, so it has its start, but the switcher's update
    // came before its own. The second step adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"target:create", "target:start"}));
    host.step(0.1f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(World, OnlyComponentsThatOverrideTheUpdateAreCalledEachFrame) {
    Engine::Host host;
    auto object = Engine::Object::create("o");
    auto quiet = object->addComponent<Quiet>();
    auto recorder = object->addComponent<Recorder>("own");
    auto inherited = object->addComponent<QuietRecorder>();
    EXPECT_FALSE(quiet->hasUpdate());
    EXPECT_TRUE(recorder->hasUpdate());
    EXPECT_TRUE(inherited->hasUpdate());
    host.step(0.1f);
    // Clears the creation and start entries, so the next frame's log holds updates alone.
    log.clear();
    host.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"own:update", "inherited:update"}));
}

namespace {

// While destroyed, moves its last sibling to the front and reparents its next one.
class Shuffler : public Engine::Component {
public:
    void onDestroy() override {
        Engine::Object* parent = object()->parent();
        if (!parent) return;
        // With children a, b, c, d and b being destroyed, d is asked to move to the front and c to
        // leave for the root, while the parent is still working through its children.
        auto siblings = parent->getChildren();
        siblings.back()->setSiblingIndex(0);
        auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == object(); });
        // The last sibling has no next one to detach, hence the check.
        if (self + 1 != siblings.end()) (*(self + 1))->setParent(nullptr);
    }
};

} // namespace

TEST_F(World, ATornDownParentDestroysEveryChildOnceWhateverTheirHandlersDo) {
    Engine::Host host;
    auto parent = Engine::Object::create("parent");
    for (const char* name : {"a", "b", "c", "d"}) {
        auto child = Engine::Object::create(name, parent);
        child->addComponent<Recorder>(name);
        if (std::string(name) == "b") child->addComponent<Shuffler>();
    }
    // Only the parent is named; the children's destruction has to follow from it.
    Engine::Object::destroy(parent);
    host.step(0.1f);
    std::vector<std::string> destroyed;
    // Leaves out the other events. The remaining list shows each child destroyed exactly once, in
    // the original order, despite the reordering and detaching done by b.
    std::copy_if(log.begin(), log.end(), std::back_inserter(destroyed), [](const std::string& e) { return e.ends_with(":destroy"); });
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a:destroy", "b:destroy", "c:destroy", "d:destroy"}));
    EXPECT_TRUE(parent->isDestroyed());
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(World, ATornDownChildThatAFlowStillHoldsKeepsItsComponents) {
    Engine::Host host;
    auto parent = Engine::Object::create("parent");
    // This shared pointer outlives the teardown and stands for a flow that still holds the child,
    // whereas the other child is left to the world.
    auto held = Engine::Object::create("held", parent);
    held->addComponent<Recorder>("held");
    // A weak pointer watches the component without prolonging its life.
    std::weak_ptr<Engine::Component> loose;
    {
        auto child = Engine::Object::create("loose", parent);
        loose = child->addComponent<Recorder>("loose");
    }
    Engine::Object::destroy(parent);
    host.step(0.1f);
    ASSERT_TRUE(held->isDestroyed());
    // The held object still answers for its component after destruction, though that component no
    // longer counts as active.
    auto recorder = held->getComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->isActiveAndEnabled());
    // Nobody held the other child, so its component has been freed along with it.
    EXPECT_TRUE(loose.expired());
}
