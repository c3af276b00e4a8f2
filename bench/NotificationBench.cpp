// The notification manager on the headless host, started over an in-memory platform service:
// an idle frame with the reminder timer running, with its heap allocations, and the two frames
// of a re-arm of a scheduled reminder (the check, then its answer and the update in one drain).
#include "bench/AllocationCounter.h"
#include "data/internaldata/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/core/Dispatcher.h"
#include "engine/resources/ResourceDatabase.h"
#include "services/notification/Manager.h"
#include "services/utils/NotificationUtils.h"
#include "tests/support/PlatformNotificationDouble.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;

constexpr float frameTime = 1.0f / 60.0f;

// A temporary-deployment player over a data folder of its own, the manager started and its
// first reminder scheduled and saved.
class NotificationRig {
public:
    NotificationRig() : saved_(Engine::Settings::get()) {
        dir_ = std::filesystem::temp_directory_path() / ("lumetria-bench-notify-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Engine::Settings settings = saved_;
        settings.persistentDataPath = (dir_ / "data").string();
        settings.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
        settings.culture = "en-US";
        Engine::Settings::set(settings);
        host_ = std::make_unique<Engine::Host>();
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        model_->setLanguageID("en");
        model_->setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
        saves_->init();
        runToEnd(saves_->loadAsync());
        texts_ = std::make_unique<Game::Managers::NotificationLocalization::Manager>();
        runToEnd(texts_->loadAsync());
        object_ = Engine::Object::create("Notifications");
        manager_ = object_->addComponent<Game::Managers::Notification::Manager>().get();
        manager_->setPlatformService(platform_);
        manager_->init();
        // The start, the first re-arm and its send with the write of its id.
        for (int i = 0; i < 120; ++i) frame();
    }
    ~NotificationRig() {
        host_->shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        Engine::Settings::set(saved_);
    }

    void frame() {
        Engine::Worker::io().waitIdle();
        host_->step(frameTime);
    }
    Engine::Host& host() { return *host_; }
    TestSupport::PlatformNotificationDouble& platform() { return *platform_; }
    bool isReady() const { return manager_->getIsInitialized() && platform_->scheduled().size() == 1; }

private:
    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        for (int i = 0; i < 600 && !task.isDone(); ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host_->step(frameTime);
        }
        task.result();
    }

    std::filesystem::path dir_;
    Engine::Settings saved_;
    std::unique_ptr<Engine::Host> host_;
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
    std::unique_ptr<Game::Managers::NotificationLocalization::Manager> texts_;
    std::shared_ptr<TestSupport::PlatformNotificationDouble> platform_ =
        std::make_shared<TestSupport::PlatformNotificationDouble>();
    std::shared_ptr<Engine::Object> object_;
    Game::Managers::Notification::Manager* manager_ = nullptr;
};

} // namespace

// An idle frame: the empty drain and the timer's count. The rare frame that re-arms is left
// out of the allocation count.
static void NotificationIdleFrame(benchmark::State& state) {
    NotificationRig rig;
    if (!rig.isReady()) {
        state.SkipWithError("the reminder was not scheduled");
        return;
    }
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::size_t calls = rig.platform().calls().size();
        const std::uint64_t before = Bench::operatorNewCount();
        rig.host().step(frameTime);
        const std::uint64_t after = Bench::operatorNewCount();
        state.PauseTiming();
        if (rig.platform().calls().size() == calls) {
            allocations += after - before;
            ++frames;
        }
        state.ResumeTiming();
    }
    state.counters["allocations/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(NotificationIdleFrame);

// A re-arm of the scheduled reminder: the frame whose timer asks the platform, then the frame
// whose drain takes the answer and updates. No file is written.
static void NotificationReArmFrames(benchmark::State& state) {
    NotificationRig rig;
    if (!rig.isReady()) {
        state.SkipWithError("the reminder was not scheduled");
        return;
    }
    for (auto _ : state) {
        Game::Utils::NotificationUtils::doEnterGame();
        rig.host().step(frameTime);
        state.PauseTiming();
        rig.platform().clearCalls();
        state.ResumeTiming();
    }
}
BENCHMARK(NotificationReArmFrames)->Unit(benchmark::kMicrosecond);
