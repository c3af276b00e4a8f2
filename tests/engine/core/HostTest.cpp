/*
 * Drives whole host frames and checks what runs in them and in which order: stage handlers,
 * component updates, scene activation, deferred destruction, posted work, failed flows, held
 * drawing and the wait before a quit. Most tests append names or counts to local variables from
 * callbacks and compare them after an exact number of steps. Those locals are captured by
 * reference, so they have to live as long as the host may call back. Components reach their log
 * through a file-level pointer set by the frame order test.
 */
#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Step and Noting write through this without a null check, so it has to be set before a host runs
// them and stay valid until that host is gone.
std::vector<std::string>* order = nullptr;
// Keeps Destroyer idle through the warm-up frames, so that its victim goes in the one frame being
// compared.
bool armed = false;

class Step : public Engine::Component {
public:
    explicit Step(std::string name) : name_(std::move(name)) {}
    void onUpdate(float) override { order->push_back(name_); }

private:
    std::string name_;
};

class Destroyer : public Engine::Component {
public:
    explicit Destroyer(std::shared_ptr<Engine::Object> victim) : victim_(std::move(victim)) {}
    void onUpdate(float) override {
        // Called in the middle of the update pass, yet the victim's onDestroy is logged only after
        // the scene activation, because destruction is deferred within the frame.
        if (armed) Engine::Object::destroy(victim_);
    }

private:
    std::shared_ptr<Engine::Object> victim_;
};

class Noting : public Engine::Component {
public:
    void onDestroy() override { order->push_back("destroy"); }
};

class Loader : public Engine::Component {
public:
    Engine::Flow load(Engine::Host& host) {
        // Waiting one frame makes the throw happen inside the host's step, after the caller has
        // gone on.
        co_await host.nextFrame();
        throw std::runtime_error("no daily words");
    }
};

// A free function holds no object, so its failure is reported with a null one.
Engine::Flow failLoose(Engine::Host& host) {
    co_await host.nextFrame();
    throw std::runtime_error("loose end");
}

// The exception is handled inside the flow and never reaches the host, so it must count neither as
// a failure nor as a log entry.
Engine::Flow recover(Engine::Host& host) {
    co_await host.nextFrame();
    try {
        throw std::runtime_error("caught");
    } catch (const std::exception&) {
    }
}

} // namespace

TEST(Host, RunsOneFrameInItsFixedOrder) {
    std::vector<std::string> log;
    order = &log;
    {
        Engine::Host host;
        using Stage = Engine::Host::Stage;
        // The handlers are added in another order than the one they run in, so the result can come
        // only from the stages and not from the order of registration.
        host.addStageHandler(Stage::render, [&](float) { log.push_back("render"); });
        host.addStageHandler(Stage::platformQueues, [&](float) { log.push_back("queues"); });
        host.addStageHandler(Stage::animation, [&](float) { log.push_back("animation"); });
        host.addStageHandler(Stage::input, [&](float) { log.push_back("input"); });
        host.world().registerScene("Next", [&] { log.push_back("activation"); });

        auto scene = Engine::Object::create("scene");
        scene->addComponent<Step>("scene");
        auto victim = Engine::Object::create("victim");
        victim->addComponent<Noting>();
        victim->setKeepAcrossScenes();  // so only the deferred step destroys it
        scene->addComponent<Destroyer>(victim);
        auto kept = Engine::Object::create("kept");
        kept->addComponent<Step>("kept");
        kept->setKeepAcrossScenes();
        host.step(0.1f);  // starts everything

        auto operation = host.world().loadSceneAsync("Next");
        for (int i = 0; i < 3; ++i) host.step(0.1f);  // progress reaches 0.9
        Engine::Dispatcher::main().post([&] { log.push_back("dispatched"); });
        // Drops what the starting and loading frames wrote, leaving just one frame to compare.
        log.clear();
        armed = true;
        host.step(0.1f);
        armed = false;
        // "kept" updates before "scene" although it was created later: objects kept across scenes
        // go first. The old scene still gets its update because the new one is activated after the
        // animation stage. The destroy asked for during the update follows that activation, and
        // the posted work runs after both.
        EXPECT_EQ(log, (std::vector<std::string>{"input", "kept", "scene", "animation", "activation", "destroy",
                                                 "dispatched", "queues", "render"}));
    }
    // The host and its components ended with the block above, so nothing can write through the
    // pointer any more.
    order = nullptr;
}

