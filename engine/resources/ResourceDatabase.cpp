#include "engine/resources/ResourceDatabase.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct ReadResult {
    std::shared_ptr<const Asset> asset;
    std::string error;
};

std::string inQuotes(std::string_view path) { return "\"" + std::string(path) + "\""; }

bool readFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

ReadResult decode(AssetKind kind, std::string path, const std::filesystem::path& file) {
    ReadResult result;
    std::string bytes;
    if (!readFile(file, bytes)) {
        result.error = "Resources: " + inQuotes(path) + " (" + file.string() + ") cannot be read";
        return result;
    }
    std::string why;
    switch (kind) {
    case AssetKind::text: result.asset = TextAsset::decode(path, file, std::move(bytes), why); break;
    case AssetKind::sprite: result.asset = Sprite::decode(path, file, std::move(bytes), why); break;
    case AssetKind::skeleton: result.asset = SkeletonDescriptor::decode(path, file, std::move(bytes), why); break;
    case AssetKind::audioClip: result.asset = AudioClip::decode(path, file, std::move(bytes), why); break;
    }
    if (!result.asset) result.error = "Resources: " + inQuotes(path) + " (" + file.string() + ") " + why;
    return result;
}

// One background thread per host reads every asynchronous load in order and posts the result
// to the host's dispatcher. It is started on first use and joined when the host's services go,
// after the loads already asked for.
class Worker {
public:
    struct Job {
        std::shared_ptr<ResourceRequestBase> request;
        AssetKind kind;
        std::string path;
        std::filesystem::path file;
    };
    using Deliver = void (*)(std::shared_ptr<ResourceRequestBase>, std::shared_ptr<const Asset>, std::string);

    static Worker& get() {
        // The dispatcher is made first so that it outlives this worker.
        Dispatcher& completions = Dispatcher::main();
        return Host::requireServices("Engine::ResourceDatabase").get<Worker>(completions);
    }

    static Worker* find() {
        HostServices* services = Host::currentServices();
        return services ? services->find<Worker>() : nullptr;
    }

    explicit Worker(Dispatcher& completions) : completions_(completions), thread_([this] { run(); }) {}

    void push(Job job, Deliver deliver) {
        {
            std::lock_guard lock(mutex_);
            deliver_ = deliver;
            jobs_.push_back(std::move(job));
            ++pending_;
        }
        wake_.notify_one();
    }

    void waitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:

    void run() {
        for (;;) {
            Job job;
            Deliver deliver = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                deliver = deliver_;
            }
            ReadResult result = decode(job.kind, job.path, job.file);
            completions_.post([request = std::move(job.request), deliver, asset = std::move(result.asset),
                                     error = std::move(result.error)]() mutable {
                deliver(std::move(request), std::move(asset), std::move(error));
            });
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            idle_.notify_all();
        }
    }

    Dispatcher& completions_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::size_t pending_ = 0;
    Deliver deliver_ = nullptr;
    bool isStopping_ = false;
    std::thread thread_;
};

} // namespace

bool ResourceDatabase::checkPath(std::string_view path) {
    const char* why = nullptr;
    if (path.empty()) why = "it is empty";
    else if (path.find('\\') != std::string_view::npos) why = "it holds a backslash";
    else if (path.front() == '/') why = "it is absolute";
    else if (path.find('\0') != std::string_view::npos) why = "it holds a NUL character";
    else {
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string_view::npos) end = path.size();
            if (path.substr(start, end - start) == "..") {
                why = "it climbs out with \"..\"";
                break;
            }
            start = end + 1;
        }
    }
    if (!why) return true;
    Log::error("Resources: refused the path " + inQuotes(path) + ": " + why + "; paths stay inside the resources folder");
    return false;
}

std::optional<std::filesystem::path> ResourceDatabase::findFile(std::string_view path,
                                                                std::span<const char* const> extensions) {
    if (!checkPath(path)) return std::nullopt;
    std::filesystem::path base = std::filesystem::path(Settings::get().resourcesPath) / std::string(path);
    for (const char* extension : extensions) {
        std::filesystem::path file = base;
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<const Asset> ResourceDatabase::loadKind(std::string_view path, AssetKind kind,
                                                        std::span<const char* const> extensions) {
    auto file = findFile(path, extensions);
    if (!file) return nullptr;
    ReadResult result = decode(kind, std::string(path), *file);
    if (!result.error.empty()) Log::error(result.error);
    return result.asset;
}

void ResourceDatabase::startAsync(std::shared_ptr<ResourceRequestBase> request, AssetKind kind,
                                  std::span<const char* const> extensions) {
    if (World* world = World::current()) request->requestFrame_ = world->getFrameCount();
    auto file = findFile(request->getPath(), extensions);
    if (!file) {
        // Nothing to read; still completes in a later frame, like every asynchronous load.
        Dispatcher::main().post([request = std::move(request)]() mutable { deliver(std::move(request), nullptr, {}); });
        return;
    }
    std::string path = request->getPath();
    Worker::get().push({std::move(request), kind, std::move(path), std::move(*file)}, &ResourceDatabase::deliver);
}

void ResourceDatabase::deliver(std::shared_ptr<ResourceRequestBase> request, std::shared_ptr<const Asset> asset,
                               std::string error) {
    // A read that finished within the frame that asked waits one more drain, which is next frame.
    // A host shutting down drains for the last time: complete now rather than in another host.
    World* world = World::current();
    Host* host = Host::current();
    bool isLastDrain = host && host->isShutDown();
    if (!isLastDrain && world && request->requestFrame_ && *request->requestFrame_ == world->getFrameCount()) {
        Dispatcher::main().post([request = std::move(request), asset = std::move(asset),
                                 error = std::move(error)]() mutable {
            deliver(std::move(request), std::move(asset), std::move(error));
        });
        return;
    }
    if (!error.empty()) Log::error(error);
    request->complete(std::move(asset));
}

void ResourceDatabase::waitForPendingLoads() {
    if (Worker* worker = Worker::find()) worker->waitIdle();
}

std::size_t ResourceDatabase::getPendingLoadCount() {
    Worker* worker = Worker::find();
    return worker ? worker->pending() : 0;
}

} // namespace Engine
