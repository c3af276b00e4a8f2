#include "engine/resources/ResourceDatabase.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

struct ReadResult {
    std::shared_ptr<const Asset> asset;
    std::optional<ResourceFailure> failure;
};

std::string inQuotes(std::string_view path) { return "\"" + std::string(path) + "\""; }

ResourceFailure failureOf(ResourceFailure::Reason reason, std::string_view path, const std::string& what) {
    return ResourceFailure{reason, std::string(path), "Resources: " + inQuotes(path) + " " + what};
}

// The whole file in one read of its known size: reading it piece by piece took a minute for a
// large file. A file over the cap is not read at all.
std::optional<ResourceFailure> readFile(std::string_view path, const std::filesystem::path& file, std::string& bytes) {
    const std::string where = "(" + file.string() + ")";
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return failureOf(ResourceFailure::Reason::unreadable, path, where + " cannot be read: " + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return failureOf(ResourceFailure::Reason::unreadable, path, where + " cannot be read: " + std::strerror(error));
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > ResourceDatabase::maxFileBytes) {
        ::close(fd);
        return failureOf(ResourceFailure::Reason::tooLarge, path,
                         where + " is " + std::to_string(size) + " bytes, over the cap of " +
                             std::to_string(ResourceDatabase::maxFileBytes) + " bytes");
    }
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    // One read as a rule; the loop only takes what a short read left.
    while (done < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return failureOf(ResourceFailure::Reason::unreadable, path, where + " cannot be read: " + std::strerror(error));
        }
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    ::close(fd);
    bytes.resize(done);
    return std::nullopt;
}

ReadResult decode(AssetKind kind, std::string path, const std::string& fileName) {
    ReadResult result;
    std::string bytes;
    const std::filesystem::path file(fileName);
    if (auto failure = readFile(path, file, bytes)) {
        result.failure = std::move(failure);
        return result;
    }
    std::string why;
    switch (kind) {
    case AssetKind::text: result.asset = TextAsset::decode(path, file, std::move(bytes), why); break;
    case AssetKind::sprite: result.asset = Sprite::decode(path, file, std::move(bytes), why); break;
    case AssetKind::skeleton: result.asset = SkeletonDescriptor::decode(path, file, std::move(bytes), why); break;
    case AssetKind::audioClip: result.asset = AudioClip::decode(path, file, std::move(bytes), why); break;
    }
    if (!result.asset) result.failure = failureOf(ResourceFailure::Reason::faulty, path, "(" + file.string() + ") " + why);
    return result;
}

// Tells whether an entry was made, removed or renamed in any folder watched since the last ask.
class FolderWatcher {
public:
    FolderWatcher() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderWatcher() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Watches the folder of file and each one above it up to root; false when one cannot be.
    bool watchFolders(const std::string& file, std::string_view root) {
        std::string_view folder(file);
        std::string_view top = root;
        while (top.size() > 1 && top.back() == '/') top.remove_suffix(1);
        for (;;) {
            const auto slash = folder.rfind('/');
            if (slash == std::string_view::npos) return false;
            folder = folder.substr(0, slash == 0 ? 1 : slash);
            if (!watch(folder)) return false;
            if (folder.size() <= top.size() || folder.size() <= 1) return true;
        }
    }

    // True when something changed in a watched folder since the last call.
    bool takeChanges() {
        bool isChanged = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            isChanged = true;
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The folder itself went: its watch is gone, so it must be watched again.
                if (event->mask & IN_IGNORED) forget(event->wd);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return isChanged;
    }

private:
    bool watch(std::string_view folder) {
        if (watched_.find(folder) != watched_.end()) return true;
        std::string name(folder);
        const int wd = ::inotify_add_watch(
            fd_, name.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
        if (wd < 0) return false;
        watched_.emplace(std::move(name), wd);
        return true;
    }
    void forget(int wd) {
        for (auto it = watched_.begin(); it != watched_.end(); ++it) {
            if (it->second == wd) {
                watched_.erase(it);
                return;
            }
        }
    }

    int fd_;
    std::map<std::string, int, std::less<>> watched_;
};

// What the host has decoded, by kind and file; shared by the main thread and the read worker.
class Cache {
public:
    static Cache* find() {
        HostServices* services = Host::currentServices();
        return services ? &services->get<Cache>() : nullptr;
    }

    std::shared_ptr<const Asset> take(AssetKind kind, std::string_view path, const std::string& file) {
        std::lock_guard lock(mutex_);
        auto it = assets_.find(std::pair<AssetKind, std::string_view>(kind, file));
        // The same file asked for by another spelling of its path decodes under that one.
        if (it == assets_.end() || it->second->getPath() != path) return nullptr;
        return it->second;
    }

