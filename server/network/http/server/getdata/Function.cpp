#include "server/network/http/server/getdata/Function.h"

#include "data/utils/TimeUtils.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/getdata/Json.h"

#include <exception>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {
namespace {

Types::DateTime readTime(const std::string& text, const std::string& member) {
    try {
        return Utils::TimeUtils::fromCrossTimeStampString(text);
    } catch (const std::exception&) {
        throw PayloadError("member \"" + member + "\" is not a cross time stamp");
    }
}

DataLevel toDataLevel(const JsonLevel& json) {
    DataLevel level;
    level.setPool(json.pool);
    level.setNumber(json.number);
    level.setOpenedWords(json.openedWords);
    level.setOpenedLetters(json.openedLetters);
    level.setOpenedAdditionalWords(json.openedAdditionalWords);
    level.setIsLevelsPassed(json.isLevelsPassed);
    level.setOpenedCrosswordWordDescs(json.openedCrosswordWordDescs);
    level.setOpenedAdditionalWordDescs(json.openedAdditionalWordDescs);
    level.setExperience(json.experience);
    return level;
}

DailyWord toDailyWord(const JsonDailyWord& json, const std::string& member) {
    DailyWord dailyWord;
    dailyWord.setTime(readTime(json.time, member + ".time"));
    dailyWord.setWord(json.word);
    dailyWord.setOpenedLetters(json.openedLetters);
    return dailyWord;
}

Data toData(const Json& json) {
    Data data;
    data.setLanguageID(json.languageID);
    data.setIsSounds(json.isSounds);
    data.setIsMusic(json.isMusic);
    data.setExperience(json.experience);
    data.setUsername(json.username);
    data.setCoins(json.coins);
    data.setStars(json.stars);
    data.setShopCoinsForAdvertisingLastUsedTime(readTime(json.shopCoinsForAdvertisingLastUsedTime, "shopCoinsForAdvertisingLastUsedTime"));
    data.setLightHints(json.lightHints);
    data.setHammerHints(json.hammerHints);
    data.setZipperHints(json.zipperHints);
    data.setLightHintForAdvertisingLastUsedTime(readTime(json.lightHintForAdvertisingLastUsedTime, "lightHintForAdvertisingLastUsedTime"));
    data.setCrosswordWordDescsHints(json.crosswordWordDescsHints);
    data.setAdditionalWordDescsHints(json.additionalWordDescsHints);
    data.setLevelEn(toDataLevel(json.levelEn));
    data.setLevelRu(toDataLevel(json.levelRu));
    data.setIsTutorialPlayPassed(json.isTutorialPlayPassed);
    data.setIsTutorialDailyWordPassed(json.isTutorialDailyWordPassed);
    data.setIsTutorialBackgroundsPassed(json.isTutorialBackgroundsPassed);
    data.setIsTutorialTournamentPassed(json.isTutorialTournamentPassed);
    data.setIsTutorialLevel1Passed(json.isTutorialLevel1Passed);
    data.setIsTutorialLevel2Passed(json.isTutorialLevel2Passed);
    data.setIsTutorialLevel3Passed(json.isTutorialLevel3Passed);
    data.setIsTutorialLevel4Passed(json.isTutorialLevel4Passed);
    data.setIsTutorialLevel5Passed(json.isTutorialLevel5Passed);
    data.setIsTutorialLevel6Passed(json.isTutorialLevel6Passed);
    data.setIsTutorialLevel7Passed(json.isTutorialLevel7Passed);
    data.setIsTutorialLevel8Passed(json.isTutorialLevel8Passed);
    data.setIsTutorialDictionaryPassed(json.isTutorialDictionaryPassed);
    data.setIsTutorialDictionaryHintPassed(json.isTutorialDictionaryHintPassed);
    data.setDailyWordEn(toDailyWord(json.dailyWordEn, "dailyWordEn"));
    data.setDailyWordRu(toDailyWord(json.dailyWordRu, "dailyWordRu"));
    return data;
}

} // namespace

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.GetData.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = toData;
    Request::Parameters fields = FunctionCall::commonFields("getData", true, caller);
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "GetData", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::allButTokenCodes);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
