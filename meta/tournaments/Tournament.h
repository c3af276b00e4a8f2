#pragma once

#include "common/lumetriabase/TournamentLevelsInfo.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"
#include "meta/tournaments/Participant.h"
#include "meta/tournaments/Player.h"
#include "meta/tournaments/TournamentPlayer.h"
#include "meta/tournaments/TournamentType.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

class ITournamentWindow;

// What new opponents are planned from: the language's level counts and names, and where the
// player stands.
struct BotContext {
    const Common::LumetriaBase::TournamentLevelsInfo* levelsInfo = nullptr;
    const std::vector<std::string>* names = nullptr;
    int playerLevelNumber = 1;
    int levelsCount = 0;
};

// One day-long contest of one language between the player and the simulated opponents: its
// clock (the day, then the pause after the result was seen), the ranking and its text file.
class Tournament {
public:
    static constexpr int dayLength = 86400;
    static constexpr int botsCount = 49;

    // A new tournament.
    Tournament(TournamentType tournamentType, std::string languageID, const Types::DateTime& beginTime,
               const Types::DateTime& currentTime);
    // A tournament read back from its file.
    Tournament(TournamentType tournamentType, std::string languageID, const Types::DateTime& beginTime,
               const Types::DateTime& currentTime, int pauseTime, bool isEnded, bool isViewedAfterEnded);
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    // Adds the 49 opponents. Throws for a language without hour factors, a planned level
    // missing from the counts, or an empty name list.
    void createBots(const Types::DateTime& currentTime, const BotContext& context);
    // Takes ownership of a participant and points it at this tournament.
    void addParticipant(std::unique_ptr<Participant> participant);

    bool addPlayerScore(int score);
    // Throws std::logic_error when there are no interface texts to name the player's row.
    void setDataForTournamentWindow(ITournamentWindow& window) const;
    // Ranked by score alone; equal scores keep the list order, so every use agrees.
    std::vector<Types::MainMenu::TournamentPlayer> getRanking(std::string_view youText) const;
    int getPlayerPlace() const;
    int getPlayerScore() const;
    std::pair<int, int> getPlayerPlaceAndScore() const;

    bool updateEnd();
    bool updatePause();
    bool checkRecalcTimeAvailable() const { return remainingTime_ != 0; }
    void recalcTime(const Types::DateTime& currentTime);
    int getRemainingTime() const { return remainingTime_; }
    int getRemainingTime(const Types::DateTime& currentTime) const;
    void setIsViewedAfterEnded(const Types::DateTime& currentTime);
    bool end(bool isCalcToEnd);

    bool requestBotsUpdate(const Types::DateTime& currentTime);

    const std::string& getLanguageID() const { return languageID_; }
    TournamentType getTournamentType() const { return tournamentType_; }
    const Types::DateTime& getBeginTime() const { return beginTime_; }
    int getPauseTime() const { return pauseTime_; }
    bool getIsEnded() const { return isEnded_; }
    bool getIsViewedAfterEnded() const { return isViewedAfterEnded_; }
    Player& getPlayer() { return *player_; }
    const Player& getPlayer() const { return *player_; }
    const std::vector<std::unique_ptr<Participant>>& getParticipants() const { return participants_; }

    // The file's whole text.
    std::string toText() const;
    // Reads a file's text; languageID comes from the file name. Throws FormatException for a
    // text that does not follow the format.
    static std::unique_ptr<Tournament> fromText(std::string languageID, std::string_view text,
                                                const Types::DateTime& currentTime);

    // Writes Utils::getFullFilename(languageID); a later save of the same file wins.
    Engine::Async<void> saveAsync() const;
    // Throws std::runtime_error for a missing file, FormatException for a bad one,
    // Save::AtomicFile::TooLargeError unread for one larger than Constants::maxSaveFileSize, and
    // std::filesystem::filesystem_error for one that cannot be read.
    static Engine::Async<std::unique_ptr<Tournament>> loadAsync(std::string filename, Types::DateTime currentTime);

private:
    int secondsLeftOfDay(const Types::DateTime& currentTime) const;
    int secondsLeftOfPause(const Types::DateTime& currentTime) const;

    std::string languageID_;
    TournamentType tournamentType_;
    Types::DateTime beginTime_;
    int pauseTime_ = 0;
    bool isEnded_ = false;
    bool isViewedAfterEnded_ = false;
    int remainingTime_ = 0;
    Player* player_ = nullptr;
    std::vector<std::unique_ptr<Participant>> participants_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