TEST(Host, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    Engine::Host host;
    std::thread::id ranOn;
    std::thread worker([&] { Engine::Dispatcher::main().post([&] { ranOn = std::this_thread::get_id(); }); });
    // The join makes sure the work is posted before the check below; a default thread id there
    // means that it has not run yet.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    host.step(0.1f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Host, AnExceptionEscapingAFlowIsLoggedThenReportedWithTheObjectTheFlowHeld) {
    Engine::Host host;
    TestSupport::LogCapture log;
    std::vector<Engine::Host::FlowFailure> failures;
    std::size_t loggedFirst = 0;
    host.getFlowFailedEvent().subscribe([&](const Engine::Host::FlowFailure& failure) {
        // Evaluated while the event is being raised, so it counts a failure only if its log entry
        // was already written.
        if (log.contains(failure.message, Engine::Log::Type::exception)) ++loggedFirst;
        failures.push_back(failure);
    });
    auto screen = Engine::Object::create("LoadingScreen");
    auto loader = screen->addComponent<Loader>();
    loader->load(host);
    failLoose(host);
    recover(host);
    // The three flows have run up to their first wait and no further, so nothing can have failed
    // before the step.
    EXPECT_EQ(host.getFailedFlowCount(), 0u);
    host.step(0.1f);

    EXPECT_EQ(host.getFailedFlowCount(), 2u);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(loggedFirst, 2u);
    EXPECT_EQ(failures[0].message, "no daily words");
    EXPECT_EQ(failures[0].object, screen);
    EXPECT_EQ(failures[1].message, "loose end");
    EXPECT_EQ(failures[1].object, nullptr);
    EXPECT_FALSE(log.contains("caught", Engine::Log::Type::exception));
}

TEST(Host, RunForStepsWholeFramesOfFixedTime) {
    Engine::Host host;
    // 1.0 / 0.25 gives 4 frames, and 0.25 is exact in binary, so the summed time carries no
    // rounding error.
    EXPECT_EQ(host.runFor(1.0f, 0.25f), 4u);
    EXPECT_EQ(host.world().getFrameCount(), 4u);
    EXPECT_DOUBLE_EQ(host.world().getTimeSinceStart(), 1.0);
}

namespace {

// What the second of four animation handlers does the first time it runs, and the calls
// that follow in that frame and the next.
struct StageEditCase {
    const char* name;
    // Runs inside the second handler before that one logs its name. Being a plain function
    // pointer, it takes lambdas without captures, so whatever it needs comes in as arguments.
    void (*act)(Engine::Host& host, const std::vector<Engine::Host::Token>& tokens, std::vector<std::string>& log);
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
};

// Works on its own copy of the calls and numbers from zero: {"first"} with prefix "r" and count 2
// gives first, r0, r1.
std::vector<std::string> withAdded(std::vector<std::string> calls, const char* prefix, int count) {
    for (int i = 0; i < count; ++i) calls.push_back(prefix + std::to_string(i));
    return calls;
}

// More handlers than the host reserves room for, in this stage and in a later one.
void addBeyondTheReserve(Engine::Host& host, const std::vector<Engine::Host::Token>&, std::vector<std::string>& log) {
    // An animation handler added during the animation pass waits for the next frame, while a
    // render handler runs in the same one because its stage is still to come. Hence the first
    // frame ends in r0 to r19 and the second has n0 to n19 before them.
    for (int i = 0; i < 20; ++i) {
        host.addStageHandler(Engine::Host::Stage::animation, [&log, i](float) { log.push_back("n" + std::to_string(i)); });
        host.addStageHandler(Engine::Host::Stage::render, [&log, i](float) { log.push_back("r" + std::to_string(i)); });
    }
}

class HostStageEdits : public ::testing::TestWithParam<StageEditCase> {};

} // namespace

