#pragma once

#include "data/network/http/server/DataBase.h"
#include "data/types/DateTime.h"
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
    bool getIsSounds() const { return isSounds_; }
    void setIsSounds(bool isSounds) { isSounds_ = isSounds; }
    bool getIsMusic() const { return isMusic_; }
    void setIsMusic(bool isMusic) { isMusic_ = isMusic; }
    int getExperience() const { return experience_; }
    void setExperience(int experience) { experience_ = experience; }
    const std::string& getUsername() const { return username_; }
    void setUsername(std::string username) { username_ = std::move(username); }
    int getCoins() const { return coins_; }
    void setCoins(int coins) { coins_ = coins; }
    int getStars() const { return stars_; }
    void setStars(int stars) { stars_ = stars; }
    const Types::DateTime& getShopCoinsForAdvertisingLastUsedTime() const { return shopCoinsForAdvertisingLastUsedTime_; }
    void setShopCoinsForAdvertisingLastUsedTime(Types::DateTime shopCoinsForAdvertisingLastUsedTime) { shopCoinsForAdvertisingLastUsedTime_ = std::move(shopCoinsForAdvertisingLastUsedTime); }
    int getLightHints() const { return lightHints_; }
    void setLightHints(int lightHints) { lightHints_ = lightHints; }
    int getHammerHints() const { return hammerHints_; }
    void setHammerHints(int hammerHints) { hammerHints_ = hammerHints; }
    int getZipperHints() const { return zipperHints_; }
    void setZipperHints(int zipperHints) { zipperHints_ = zipperHints; }
    const Types::DateTime& getLightHintForAdvertisingLastUsedTime() const { return lightHintForAdvertisingLastUsedTime_; }
    void setLightHintForAdvertisingLastUsedTime(Types::DateTime lightHintForAdvertisingLastUsedTime) { lightHintForAdvertisingLastUsedTime_ = std::move(lightHintForAdvertisingLastUsedTime); }
    int getCrosswordWordDescsHints() const { return crosswordWordDescsHints_; }
    void setCrosswordWordDescsHints(int crosswordWordDescsHints) { crosswordWordDescsHints_ = crosswordWordDescsHints; }
    int getAdditionalWordDescsHints() const { return additionalWordDescsHints_; }
    void setAdditionalWordDescsHints(int additionalWordDescsHints) { additionalWordDescsHints_ = additionalWordDescsHints; }
    const DataLevel& getLevelEn() const { return levelEn_; }
    void setLevelEn(DataLevel levelEn) { levelEn_ = std::move(levelEn); }
    const DataLevel& getLevelRu() const { return levelRu_; }
    void setLevelRu(DataLevel levelRu) { levelRu_ = std::move(levelRu); }
    bool getIsTutorialPlayPassed() const { return isTutorialPlayPassed_; }
    void setIsTutorialPlayPassed(bool isTutorialPlayPassed) { isTutorialPlayPassed_ = isTutorialPlayPassed; }
    bool getIsTutorialDailyWordPassed() const { return isTutorialDailyWordPassed_; }
    void setIsTutorialDailyWordPassed(bool isTutorialDailyWordPassed) { isTutorialDailyWordPassed_ = isTutorialDailyWordPassed; }
    bool getIsTutorialBackgroundsPassed() const { return isTutorialBackgroundsPassed_; }
    void setIsTutorialBackgroundsPassed(bool isTutorialBackgroundsPassed) { isTutorialBackgroundsPassed_ = isTutorialBackgroundsPassed; }
    bool getIsTutorialTournamentPassed() const { return isTutorialTournamentPassed_; }
    void setIsTutorialTournamentPassed(bool isTutorialTournamentPassed) { isTutorialTournamentPassed_ = isTutorialTournamentPassed; }
    bool getIsTutorialLevel1Passed() const { return isTutorialLevel1Passed_; }
    void setIsTutorialLevel1Passed(bool isTutorialLevel1Passed) { isTutorialLevel1Passed_ = isTutorialLevel1Passed; }
    bool getIsTutorialLevel2Passed() const { return isTutorialLevel2Passed_; }
    void setIsTutorialLevel2Passed(bool isTutorialLevel2Passed) { isTutorialLevel2Passed_ = isTutorialLevel2Passed; }
    bool getIsTutorialLevel3Passed() const { return isTutorialLevel3Passed_; }
    void setIsTutorialLevel3Passed(bool isTutorialLevel3Passed) { isTutorialLevel3Passed_ = isTutorialLevel3Passed; }
    bool getIsTutorialLevel4Passed() const { return isTutorialLevel4Passed_; }
    void setIsTutorialLevel4Passed(bool isTutorialLevel4Passed) { isTutorialLevel4Passed_ = isTutorialLevel4Passed; }
    bool getIsTutorialLevel5Passed() const { return isTutorialLevel5Passed_; }
    void setIsTutorialLevel5Passed(bool isTutorialLevel5Passed) { isTutorialLevel5Passed_ = isTutorialLevel5Passed; }
    bool getIsTutorialLevel6Passed() const { return isTutorialLevel6Passed_; }
    void setIsTutorialLevel6Passed(bool isTutorialLevel6Passed) { isTutorialLevel6Passed_ = isTutorialLevel6Passed; }
    bool getIsTutorialLevel7Passed() const { return isTutorialLevel7Passed_; }
    void setIsTutorialLevel7Passed(bool isTutorialLevel7Passed) { isTutorialLevel7Passed_ = isTutorialLevel7Passed; }
    bool getIsTutorialLevel8Passed() const { return isTutorialLevel8Passed_; }
    void setIsTutorialLevel8Passed(bool isTutorialLevel8Passed) { isTutorialLevel8Passed_ = isTutorialLevel8Passed; }
    bool getIsTutorialDictionaryPassed() const { return isTutorialDictionaryPassed_; }
    void setIsTutorialDictionaryPassed(bool isTutorialDictionaryPassed) { isTutorialDictionaryPassed_ = isTutorialDictionaryPassed; }
    bool getIsTutorialDictionaryHintPassed() const { return isTutorialDictionaryHintPassed_; }
    void setIsTutorialDictionaryHintPassed(bool isTutorialDictionaryHintPassed) { isTutorialDictionaryHintPassed_ = isTutorialDictionaryHintPassed; }
    const DailyWord& getDailyWordEn() const { return dailyWordEn_; }
    void setDailyWordEn(DailyWord dailyWordEn) { dailyWordEn_ = std::move(dailyWordEn); }
    const DailyWord& getDailyWordRu() const { return dailyWordRu_; }
    void setDailyWordRu(DailyWord dailyWordRu) { dailyWordRu_ = std::move(dailyWordRu); }

