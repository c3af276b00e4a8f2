#pragma once

#include "server/network/http/server/JsonBase.h"
#include "server/network/http/server/JsonReader.h"
#include "server/network/http/server/getdata/JsonDailyWord.h"
#include "server/network/http/server/getdata/JsonLevel.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// The player's data as the server keeps it.
struct Json : JsonBase {
    std::string languageID;
    bool isSounds = false;
    bool isMusic = false;
    std::int32_t experience = 0;
    std::string username;
    std::int32_t coins = 0;
    std::int32_t stars = 0;
    std::string shopCoinsForAdvertisingLastUsedTime;
    std::int32_t lightHints = 0;
    std::int32_t hammerHints = 0;
    std::int32_t zipperHints = 0;
    std::string lightHintForAdvertisingLastUsedTime;
    std::int32_t crosswordWordDescsHints = 0;
    std::int32_t additionalWordDescsHints = 0;
    JsonLevel levelEn;
    JsonLevel levelRu;
    bool isTutorialPlayPassed = false;
    bool isTutorialDailyWordPassed = false;
    bool isTutorialBackgroundsPassed = false;
    bool isTutorialTournamentPassed = false;
    bool isTutorialLevel1Passed = false;
    bool isTutorialLevel2Passed = false;
    bool isTutorialLevel3Passed = false;
    bool isTutorialLevel4Passed = false;
    bool isTutorialLevel5Passed = false;
    bool isTutorialLevel6Passed = false;
    bool isTutorialLevel7Passed = false;
    bool isTutorialLevel8Passed = false;
    bool isTutorialDictionaryPassed = false;
    bool isTutorialDictionaryHintPassed = false;
    JsonDailyWord dailyWordEn;
    JsonDailyWord dailyWordRu;

    void readJson(JsonReader& reader) {
        reader.read("languageID", languageID);
        reader.read("isSounds", isSounds);
        reader.read("isMusic", isMusic);
        reader.read("experience", experience);
        reader.read("username", username);
        reader.read("coins", coins);
        reader.read("stars", stars);
        reader.read("shopCoinsForAdvertisingLastUsedTime", shopCoinsForAdvertisingLastUsedTime);
        reader.read("lightHints", lightHints);
        reader.read("hammerHints", hammerHints);
        reader.read("zipperHints", zipperHints);
        reader.read("lightHintForAdvertisingLastUsedTime", lightHintForAdvertisingLastUsedTime);
        reader.read("crosswordWordDescsHints", crosswordWordDescsHints);
        reader.read("additionalWordDescsHints", additionalWordDescsHints);
        reader.readObject("levelEn", levelEn, true);
        reader.readObject("levelRu", levelRu, true);
        reader.read("isTutorialPlayPassed", isTutorialPlayPassed);
        reader.read("isTutorialDailyWordPassed", isTutorialDailyWordPassed);
        reader.read("isTutorialBackgroundsPassed", isTutorialBackgroundsPassed);
        reader.read("isTutorialTournamentPassed", isTutorialTournamentPassed);
        reader.read("isTutorialLevel1Passed", isTutorialLevel1Passed);
        reader.read("isTutorialLevel2Passed", isTutorialLevel2Passed);
        reader.read("isTutorialLevel3Passed", isTutorialLevel3Passed);
        reader.read("isTutorialLevel4Passed", isTutorialLevel4Passed);
        reader.read("isTutorialLevel5Passed", isTutorialLevel5Passed);
        reader.read("isTutorialLevel6Passed", isTutorialLevel6Passed);
        reader.read("isTutorialLevel7Passed", isTutorialLevel7Passed);
        reader.read("isTutorialLevel8Passed", isTutorialLevel8Passed);
        reader.read("isTutorialDictionaryPassed", isTutorialDictionaryPassed);
        reader.read("isTutorialDictionaryHintPassed", isTutorialDictionaryHintPassed);
        reader.readObject("dailyWordEn", dailyWordEn, true);
        reader.readObject("dailyWordRu", dailyWordRu, true);
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
