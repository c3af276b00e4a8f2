#pragma once

#include "data/internaldata/Manager.h"
#include "data/save/FileUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "meta/tournaments/Manager.h"
#include "meta/tournaments/TournamentType.h"
#include "meta/tournaments/Utils.h"
#include "support/StartUpScenes.h"
#include "ui/Base.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// A returning player's game started as a process starts it, through "PreStart" and "Start" to
// the real "MainMenu", against the game server double on the fixed clock (10:30 UTC, the
// server's time 10:00). The test gives the player's document on the server, the tournament
// file the last run left, and whether the server answers at all.
class MainMenuStart : public StartUpScenes {
protected:
    using MainMenu = Korvalin::Lumetria::Game::SceneControllers::MainMenu;
    using TournamentType = Korvalin::Lumetria::Game::Managers::Tournaments::TournamentType;
    using Model = Korvalin::Lumetria::Game::Managers::InternalData::Manager;

    static constexpr const char* serverTime = "2026 12 18 10 0 0";

    struct Player {
        std::string languageID = "en";
        int levelNumber = 11;
        // Every menu lesson taught, unless the test wants one.
        bool isMenuLessonsPassed = true;
        // Further changes to the player's document on the server.
        std::function<void(nlohmann::json&)> document;
        // The login fails on the network: the game starts offline.
        bool isOffline = false;
    };

    // An opponent of a tournament file: its score, no game played yet.
    struct Opponent {
        std::string name;
        int score = 0;
    };
    // The tournament file of a language as the last run left it.
    struct TournamentFile {
        TournamentType type = TournamentType::crosswordWordLetters;
        std::string beginTime = "2026 12 18 9 0 0";
        int pauseTime = 0;
        bool isEnded = false;
        bool isViewed = false;
        int score = 0;
        std::vector<Opponent> opponents;
    };

    static void writeTournament(const std::string& languageID, const TournamentFile& file) {
        std::string text = "\xEF\xBB\xBF" "1\n" + std::to_string(static_cast<int>(file.type)) + "\n" + file.beginTime + "\n" +
                           std::to_string(file.pauseTime) + "\n" + (file.isEnded ? "true" : "false") + "\n" +
                           (file.isViewed ? "true" : "false") + "\n" + std::to_string(file.score) + "\n" + file.beginTime + "\n";
        for (const auto& opponent : file.opponents) {
            text += "0\n" + opponent.name + "\n0\n" + std::to_string(opponent.score) + "\n0\n" + file.beginTime + "\n";
        }
        const auto path = Korvalin::Lumetria::Game::Managers::Tournaments::Utils::getFullFilename(languageID);
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path, text);
    }
    // A tournament the player stands at place in, among `count` players in all.
    static std::vector<Opponent> opponentsFor(int place, int playerScore, int count = 50) {
        std::vector<Opponent> opponents;
        for (int i = 1; i < count; ++i) {
            // Those before the player score more, those after less.
            const int score = i < place ? playerScore + 100 - i : std::max(0, playerScore - i);
            opponents.push_back({"Opponent " + std::to_string(i), score});
        }
        return opponents;
    }

    // An English player at that level with those changes to the document.
    MainMenu* startMenu(int levelNumber, std::function<void(nlohmann::json&)> change = {}, bool isMenuLessonsPassed = true) {
        Player player;
        player.levelNumber = levelNumber;
        player.document = std::move(change);
        player.isMenuLessonsPassed = isMenuLessonsPassed;
        return startMenu(player);
    }
    // Starts the game and steps until its menu has shown; null when it did not.
    MainMenu* startMenu(const Player& player) {
        auto account = game.addAccount("device-abc");
        userID_ = account.userID;
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        const std::string levelKey = player.languageID == "ru" ? "levelRu" : "levelEn";
        game.changeDocument(account.userID, [&](nlohmann::json& d) {
            d["languageID"] = player.languageID;
            d[levelKey]["number"] = player.levelNumber;
            // The level lessons as taught; the menu's as the test wants them.
            for (const char* flag : ServerDouble::tutorialFlags()) d[flag] = false;
            for (const char* flag : ServerDouble::tutorialFlags()) d[flag] = std::string(flag).find("Level") != std::string::npos ||
                                                                              std::string(flag).find("Dictionary") != std::string::npos;
            if (player.isMenuLessonsPassed) ServerDouble::passMenuLessons(d);
            d["username"] = "Ann";
            if (player.document) player.document(d);
        });
        // The saves hold what the server holds, as the last run left them: an offline start reads them.
        const auto saved = document();
        std::string common = "languageID=" + player.languageID + "\nusername=" + saved.value("username", std::string());
        for (const char* flag : ServerDouble::tutorialFlags()) common += std::string("\n") + flag + "=" + (saved[flag].get<bool>() ? "true" : "false");
        writeSaved("Common.txt", common);
        writeSaved(player.languageID == "ru" ? "LevelRu.txt" : "LevelEn.txt",
                   std::string(player.languageID == "ru" ? "pool=6" : "pool=8") + "\nnumber=" + std::to_string(player.levelNumber));
        game.setCurrentTime(serverTime);
        if (player.isOffline) game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::closeConnection));
        // A player on level 1 goes on from the loading screen to the level: the menu opens first.
        start(player.levelNumber == 1 ? "MainMenu" : "PreStart");
        if (!runUntilActive("MainMenu")) {
            ADD_FAILURE() << "the menu did not become active";
            return nullptr;
        }
        MainMenu* menu = nullptr;
        const bool isShown = http.runUntil([&] {
            waitForBackgroundWork();
            auto found = findOne<MainMenu>();
            menu = found.get();
            return menu && menu->getIsSceneShown();
        });
        if (!isShown) {
            ADD_FAILURE() << "the menu was not shown";
            return nullptr;
        }
        return menu;
    }

    // Frames of the fixed step; each lets the file worker finish and the replies come.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            waitForBackgroundWork();
            http.step();
        }
    }
    template <typename Predicate>
    bool runUntil(Predicate predicate, int maxFrames = 1200) {
        return http.runUntil(
            [&] {
                waitForBackgroundWork();
                return predicate();
            },
            static_cast<std::uint64_t>(maxFrames));
    }

    Engine::UI::Driver driver() { return Engine::UI::Driver(http.host()); }
    void tap(const Engine::Object& object) { driver().clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object))); }
    void tap(const Engine::Component& component) { tap(*component.getObject()); }

    Model& model() { return *Model::getInstance(); }
    nlohmann::json document() { return game.document(userID_); }
    int userID() const { return userID_; }

    // The player's account on the server.
    int userID_ = 0;
};

} // namespace TestSupport
