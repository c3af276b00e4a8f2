#pragma once

#include "data/internaldata/Manager.h"
#include "data/save/Entity.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "engine/core/Host.h"
#include "tests/support/AsyncWait.h"
#include "tests/support/ScopedClock.h"
#include "tests/support/SettingsOverride.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace TestSupport {

// A player model and a save manager over a "Saved" folder of the test's own, for the code
// that reads and writes the player's progress. Files written before load() are what the game
// finds at start-up.
class SavedGame {
public:
    explicit SavedGame(std::string culture = "en-US")
        : settings_([&](Engine::Settings& s) {
              s.culture = culture;
              s.persistentDataPath = (dir_ / "data").string();
          }) {
        model = std::make_unique<Korvalin::Lumetria::Game::Managers::InternalData::Manager>();
        saves = std::make_unique<Korvalin::Lumetria::Game::Managers::Save::Manager>();
        saves->init();
    }

    // Writes a save file as the game does: byte-order mark, a line feed before each pair.
    static void writeSaved(std::string_view fileName, std::string_view pairs) {
        std::string bytes = "\xEF\xBB\xBF";
        std::size_t start = 0;
        while (start < pairs.size()) {
            std::size_t end = pairs.find('\n', start);
            if (end == std::string_view::npos) end = pairs.size();
            if (end > start) bytes += "\n" + std::string(pairs.substr(start, end - start));
            start = end + 1;
        }
        writeBytes(Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullDir() / fileName, bytes);
    }

    void load() { finish(saves->loadAsync()); }

    // Lets every pending save reach its file.
    static void settle() {
        for (int round = 0; round < 50; ++round) drainCompletions();
    }

    // A value as the file on disk holds it now; none when the file or the key is missing.
    static std::optional<std::string> saved(std::string_view fileName, std::string_view key) {
        const auto path = Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullDir() / fileName;
        if (!std::filesystem::exists(path)) return std::nullopt;
        return Korvalin::Lumetria::Game::Managers::Save::Entity::load(path)->getString(key);
    }

private:
    TempDir dir_{TempDir::memoryBase()};
    SettingsOverride settings_;
    ScopedClock clock_{utcTime(2024, 5, 6, 7, 8, 9)};
    // Runs the file worker; it goes after the managers and before the folder.
    Engine::Host host_;

public:
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Save::Manager> saves;
};

} // namespace TestSupport