TEST_P(HostStageEdits, AHandlerChangingTheListDuringItsPassLeavesTheOthersWhole) {
    const StageEditCase& edit = GetParam();
    Engine::Host host;
    std::vector<std::string> log;
    std::vector<Engine::Host::Token> tokens;
    bool acted = false;
    for (const char* label : {"first handler", "second handler", "third handler", "fourth handler"}) {
        // A name longer than the small-string buffer: a handler overwritten while it runs reads freed memory.
        std::string name = std::string(label) + " of the animation stage";
        // One token exists when the second handler is being added, so that handler is the one that
        // acts.
        bool isActor = tokens.size() == 1;
        // The name is captured by value so that it lives inside the handler; the tokens are
        // captured by reference so that the action sees all four, including those added after this
        // one.
        tokens.push_back(host.addStageHandler(Engine::Host::Stage::animation, [&, name, isActor](float) {
            // Without this flag the second frame would repeat the edit, adding another forty
            // handlers or removing a token twice.
            if (isActor && !acted) {
                acted = true;
                edit.act(host, tokens, log);
            }
            // Read after the edit on purpose: the running handler has to be whole even when it has
            // just removed itself or made the list grow. Only the first word is logged, so "second
            // handler of the animation stage" becomes "second".
            log.push_back(name.substr(0, name.find(' ')));
        }));
    }
    host.step(0.1f);
    EXPECT_EQ(log, edit.firstFrame);
    log.clear();
    host.step(0.1f);
    EXPECT_EQ(log, edit.secondFrame);
}

// A handler that removes itself still finishes its current call, so "second" is missing only from
// the next frame. A later handler that is removed is skipped at once, so "fourth" appears in
// neither frame. Removing an earlier one must not make the pass skip "third".
INSTANTIATE_TEST_SUITE_P(
    Host, HostStageEdits,
    ::testing::Values(
        StageEditCase{"RemovesItself",
                      [](Engine::Host& host, const auto& tokens, auto&) { host.removeStageHandler(tokens[1]); },
                      {"first", "second", "third", "fourth"},
                      {"first", "third", "fourth"}},
        StageEditCase{"RemovesAnEarlierOne",
                      [](Engine::Host& host, const auto& tokens, auto&) { host.removeStageHandler(tokens[0]); },
                      {"first", "second", "third", "fourth"},
                      {"second", "third", "fourth"}},
        StageEditCase{"RemovesALaterOne",
                      [](Engine::Host& host, const auto& tokens, auto&) { host.removeStageHandler(tokens[3]); },
                      {"first", "second", "third"},
                      {"first", "second", "third"}},
        StageEditCase{"AddsBeyondTheReserve", addBeyondTheReserve,
                      withAdded({"first", "second", "third", "fourth"}, "r", 20),
                      withAdded(withAdded({"first", "second", "third", "fourth"}, "n", 20), "r", 20)}),
    [](const ::testing::TestParamInfo<StageEditCase>& edit) { return std::string(edit.param.name); });

namespace {

// Counts what the host asks of a window: the polls for input and the frames drawn.
class CountingPlatform final : public Engine::Platform {
public:
    // The counters belong to the test, because the platform itself is handed over to the host and
    // cannot be read back from there.
    CountingPlatform(int& polls, int& renders) : polls_(polls), renders_(renders) {}
    void pollInput(Engine::World&) override { ++polls_; }
    void render(Engine::World&) override { ++renders_; }
    bool isQuitRequested() const override { return false; }

private:
    int& polls_;
    int& renders_;
};

Engine::Async<void> finishAfter(Engine::Host& host, float seconds, bool& isDone) {
    co_await host.delay(seconds);
    isDone = true;
}

} // namespace

