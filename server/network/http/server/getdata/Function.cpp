/*
 * Fetches the player's data and converts the decoded Json into Data. The table's dates arrive
 * already parsed by Json, while the daily words' dates are parsed here through readTime. One bad
 * date refuses the whole payload, so a caller gets either complete data or none.
 */
#include "server/network/http/server/getdata/Function.h"

#include "data/utils/TimeUtils.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/getdata/Json.h"

#include <exception>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {
namespace {

// Turns the parser's exception into a PayloadError, the type Result::createData catches, and names
// the member so the fault text shows which date failed.
Types::DateTime readTime(const std::string& text, const std::string& member) {
    try {
        return Utils::TimeUtils::fromCrossTimeStampString(text);
    } catch (const std::exception&) {
        throw PayloadError("member \"" + member + "\" is not a cross time stamp");
    }
}

// Copies member by member; one left out would compile and keep its default.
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
    // The prefix tells the two languages apart: a bad date in the English record is reported as
    // member "dailyWordEn.time".
    dailyWord.setTime(readTime(json.time, member + ".time"));
    dailyWord.setWord(json.word);
    dailyWord.setOpenedLetters(json.openedLetters);
    return dailyWord;
}

Data toData(const Json& json) {
    // Reading could only note a bad table date; it is refused here, before anything is copied and
    // ahead of a bad daily-word date.
    if (!json.badTimeField.empty()) throw PayloadError("member \"" + json.badTimeField + "\" is not a cross time stamp");
    Data data;
    data.setLanguageID(json.languageID);
    data.setFieldValues(json.fields);
    data.setLevelEn(toDataLevel(json.levelEn));
    data.setLevelRu(toDataLevel(json.levelRu));
    // English is converted first, so if both daily words have bad dates, the fault names
    // dailyWordEn.time.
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
