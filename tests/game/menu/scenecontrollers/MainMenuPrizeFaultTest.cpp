#include "menu/scenecontrollers/MainMenu.h"

#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Journal.h"
#include "data/utils/TimeUtils.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "meta/tournaments/Utils.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"
#include "support/MainMenuStart.h"
#include "ui/gift/GiftScreen.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace fs = std::filesystem;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

enum class Prize : std::uint8_t { dailyWord, tournament };
enum class Fault : std::uint8_t { unwritable, full };

// Every write of the data folder fails while it lives. Unwritable: a folder stands where each
// file's temporary copy would be made (the tests run as root, which no file mode stops). Full: a
// file size limit of 0 bytes, so every write fails as on a full disk.
class BrokenDisk {
public:
    explicit BrokenDisk(Fault fault) : fault_(fault) {
        if (fault_ == Fault::full) {
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            const rlimit none{0, saved_.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &none);
            return;
        }
        using Game::Managers::Save::AtomicFile;
        const fs::path saved = Game::Managers::Save::FileUtils::getFullDir();
        for (const char* name : {"Network.txt", "Login.txt", "Common.txt", "ShopProducts.json", "LevelEn.txt", "LevelRu.txt",
                                 "DailyWordEn.txt", "DailyWordRu.txt", "Notifications.txt", "Journal.txt"}) {
            blocked_.push_back(AtomicFile::temporaryPath(saved / name));
        }
        for (const char* language : {"en", "ru"}) {
            blocked_.push_back(AtomicFile::temporaryPath(Game::Managers::Tournaments::Utils::getFullFilename(language)));
        }
        for (const auto& path : blocked_) fs::create_directories(path);
    }
    ~BrokenDisk() {
        if (fault_ == Fault::full) ::setrlimit(RLIMIT_FSIZE, &saved_);
        for (const auto& path : blocked_) fs::remove(path);
    }
    BrokenDisk(const BrokenDisk&) = delete;
    BrokenDisk& operator=(const BrokenDisk&) = delete;

private:
    Fault fault_;
    rlimit saved_{};
    std::vector<fs::path> blocked_;
};

// One run of the game, from its start to the menu of an English player whose prize waits: tenth
// place in yesterday's ended tournament (on level 12), or the complete daily word "moon" (on
// level 5). A run is a whole process: the next one starts on a copy of its data folder, against
// a server that holds what this one's held at its end.
class PrizeRun : public TestSupport::MainMenuStart {
public:
    void TestBody() override {}
    using MainMenuStart::run;
    using MainMenuStart::settle;

    static constexpr int tournamentCoins = 50;
    static constexpr int dailyWordCoins = 40;

