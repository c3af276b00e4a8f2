// The tournament's costs: creating the 49 opponents, building and parsing a full file's text,
// the manager's frame while nothing is due, and a daily-word pick.
#include "data/internaldata/Manager.h"
#include "data/network/ServerSettings.h"
#include "data/network/http/server/login/Data.h"
#include "data/save/Manager.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TimeUtils.h"
#include "data/utils/TournamentUtils.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/ResourceDatabase.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "meta/tournaments/Tournament.h"
#include "server/connection/Manager.h"
#include "server/utils/DailyWordUtils.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Tournaments::Tournament;
using Game::Managers::Tournaments::TournamentType;

// One fixed instant stands for the present in the tournaments made and parsed below:
// addSeconds(-7200) turns its 13:00:00 into 11:00:00. TimeServer's answer spells out the same
// instant, so the two have to change together.
const Game::Types::DateTime now = Game::Utils::TimeUtils::fromCrossTimeStampString("2026 12 18 13 0 0");

struct Content {
    Korvalin::Common::LumetriaBase::TournamentLevelsInfo levels;
    std::vector<std::string> names;
};

// Loads the content on the first call and keeps it until the program ends. The host exists only
// while the two loads run; later calls return the same object.
const Content& englishContent() {
    static const Content content = [] {
        Engine::Host host;
        return Content{Game::Utils::TournamentUtils::loadLevelsFromDatabase(
                           *Game::Utils::ResourcePathUtils::getTournamentLevelsPath("en")),
                       Game::Utils::TournamentUtils::loadNamesFromDatabase(
                           *Game::Utils::ResourcePathUtils::getTournamentNamesPath("en"))};
    }();
    return content;
}

// The context carries the addresses of the static content's two parts, not copies, so it stays
// usable after this call.
Game::Managers::Tournaments::BotContext englishBots() {
    return {&englishContent().levels, &englishContent().names, 40, 300};
}

std::unique_ptr<Tournament> fullTournament() {
    auto t = std::make_unique<Tournament>(TournamentType::stars, "en", now.addSeconds(-7200), now);
    t->createBots(now, englishBots());
    return t;
}

void createFortyNineOpponents(benchmark::State& state) {
    // Seeding and the content load come before the loop, so neither is timed. The fixed seed makes
    // this source's random sequence repeat from run to run.
    Engine::RandomSource::seed(11);
    (void)englishContent();
    for (auto _ : state) {
        // Each pass needs a tournament without opponents, so its construction and destruction are
        // part of the measured time.
        Tournament t(TournamentType::additionalWords, "en", now.addSeconds(-7200), now);
        t.createBots(now, englishBots());
        benchmark::DoNotOptimize(t.getParticipants().data());
    }
}
BENCHMARK(createFortyNineOpponents)->Unit(benchmark::kMicrosecond);

void buildFiftyParticipantFileText(benchmark::State& state) {
    auto t = fullTournament();
    for (auto _ : state) {
        auto text = t->toText();
        benchmark::DoNotOptimize(text.data());
    }
    // Builds the text once more after the loop, outside the timing, to report its size.
    state.counters["bytes"] = static_cast<double>(t->toText().size());
}
BENCHMARK(buildFiftyParticipantFileText)->Unit(benchmark::kMicrosecond);