private:
    std::string languageID_;
    bool isSounds_ = false;
    bool isMusic_ = false;
    int experience_ = 0;
    std::string username_;
    int coins_ = 0;
    int stars_ = 0;
    Types::DateTime shopCoinsForAdvertisingLastUsedTime_;
    int lightHints_ = 0;
    int hammerHints_ = 0;
    int zipperHints_ = 0;
    Types::DateTime lightHintForAdvertisingLastUsedTime_;
    int crosswordWordDescsHints_ = 0;
    int additionalWordDescsHints_ = 0;
    DataLevel levelEn_;
    DataLevel levelRu_;
    bool isTutorialPlayPassed_ = false;
    bool isTutorialDailyWordPassed_ = false;
    bool isTutorialBackgroundsPassed_ = false;
    bool isTutorialTournamentPassed_ = false;
    bool isTutorialLevel1Passed_ = false;
    bool isTutorialLevel2Passed_ = false;
    bool isTutorialLevel3Passed_ = false;
    bool isTutorialLevel4Passed_ = false;
    bool isTutorialLevel5Passed_ = false;
    bool isTutorialLevel6Passed_ = false;
    bool isTutorialLevel7Passed_ = false;
    bool isTutorialLevel8Passed_ = false;
    bool isTutorialDictionaryPassed_ = false;
    bool isTutorialDictionaryHintPassed_ = false;
    DailyWord dailyWordEn_;
    DailyWord dailyWordRu_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
