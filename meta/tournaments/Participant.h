#pragma once

#include "data/types/DateTime.h"
#include "data/utils/CountUtils.h"
#include "meta/tournaments/TournamentType.h"

#include <string>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

class Player;
class Tournament;

// One row of a tournament: the player or a simulated opponent.
class Participant {
public:
    virtual ~Participant() = default;

    // Credits what is due at currentTime; true when anything was credited.
    virtual bool requestBotUpdate(Player& player, const Types::DateTime& currentTime);
    // Credits everything due by the end of the tournament's day.
    virtual void calcBotToEnd(Player& player);

    void setTournament(Tournament* tournament) { tournament_ = tournament; }
    Tournament* getTournament() const { return tournament_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setAvatar(std::string avatar) { avatar_ = std::move(avatar); }
    const std::string& getAvatar() const { return avatar_; }
    void setScore(int score) { score_ = score; }
    int getScore() const { return score_; }
    void addScore(int score) { score_ = Game::Utils::CountUtils::add(score_, score); }
    void setLastTime(const Types::DateTime& lastTime) { lastTime_ = lastTime; }
    const Types::DateTime& getLastTime() const { return lastTime_; }

protected:
    // Throw std::logic_error while the participant belongs to no tournament.
    const std::string& getLanguageID() const;
    TournamentType getTournamentType() const;
    Types::DateTime getTournamentBeginTime() const;

private:
    const Tournament& owner() const;

    Tournament* tournament_ = nullptr;
    std::string name_;
    std::string avatar_;
    int score_ = 0;
    Types::DateTime lastTime_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
