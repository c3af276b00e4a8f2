#include "data/save/FolderLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Korvalin::Lumetria::Game::Managers::Save::FolderLock;
using Status = FolderLock::Status;

TEST(SaveFolderLock, TheFolderIsInUseWhileItIsHeldAndFreeOnceItIsLetGo) {
    TestSupport::TempDir dir;
    std::optional<FolderLock> held(std::in_place, dir.path());
    ASSERT_EQ(held->getStatus(), Status::locked) << held->getProblem();
    {
        // Another open of the same file is as another game: it is kept out.
        FolderLock second(dir.path());
        EXPECT_EQ(second.getStatus(), Status::inUse);
        EXPECT_EQ(second.getHolder(), static_cast<long>(::getpid()));
    }
    held.reset();
    FolderLock again(dir.path());
    EXPECT_EQ(again.getStatus(), Status::locked);
    EXPECT_TRUE(std::filesystem::is_regular_file(FolderLock::getPath(dir.path())));
}

// A child that takes the folder and then waits to be killed, as is or as another program it
// runs in its place (exec); its pid once it has tried, or -1 when it did not get the lock.
pid_t startHolder(const std::filesystem::path& folder, bool isExec) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        FolderLock lock(folder);
        const char status = lock.getStatus() == Status::locked ? 'y' : 'n';
        (void)!::write(ready[1], &status, 1);
        if (isExec) ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char status = 0;
    const bool isReady = child > 0 && ::read(ready[0], &status, 1) == 1 && status == 'y';
    ::close(ready[0]);
    return isReady ? child : -1;
}

void kill(pid_t child) {
    ::kill(child, SIGKILL);
    int exit = 0;
    ::waitpid(child, &exit, 0);
}

// The lock goes with the process that held it, however it ended.
TEST(SaveFolderLock, AProcessKilledWhileHoldingTheFolderLeavesItFree) {
    TestSupport::TempDir dir;
    const pid_t holder = startHolder(dir.path(), false);
    ASSERT_GT(holder, 0);
    {
        FolderLock meanwhile(dir.path());
        EXPECT_EQ(meanwhile.getStatus(), Status::inUse);
        EXPECT_EQ(meanwhile.getHolder(), static_cast<long>(holder));
    }
    kill(holder);
    FolderLock after(dir.path());
    EXPECT_EQ(after.getStatus(), Status::locked);
}

// A program the game starts (a browser for a link) does not keep the folder once the game is gone.
TEST(SaveFolderLock, AProgramStartedByTheHolderHoldsNothing) {
    TestSupport::TempDir dir;
    const pid_t holder = startHolder(dir.path(), true);
    ASSERT_GT(holder, 0);
    // The child's program turns into /bin/sleep a moment before the kernel closes its files, so
    // the folder is tried until it is free or five seconds have passed.
    std::optional<FolderLock> meanwhile;
    for (int i = 0; i < 500 && !meanwhile; ++i) {
        meanwhile.emplace(dir.path());
        if (meanwhile->getStatus() != Status::locked) {
            meanwhile.reset();
            ::usleep(10000);
        }
    }
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(holder) + "/exe", error).filename();
    kill(holder);
    EXPECT_TRUE(meanwhile) << "the folder stayed held after the holder ran another program";
    EXPECT_EQ(program, "sleep");
}

TEST(SaveFolderLock, AFolderThatIsNotThereCannotBeLockedAndSaysWhere) {
    TestSupport::TempDir dir;
    try {
        FolderLock lock(dir / "missing");
        ADD_FAILURE() << "locked a folder that is not there";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(e.path1(), FolderLock::getPath(dir / "missing"));
    }
}

} // namespace
