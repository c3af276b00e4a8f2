#pragma once

#include "data/save/Entity.h"
#include "data/save/FileUtils.h"
#include "server/connection/Manager.h"
#include "server/connection/setdata/ValueTable.h"
#include "support/ServerFixture.h"

#include "engine/core/Worker.h"
#include "support/AsyncWait.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

// The server fixture for the data fronts: the real connection manager, the save files of a
// fresh folder read back from disk, and a way to let pending saves reach their files.
class FrontsFixture : public ServerFixture {
protected:
    using Connection = Korvalin::Lumetria::Game::Managers::Connection::Manager;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static Connection& connection() { return *Connection::getInstance(); }

    // Steps frames until the predicate holds. File writes and resource reads run on worker threads
    // and a frame without network activity is short, so each frame first lets them finish.
    template <typename Predicate>
    bool until(Predicate predicate, std::uint64_t maxFrames = 3000, float deltaTime = HttpTestHost::frameTime) {
        return host.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                return predicate();
            },
            maxFrames, deltaTime);
    }
    // Runs a call to its end over frames.
    template <typename Task>
    auto run(Task task, std::uint64_t maxFrames = 3000, float deltaTime = HttpTestHost::frameTime) {
        EXPECT_TRUE(until([&] { return task.isDone(); }, maxFrames, deltaTime));
        return task.result();
    }

    // A value as the file on disk holds it; none when the file or the key is missing.
    static std::optional<std::string> saved(std::string_view fileName, std::string_view key) {
        const auto path = Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullDir() / fileName;
        if (!std::filesystem::exists(path)) return std::nullopt;
        return Korvalin::Lumetria::Game::Managers::Save::Entity::load(path)->getString(key);
    }
    static bool exists(std::string_view fileName) {
        return std::filesystem::exists(Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullDir() / fileName);
    }

    // Lets the saves started on their own (the owed-upload mark) finish.
    void settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            host.step();
            drainCompletions();
        }
    }

    // A front's network failure as the connection manager sees it.
    void goOffline() {
        connection().setIsOnline(false, false);
        settle();
    }

    // Stores each value under its setData name in the entities.
    static void store(const Parameters& values) {
        for (const auto& [name, value] : values) {
            EXPECT_TRUE(Korvalin::Lumetria::Game::Managers::Connection::SetData::ValueTable::store(name, value)) << name;
        }
    }

    // The fields of a request after its four common ones.
    static Parameters valuesOf(const ServerDouble::Recorded& request) {
        return Parameters(request.fields.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, request.fields.size())), request.fields.end());
    }
    static std::map<std::string, std::string> sorted(const Parameters& values) {
        return std::map<std::string, std::string>(values.begin(), values.end());
    }
};

} // namespace TestSupport