    void keep(AssetKind kind, const std::string& file, const std::shared_ptr<const Asset>& asset) {
        if (!asset) return;
        std::lock_guard lock(mutex_);
        const std::uintmax_t size = asset->getBytes().size();
        if (bytes_ + size > ResourceDatabase::maxCachedBytes) return;
        if (assets_.emplace(Key{kind, file}, asset).second) bytes_ += size;
    }

    // Where a path was found. A scene built in one frame asks for the same button caps and
    // icons many times, and every scene asks for them again. Within a frame a path found holds;
    // in a later frame it holds while the kernel tells of no entry made, removed or renamed in
    // its folders since (one read instead of a walk of the path), so a file removed is missing
    // from then on. Without that notice a path found holds for its frame only.
    std::optional<std::string> findLocated(const World* world, std::uint64_t frame, std::string_view root,
                                           std::string_view path, std::span<const char* const> extensions) {
        std::lock_guard lock(mutex_);
        useRoot(root);
        auto it = located_.find(std::string_view(keyOf(path, extensions)));
        if (it == located_.end()) return std::nullopt;
        Located& located = it->second;
        if (located.world != world || located.frame != frame) {
            if (!located.isWatched) {
                located_.erase(it);
                return std::nullopt;
            }
            if (watcher_.takeChanges()) {
                located_.clear();
                return std::nullopt;
            }
            located.world = world;
            located.frame = frame;
        }
        return located.file;
    }

    void keepLocated(const World* world, std::uint64_t frame, std::string_view root, std::string_view path,
                     std::span<const char* const> extensions, const std::string& file) {
        std::lock_guard lock(mutex_);
        useRoot(root);
        // News from before this look-up concerns paths kept earlier; they were all looked at then.
        if (watcher_.isOpen() && watcher_.takeChanges()) located_.clear();
        const bool isWatched = watcher_.isOpen() && watcher_.watchFolders(file, root);
        located_.insert_or_assign(keyOf(path, extensions), Located{file, world, frame, isWatched});
    }

private:
    struct Located {
        std::string file;
        // The frame it was last found or confirmed in.
        const World* world = nullptr;
        std::uint64_t frame = 0;
        bool isWatched = false;
    };

    void useRoot(std::string_view root) {
        if (root == locatedRoot_) return;
        located_.clear();
        locatedRoot_.assign(root);
    }

    // The path and the extensions tried, each ended by a NUL, in a buffer kept between calls.
    const std::string& keyOf(std::string_view path, std::span<const char* const> extensions) {
        key_.assign(path).push_back('\0');
        for (const char* extension : extensions) key_.append(extension).push_back('\0');
        return key_;
    }

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Key = std::pair<AssetKind, std::string>;
    // Looked up by a view of the file's name, so a load that finds its asset copies no name.
    struct KeyOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<AssetKind, std::string_view>(a.first, a.second) <
                   std::pair<AssetKind, std::string_view>(b.first, b.second);
        }
    };
    std::mutex mutex_;
    std::map<Key, std::shared_ptr<const Asset>, KeyOrder> assets_;
    // Of the resources folder locatedRoot_, by keyOf.
    std::unordered_map<std::string, Located, KeyHash, std::equal_to<>> located_;
    std::string locatedRoot_;
    std::string key_;
    FolderWatcher watcher_;
    std::uintmax_t bytes_ = 0;
};

// One background thread per host reads every asynchronous load in order and posts the result
// to the host's dispatcher. It is started on first use and joined when the host's services go,
// after the loads already asked for.
class Worker {
public:
    struct Job {
        std::shared_ptr<ResourceRequestBase> request;
        AssetKind kind;
        std::string path;
        std::string file;
        Cache* cache = nullptr;
    };
    using Deliver = void (*)(std::shared_ptr<ResourceRequestBase>, std::shared_ptr<const Asset>,
                             std::optional<ResourceFailure>);