void parseFiftyParticipantFileText(benchmark::State& state) {
    // Built once before the loop, so each pass parses the same characters and pays for the parse
    // and for freeing its result.
    const auto text = fullTournament()->toText();
    for (auto _ : state) {
        auto t = Tournament::fromText("en", text, now);
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(parseFiftyParticipantFileText)->Unit(benchmark::kMicrosecond);

// Answers every request at the next poll with the server's time.
class TimeServer final : public Engine::HttpClient {
public:
    void start(const std::shared_ptr<Engine::WebRequest>& request) override { requests_.push_back(request); }
    void cancel(Engine::WebRequest& request) override {
        std::erase_if(requests_, [&](const auto& r) { return r.get() == &request; });
    }
    void poll() override {
        // Takes the whole list first, because completing a request may start another, and adding
        // to the vector being walked would break the loop. A request started that way waits for
        // the next poll.
        auto requests = std::move(requests_);
        requests_.clear();
        for (auto& request : requests) {
            Engine::WebRequest::Completion completion;
            completion.result = Engine::WebRequest::Result::success;
            completion.responseCode = 200;
            // The data field is itself JSON inside a string, hence the escaped quotes: reading the
            // outer object yields {"time":"2026 12 18 13 0 0"}, which has to be parsed again.
            completion.text = R"({"code":0,"debugCode":0,"data":"{\"time\":\"2026 12 18 13 0 0\"}"})";
            request->complete(std::move(completion));
        }
    }
    void dropAll() override {
        // Detaches each request without completing it, before this client gives up its references.
        for (auto& request : requests_) request->detachFromClient();
        requests_.clear();
    }
    std::size_t getActiveCount() const override { return requests_.size(); }

private:
    std::vector<std::shared_ptr<Engine::WebRequest>> requests_;
};

// An initialised manager holding a running tournament of each language, offline so that only
// the 1-second clock runs: the frame every scene pays.
void managerIdleFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumetria-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so pattern holds the folder's
    // real name only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path dir = pattern;
    {
        // The block makes its locals go before the folder is deleted. They are destroyed in
        // reverse order: the managers first, then the HTTP service, the host last.
        Engine::Host host;
        Engine::Settings settings = Engine::Settings::get();
        settings.persistentDataPath = dir.string();
        Game::Network::ServerSettings::setGameServerUrl(settings, "http://127.0.0.1:9");
        Engine::Settings::set(settings);
        Engine::HttpService http(host, std::make_unique<TimeServer>());
        Game::Managers::InternalData::Manager model;
        model.setLanguageID("en");
        model.setLoginData(std::make_shared<Game::Network::Http::Server::Login::Data>("device", 1, "support", "token", false));
        Game::Managers::Save::Manager saves;
        saves.init();
        auto loading = saves.loadAsync();
        // Waits in two halves: the file worker finishes its queue, then the main dispatcher runs
        // what was posted back to this thread. The loop covers work that one round queues for the
        // next.
        while (!loading.isDone()) {
            Engine::Worker::io().waitIdle();
            Engine::Dispatcher::main().drain();
        }
        std::filesystem::create_directories(dir / "Tournaments");
        for (const char* id : {"en", "ru"}) {
            Tournament t(TournamentType::stars, id, now.addSeconds(-7200), now);
            t.createBots(now, englishBots());
            // The tournament is local to this pass, so its save is waited out before it is
            // destroyed. Both languages get the English opponents; only the id differs.
            auto saving = t.saveAsync();
            while (!saving.isDone()) {
                Engine::Worker::io().waitIdle();
                Engine::Dispatcher::main().drain();
            }
        }
        Engine::Object::create("Connection")->addComponent<Game::Managers::Connection::Manager>();
        auto manager = Engine::Object::create("Tournaments")->addComponent<Game::Managers::Tournaments::Manager>();
        auto init = manager->initAsync();
        // At most 600 frames, ten simulated seconds, so a start that never finishes ends in the
        // skip below instead of hanging. Here host.step() moves the task on, after the file worker
        // has gone idle.
        for (int frame = 0; frame < 600 && !init.isDone(); ++frame) {
            Engine::Worker::io().waitIdle();
            host.step(1.0f / 60.0f);
        }
        // The order matters: result() is asked for only once the task is done.
        if (!init.isDone() || !init.result()) {
            state.SkipWithError("the manager did not start");
        } else {
            // Goes offline only now, because the start above ran with TimeServer answering.
            manager->onConnectionStateChanged(false);
            const auto before = Bench::operatorNewCount();
            std::uint64_t frames = 0;
            for (auto _ : state) {
                // Called directly and not through host.step(), so the frames of other components
                // stay out of the measurement. Sixty passes make one simulated second.
                manager->onUpdate(1.0f / 60.0f);
                ++frames;
            }
            // 30 allocations over 600 frames would report 0.05. The right side is evaluated before
            // the counter's entry is made, so that entry is not counted.
            state.counters["newPerFrame"] =
                static_cast<double>(Bench::operatorNewCount() - before) / static_cast<double>(frames);
            // Reads 2 when the manager holds both saved tournaments; a lower number means the
            // frame was measured with less to look after.
            state.counters["tournaments"] = static_cast<double>(manager->checkIsTournamentExists("en") +
                                                                manager->checkIsTournamentExists("ru"));
        }
        // Shuts the host down while the HTTP service, the model and the saves still exist, since
        // they are destroyed only at the end of the block.
        host.shutdown();
    }
    // With an error code to fill, remove_all reports a failed deletion there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(managerIdleFrame)->Unit(benchmark::kNanosecond);

void dailyWordPick(benchmark::State& state) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    model.setLanguageID("en");
    Game::Managers::DailyWord::Manager words;
    auto loading = words.loadAsync();
    for (int frame = 0; frame < 100 && !loading.isDone(); ++frame) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host.step(1.0f / 60.0f);
    }
    if (!loading.isDone()) {
        state.SkipWithError("the daily words did not load");
        return;
    }
    // Made once outside the loop, so a pass pays for the pick alone. The same word is excluded
    // each time; a pick is not fed into the next.
    const Korvalin::Common::LetterString current("book");
    for (auto _ : state) {
        auto word = words.getRandomWordWithExcluded(current);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(dailyWordPick)->Unit(benchmark::kNanosecond);

} // namespace
