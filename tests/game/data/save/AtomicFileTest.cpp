#include "data/save/AtomicFile.h"

#include "data/save/Entity.h"
#include "data/save/Writer.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "support/AsyncWait.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using Korvalin::Lumetria::Game::Managers::Save::AtomicFile;
using Korvalin::Lumetria::Game::Managers::Save::Entity;

// Holds the file worker inside a job until released, so that writes queue up behind it.
class WorkerGate {
public:
    WorkerGate() {
        Engine::Worker::io().post([this] {
            std::unique_lock lock(mutex_);
            isHeld_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return isReleased_; });
        });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isHeld_; });
    }
    ~WorkerGate() { release(); }
    void release() {
        {
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isHeld_ = false;
    bool isReleased_ = false;
};

std::shared_ptr<Entity> entityWith(const std::string& value) {
    auto entity = Entity::create();
    entity->addOrUpdate("value", value);
    return entity;
}

} // namespace

TEST(SaveAtomicFile, OverlappingSavesEndWithTheOneStartedLast) {
    TestSupport::TempDir dir;
    Engine::Host host;
    const auto path = dir / "Common.txt";
    auto entity = entityWith("first");
    Engine::Async<void> first, second, third;
    {
        WorkerGate gate;
        first = entity->saveAsync(path);
        entity->addOrUpdate("value", "second");
        second = entity->saveAsync(path);
        // A synchronous save supersedes the two still queued: they must not rename over it.
        entity->addOrUpdate("value", "third");
        entity->save(path);
        EXPECT_EQ(Entity::load(path)->getString("value"), "third");
        gate.release();
        TestSupport::finish(first);
        TestSupport::finish(second);
    }
    EXPECT_EQ(Entity::load(path)->getString("value"), "third");

    // An asynchronous save started after the synchronous one wins in turn.
    entity->addOrUpdate("value", "fourth");
    third = entity->saveAsync(path);
    entity->addOrUpdate("value", "changed after the call");
    TestSupport::finish(third);
    EXPECT_EQ(Entity::load(path)->getString("value"), "fourth");
}

TEST(SaveAtomicFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TestSupport::TempDir dir;
    Engine::Host host;
    EXPECT_THROW(AtomicFile::write(dir / "missing" / "a.txt", "x"), std::filesystem::filesystem_error);
    EXPECT_THROW(TestSupport::finish(AtomicFile::writeAsync(dir / "missing" / "a.txt", "x")),
                 std::filesystem::filesystem_error);

    // A folder standing where the file should be cannot be replaced.
    std::filesystem::create_directory(dir / "taken.txt");
    EXPECT_THROW(AtomicFile::write(dir / "taken.txt", "x"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(dir / "taken.txt")));
}

TEST(SaveAtomicFile, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    TestSupport::TempDir dir;
    AtomicFile::write(dir / "a.txt", std::string(10000, 'x'));
    EXPECT_EQ(AtomicFile::read(dir / "a.txt", 10000), std::string(10000, 'x'));
    EXPECT_EQ(AtomicFile::read(dir / "none.txt", 10000), std::nullopt);
    // A missing folder is a missing file too, even under a plain file.
    EXPECT_EQ(AtomicFile::read(dir / "a.txt" / "b.txt", 10000), std::nullopt);
    EXPECT_FALSE(AtomicFile::checkIsReadable(dir / "none.txt"));
    EXPECT_FALSE(AtomicFile::checkIsReadable(dir / "a.txt" / "b.txt"));
    EXPECT_TRUE(AtomicFile::checkIsReadable(dir / "a.txt"));
    std::filesystem::create_directory(dir / "dir.txt");
    EXPECT_THROW(AtomicFile::read(dir / "dir.txt", 10000), std::filesystem::filesystem_error);
    try {
        AtomicFile::checkIsReadable(dir / "dir.txt");
        ADD_FAILURE() << "a folder was taken for a readable file";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
        EXPECT_EQ(e.path1(), dir / "dir.txt");
    }
}

// A file larger than the read takes is refused before its bytes are read: one sparse file of
// 8 GiB costs no memory, and one whose size the system does not tell is read no further than
// one byte past the limit.
TEST(SaveAtomicFile, AFileLargerThanTheReadTakesIsRefusedUnread) {
    TestSupport::TempDir dir;
    Engine::Host host;
    AtomicFile::write(dir / "a.txt", std::string(100, 'x'));
    EXPECT_EQ(AtomicFile::read(dir / "a.txt", 100), std::string(100, 'x'));
    std::filesystem::resize_file(dir / "a.txt", std::uintmax_t{8} << 30);
    const std::filesystem::path unsized = "/proc/self/status";
    for (const std::filesystem::path& path : {dir / "a.txt", unsized}) {
        SCOPED_TRACE(path);
        try {
            (void)AtomicFile::read(path, 100);
            ADD_FAILURE() << "a file over the limit was read";
        } catch (const AtomicFile::TooLargeError& e) {
            EXPECT_EQ(e.code(), std::errc::file_too_large);
            EXPECT_EQ(e.path1(), path);
            EXPECT_EQ(e.getMaxSize(), 100u);
        }
    }
    EXPECT_THROW(TestSupport::finish(AtomicFile::readAsync(dir / "a.txt", 100)), AtomicFile::TooLargeError);
}

TEST(SaveAtomicFile, StrayTemporaryFileIsRemoved) {
    TestSupport::TempDir dir;
    TestSupport::writeBytes(AtomicFile::temporaryPath(dir / "a.txt"), "half");
    EXPECT_TRUE(AtomicFile::removeStrayTemporary(dir / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(dir / "a.txt")));
    EXPECT_FALSE(AtomicFile::removeStrayTemporary(dir / "a.txt"));
}

// A child process writes the two contents in turn, over and over, and is killed at a random
// moment; the file must always hold one of them whole. The child writes prepared bytes, so
// that its time goes to the file and not to building the text.
TEST(SaveAtomicFile, KilledWhileSavingLeavesTheOldOrTheNewContent) {
    TestSupport::TempDir dir;
    Engine::Host host;
    const auto path = dir / "Login.txt";
    const std::string bytesA = Korvalin::Lumetria::Game::Managers::Save::Writer::serialize({{"value", std::string(60000, 'a')}});
    const std::string bytesB = Korvalin::Lumetria::Game::Managers::Save::Writer::serialize({{"value", std::string(60000, 'b')}});
    AtomicFile::write(path, bytesA);
    // No write may be under way in another thread when the child is forked.
    AtomicFile::waitForPendingWrites();

    std::mt19937 random(20240229);
    std::uniform_int_distribution<long> delayNanoseconds(0, 2'000'000);
    for (int round = 0; round < 25; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int i = 0;; ++i) {
                AtomicFile::write(path, i % 2 == 0 ? bytesB : bytesA);
                if (i == 0) (void)!::write(ready[1], "r", 1);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        timespec delay{0, delayNanoseconds(random)};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const std::string now = TestSupport::readBytes(path);
        ASSERT_TRUE(now == bytesA || now == bytesB) << "round " << round << ": the file holds " << now.size() << " bytes";
        AtomicFile::removeStrayTemporary(path);
    }
}