// A held scene is not drawn for the frames it asked, or until it lets go, and another scene
// starts with nothing held.
TEST(Host, AHeldSceneIsNotDrawnUntilReleasedOrForLongerThanItAsked) {
    int polls = 0;
    int renders = 0;
    Engine::Host host(std::make_unique<CountingPlatform>(polls, renders));
    host.world().registerScene("Scene", [] { Engine::Object::create("Root"); });
    constexpr float frame = 1.0f / 60.0f;
    host.world().holdDrawing(3);
    host.runFor(5.0f * frame, frame);
    // Of the five frames the first three are held, which leaves two drawn.
    EXPECT_EQ(renders, 2);
    host.world().holdDrawing(10);
    host.step(frame);
    host.world().releaseDrawing();
    host.step(frame);
    // One frame of the ten passes undrawn; the release drops the other nine, so the next step
    // draws the third.
    EXPECT_EQ(renders, 3);
    host.world().holdDrawing(10);
    ASSERT_TRUE(host.world().loadScene("Scene"));
    // Loading the scene has already cleared the hold before the next step, which then draws the
    // fourth frame.
    EXPECT_FALSE(host.world().isDrawingHeld());
    host.step(frame);
    EXPECT_EQ(renders, 4);
}

// A quit lets a flow waiting between its writes go on, frame by frame without input, until
// the work it registered is done; then it stops at once and logs nothing.
TEST(Host, FinishBeforeQuitRunsFramesWithoutInputUntilTheWorkIsDone) {
    int polls = 0;
    int renders = 0;
    Engine::Host host(std::make_unique<CountingPlatform>(polls, renders));
    bool isDone = false;
    // Nobody awaits this flow; it reports through the flag, which it keeps by reference.
    Engine::forget(finishAfter(host, 0.5f, isDone));
    // A quit wait returns true while its work is still under way. The second one is finished from
    // the start and must not end the waiting for the first.
    host.addQuitWait([&] { return !isDone; });
    host.addQuitWait([] { return false; });
    int paced = 0;
    TestSupport::LogCapture log;

    EXPECT_TRUE(host.finishBeforeQuit(1.0f / 60.0f, [&] { ++paced; }));

    EXPECT_TRUE(isDone);
    // 0.5 s at 60 frames per second is 30 frames, each drawn and each followed up by one pacing
    // call, with no poll for input.
    EXPECT_EQ(renders, 30);
    EXPECT_EQ(paced, 30);
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(log.count(Engine::Log::Type::warning), 0u);
    // An ordinary step polls again, so input was left out only for the time of the wait.
    host.step(1.0f / 60.0f);
    EXPECT_EQ(polls, 1);
}

// Work that never ends holds a quit for the bound only, in frames of the usual length even
// when the frame time is zero, with one line in the log.
TEST(Host, FinishBeforeQuitGivesUpAfterTheBoundWithOneLoggedLine) {
    for (float deltaTime : {1.0f / 60.0f, 0.0f}) {
        Engine::Host host;
        const auto token = host.addQuitWait([] { return true; });
        TestSupport::LogCapture log;

        EXPECT_FALSE(host.finishBeforeQuit(deltaTime));

        // The bound is 2 s, at 1/60 s a frame 120 frames. A frame time of zero would never add up
        // to it, so the usual length is counted instead.
        EXPECT_EQ(host.world().getFrameCount(), 120u) << deltaTime;
        EXPECT_EQ(log.count(Engine::Log::Type::warning), 1u) << deltaTime;
        EXPECT_TRUE(log.contains("quitting with work still under way after waiting 2 s", Engine::Log::Type::warning));
        host.removeQuitWait(token);
        EXPECT_FALSE(host.hasPendingQuitWait());
        EXPECT_TRUE(host.finishBeforeQuit(deltaTime));
        // With no wait left the call succeeds without running a frame, so the count stays at 120.
        EXPECT_EQ(host.world().getFrameCount(), 120u);
    }
}