    static Worker& get() {
        // The dispatcher and the cache are made first so that they outlive this worker.
        Dispatcher& completions = Dispatcher::main();
        HostServices& services = Host::requireServices("Engine::ResourceDatabase");
        services.get<Cache>();
        return services.get<Worker>(completions);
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
            if (job.cache) job.cache->keep(job.kind, job.file, result.asset);
            completions_.post([request = std::move(job.request), deliver, asset = std::move(result.asset),
                               failure = std::move(result.failure)]() mutable {
                deliver(std::move(request), std::move(asset), std::move(failure));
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
    auto found = locate(path, extensions);
    if (auto* file = std::get_if<std::string>(&found)) return std::filesystem::path(std::move(*file));
    return std::nullopt;
}

std::variant<std::string, ResourceFailure> ResourceDatabase::locate(std::string_view path,
                                                                  std::span<const char* const> extensions) {
    const std::string& root = Settings::get().resourcesPath;
    const World* world = World::current();
    Cache* cache = world ? Cache::find() : nullptr;
    const std::uint64_t frame = world ? world->getFrameCount() : 0;
    // Only a path that passed the check is kept.
    if (cache) {
        if (auto file = cache->findLocated(world, frame, root, path, extensions)) return *std::move(file);
    }
    if (!checkPath(path)) return failureOf(ResourceFailure::Reason::refused, path, "is refused: it could leave the resources folder");
    std::string base;
    base.reserve(root.size() + path.size() + 8);
    base.append(root);
    if (!base.empty() && base.back() != '/') base.push_back('/');
    base.append(path);
    std::optional<std::string> folder;
    std::string file;
    for (const char* extension : extensions) {
        file.assign(base).append(extension);
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) continue;
        if (S_ISREG(status.st_mode)) {
            if (cache) cache->keepLocated(world, frame, root, path, extensions, file);
            return file;
        }
        if (S_ISDIR(status.st_mode) && !folder) folder = file;
    }
    if (!folder) {
        struct stat status {};
        if (::stat(base.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) folder = base;
    }
    if (folder) return failureOf(ResourceFailure::Reason::folder, path, "(" + *folder + ") is a folder, not a file");
    std::string tried;
    for (const char* extension : extensions) tried += (tried.empty() ? "" : " or ") + std::string(extension);
    return failureOf(ResourceFailure::Reason::missing, path, "is missing: no " + tried + " file at " + base);
}

ResourceDatabase::Loaded ResourceDatabase::loadKind(std::string_view path, AssetKind kind,
                                                    std::span<const char* const> extensions) {
    auto found = locate(path, extensions);
    if (auto* failure = std::get_if<ResourceFailure>(&found)) return {nullptr, std::move(*failure)};
    const auto& file = std::get<std::string>(found);
    Cache* cache = Cache::find();
    if (cache) {
        if (auto kept = cache->take(kind, path, file)) return {std::move(kept), std::nullopt};
    }
    ReadResult result = decode(kind, std::string(path), file);
    if (result.failure && result.failure->isLogged()) Log::error(result.failure->message);
    if (cache) cache->keep(kind, file, result.asset);
    return {std::move(result.asset), std::move(result.failure)};
}

void ResourceDatabase::startAsync(std::shared_ptr<ResourceRequestBase> request, AssetKind kind,
                                  std::span<const char* const> extensions) {
    if (World* world = World::current()) request->requestFrame_ = world->getFrameCount();
    auto found = locate(request->getPath(), extensions);
    if (auto* failure = std::get_if<ResourceFailure>(&found)) {
        // Nothing to read; still completes in a later frame, like every asynchronous load.
        Dispatcher::main().post([request = std::move(request), failure = std::move(*failure)]() mutable {
            deliver(std::move(request), nullptr, std::move(failure));
        });
        return;
    }
    auto& file = std::get<std::string>(found);
    Worker& worker = Worker::get();
    Cache* cache = Cache::find();
    if (cache) {
        if (auto kept = cache->take(kind, request->getPath(), file)) {
            Dispatcher::main().post([request = std::move(request), kept = std::move(kept)]() mutable {
                deliver(std::move(request), std::move(kept), std::nullopt);
            });
            return;
        }
    }
    std::string path = request->getPath();
    worker.push({std::move(request), kind, std::move(path), std::move(file), cache}, &ResourceDatabase::deliver);
}

void ResourceDatabase::deliver(std::shared_ptr<ResourceRequestBase> request, std::shared_ptr<const Asset> asset,
                               std::optional<ResourceFailure> failure) {
    // A read that finished within the frame that asked waits one more drain, which is next frame.
    // A host shutting down drains for the last time: complete now rather than in another host.
    World* world = World::current();
    Host* host = Host::current();
    bool isLastDrain = host && host->isShutDown();
    if (!isLastDrain && world && request->requestFrame_ && *request->requestFrame_ == world->getFrameCount()) {
        Dispatcher::main().post([request = std::move(request), asset = std::move(asset),
                                 failure = std::move(failure)]() mutable {
            deliver(std::move(request), std::move(asset), std::move(failure));
        });
        return;
    }
    // The path check has logged a refusal already.
    if (failure && failure->isLogged() && failure->reason != ResourceFailure::Reason::refused) Log::error(failure->message);
    request->complete(std::move(asset), std::move(failure));
}

void ResourceDatabase::waitForPendingLoads() {
    if (Worker* worker = Worker::find()) worker->waitIdle();
}

std::size_t ResourceDatabase::getPendingLoadCount() {
    Worker* worker = Worker::find();
    return worker ? worker->pending() : 0;
}

} // namespace Engine