    MainMenu* begin(Prize prize, const std::optional<nlohmann::json>& serverDocument, const fs::path& lastData) {
        prize_ = prize;
        if (!lastData.empty()) {
            fs::copy(lastData, dataPath(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        } else if (prize == Prize::tournament) {
            TournamentFile file;
            file.type = TournamentType::additionalWords;
            file.beginTime = "2026 12 17 9 0 0";
            file.isEnded = true;
            file.score = 20;
            file.opponents = opponentsFor(10, file.score);
            writeTournament("en", file);
        }
        Player player;
        // Below level 11 no tournament is made: the daily word's prize comes alone.
        player.levelNumber = prize == Prize::tournament ? 12 : 5;
        player.document = [&](nlohmann::json& d) {
            if (serverDocument) {
                d = *serverDocument;
                return;
            }
            d["coins"] = 100;
            if (prize != Prize::dailyWord) return;
            const auto date = Game::Types::DateTime::utcNow().addSeconds(-600);
            d["dailyWordEn"] = {{"time", Game::Utils::TimeUtils::toCrossTimeStampString(date)}, {"word", "moon"}, {"openedLetters", "0 1 2 3"}};
        };
        menu_ = startMenu(player);
        return menu_;
    }

    // The prize's gift screen, once it shows.
    bool waitForGift() { return runUntil([&] { return gifts().getIsShown(); }, 900); }
    void pickUpGift() {
        run(1.0f);
        tap(*gifts().getObject()->findChild("ButtonPickUp"));
    }
    // Until the prize's window lets the player go, then closed through its frame's button.
    bool closeWindow() {
        auto& window = this->window();
        if (!runUntil([&] { return !window.getIsCantCloseWindow() && !gifts().getIsShown(); }, 600)) return false;
        run(0.5f);
        const std::string path = std::string("Canvas/") + (prize_ == Prize::tournament ? "TournamentWindow" : "DailyWordWindow") +
                                 "/PlaceButtonClose/ButtonClose";
        if (!driver().click(path)) return false;
        return runUntil([&] { return window.getWindow().getAnimVisibilityState() == Visibility::hidden; }, 300);
    }

    int coins() { return model().getCoinsCount(); }
    static std::optional<std::string> savedCoins() { return saved("Common.txt", "coins"); }
    // Line 6 of the tournament's file: the result seen.
    static std::string savedResultSeen() {
        const std::string file = TestSupport::readBytes(Game::Managers::Tournaments::Utils::getFullFilename("en"));
        std::size_t start = 0;
        for (int line = 1; line < 6; ++line) start = file.find('\n', start) + 1;
        return file.substr(start, file.find('\n', start) - start);
    }
    static std::optional<std::string> savedDailyWord() { return saved("DailyWordEn.txt", "word"); }
    fs::path dataPath() const { return dir_.path() / "data"; }
    nlohmann::json serverDocument() { return document(); }

private:
    Game::UI::Gift::GiftScreen& gifts() { return *menu_->getReferences().uiGiftScreen; }
    Game::UI::UniversalWindow::UniversalWindowLogic& window() {
        const auto& refs = menu_->getReferences();
        if (prize_ == Prize::tournament) return *refs.uiTournamentWindow;
        return *refs.uiDailyWordWindow;
    }

    Prize prize_ = Prize::dailyWord;
    MainMenu* menu_ = nullptr;
};

struct FaultCase {
    const char* name;
    Prize prize;
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class MainMenuPrizeFault : public ::testing::TestWithParam<FaultCase> {};

// The menu pays a prize while no file can be written: the save's error is logged once, the
// window still lets the player close it, and nothing of the prize reaches the disk. The next
// start, with space again, pays the prize once.
TEST_P(MainMenuPrizeFault, APrizeThatCannotBeSavedLetsItsWindowCloseAndIsPaidOnceAtTheNextStart) {
    const FaultCase& c = GetParam();
    TestSupport::TempDir kept;
    const fs::path data = kept / "data";
    nlohmann::json document;
    {
        PrizeRun first;
        ASSERT_TRUE(first.begin(c.prize, std::nullopt, {}));
        const int before = first.coins();
        ASSERT_EQ(before, 100);
        TestSupport::LogCapture log;
        {
            BrokenDisk broken(c.fault);
            ASSERT_TRUE(first.waitForGift());
            first.pickUpGift();
            ASSERT_TRUE(first.closeWindow()) << "the prize's window stays locked";
            first.settle();
        }
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains("not saved", Engine::Log::Type::error));
        EXPECT_EQ(log.count(Engine::Log::Type::exception), 0u);
        // Nothing of it on the disk, nor sent: the player still has it in this run.
        EXPECT_EQ(PrizeRun::savedCoins(), "100");
        if (c.prize == Prize::tournament) EXPECT_EQ(PrizeRun::savedResultSeen(), "false");
        else EXPECT_EQ(PrizeRun::savedDailyWord(), "moon");
        document = first.serverDocument();
        EXPECT_EQ(document["coins"], 100);
        fs::copy(first.dataPath(), data, fs::copy_options::recursive);
    }
    PrizeRun next;
    ASSERT_TRUE(next.begin(c.prize, document, data));
    ASSERT_TRUE(next.waitForGift()) << "the owed prize is not paid";
    next.pickUpGift();
    ASSERT_TRUE(next.closeWindow());
    next.settle();
    const int paid = c.prize == Prize::tournament ? PrizeRun::tournamentCoins : PrizeRun::dailyWordCoins;
    EXPECT_EQ(next.coins(), 100 + paid);
    EXPECT_EQ(PrizeRun::savedCoins(), std::to_string(100 + paid));
    if (c.prize == Prize::tournament) EXPECT_EQ(PrizeRun::savedResultSeen(), "true");
    else EXPECT_NE(PrizeRun::savedDailyWord(), "moon");
    // Paid once: nothing more shows in the rest of the visit.
    next.run(3.0f);
    EXPECT_EQ(next.coins(), 100 + paid);
}

INSTANTIATE_TEST_SUITE_P(Prizes, MainMenuPrizeFault,
                         ::testing::Values(FaultCase{"DailyWordOnAnUnwritableFolder", Prize::dailyWord, Fault::unwritable},
                                           FaultCase{"DailyWordOnAFullDisk", Prize::dailyWord, Fault::full},
                                           FaultCase{"TournamentOnAnUnwritableFolder", Prize::tournament, Fault::unwritable},
                                           FaultCase{"TournamentOnAFullDisk", Prize::tournament, Fault::full}),
                         TestSupport::CaseName());

} // namespace
