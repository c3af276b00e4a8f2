/*
 * Holds the converted getData reply: the language, the fields of the player table, and a level
 * record and a daily word for each of two languages. The table's accessors are generated, while
 * the other members have theirs written by hand. toData fills the object from Json, so a new
 * hand-written member needs a line there too.
 */
#pragma once

#include "data/internaldata/PlayerFields.h"
#include "data/network/http/server/DataBase.h"
#include "server/network/http/server/getdata/DailyWord.h"
#include "server/network/http/server/getdata/DataLevel.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// The player's data from the server, with its dates read.
class Data : public DataBase {
public:
    const std::string& getLanguageID() const { return languageID_; }
    void setLanguageID(std::string languageID) { languageID_ = std::move(languageID); }
    // A get and a set for each field of the player table, named after its server member.
#define LUMETRIA_DATA_ACCESSORS(file, section, Type, name, Name, ...)                                                 \
    Managers::InternalData::PlayerFields::Access<Type> get##Name() const { return fields_.name; }                      \
    void set##Name(Type value) { fields_.name = std::move(value); }
    // Expands the macro once per table row: a row with name coins and Name Coins, say, would give
    // getCoins and setCoins, both working on fields_.coins.
    LUMETRIA_PLAYER_FIELDS(LUMETRIA_DATA_ACCESSORS)
#undef LUMETRIA_DATA_ACCESSORS
    const Managers::InternalData::PlayerFields::Values& getFieldValues() const { return fields_; }
    // Replaces the whole table at once, so a value given earlier through a single setter is lost;
    // call the single setters after this one.
    void setFieldValues(Managers::InternalData::PlayerFields::Values fields) { fields_ = std::move(fields); }
    const DataLevel& getLevelEn() const { return levelEn_; }
    void setLevelEn(DataLevel levelEn) { levelEn_ = std::move(levelEn); }
    const DataLevel& getLevelRu() const { return levelRu_; }
    void setLevelRu(DataLevel levelRu) { levelRu_ = std::move(levelRu); }
    const DailyWord& getDailyWordEn() const { return dailyWordEn_; }
    void setDailyWordEn(DailyWord dailyWordEn) { dailyWordEn_ = std::move(dailyWordEn); }
    const DailyWord& getDailyWordRu() const { return dailyWordRu_; }
    void setDailyWordRu(DailyWord dailyWordRu) { dailyWordRu_ = std::move(dailyWordRu); }

private:
    std::string languageID_;
    // Shared by the generated accessors and by getFieldValues and setFieldValues, so a change
    // through one shows in the other.
    Managers::InternalData::PlayerFields::Values fields_;
    DataLevel levelEn_;
    DataLevel levelRu_;
    DailyWord dailyWordEn_;
    DailyWord dailyWordRu_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
