#include "server/connection/setdata/Function.h"

#include "data/save/Manager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {
namespace {

enum class Target : std::uint8_t { common, levelEn, levelRu, dailyWordEn, dailyWordRu };

struct Place {
    std::string_view name;
    Target target;
    std::string_view key;
};

// Where each server name lives on the device.
constexpr std::array<Place, 52> places{{
    {"languageID", Target::common, "languageID"},
    {"isSounds", Target::common, "isSounds"},
    {"isMusic", Target::common, "isMusic"},
    {"experience", Target::common, "experience"},
    {"username", Target::common, "username"},
    {"coins", Target::common, "coins"},
    {"stars", Target::common, "stars"},
    {"shopCoinsForAdvertisingLastUsedTime", Target::common, "shopCoinsForAdvertisingLastUsedTime"},
    {"lightHints", Target::common, "lightHints"},
    {"hammerHints", Target::common, "hammerHints"},
    {"zipperHints", Target::common, "zipperHints"},
    {"lightHintForAdvertisingLastUsedTime", Target::common, "lightHintForAdvertisingLastUsedTime"},
    {"crosswordWordDescsHints", Target::common, "crosswordWordDescsHints"},
    {"additionalWordDescsHints", Target::common, "additionalWordDescsHints"},
    {"isTutorialPlayPassed", Target::common, "isTutorialPlayPassed"},
    {"isTutorialDailyWordPassed", Target::common, "isTutorialDailyWordPassed"},
    {"isTutorialBackgroundsPassed", Target::common, "isTutorialBackgroundsPassed"},
    {"isTutorialTournamentPassed", Target::common, "isTutorialTournamentPassed"},
    {"isTutorialLevel1Passed", Target::common, "isTutorialLevel1Passed"},
    {"isTutorialLevel2Passed", Target::common, "isTutorialLevel2Passed"},
    {"isTutorialLevel3Passed", Target::common, "isTutorialLevel3Passed"},
    {"isTutorialLevel4Passed", Target::common, "isTutorialLevel4Passed"},
    {"isTutorialLevel5Passed", Target::common, "isTutorialLevel5Passed"},
    {"isTutorialLevel6Passed", Target::common, "isTutorialLevel6Passed"},
    {"isTutorialLevel7Passed", Target::common, "isTutorialLevel7Passed"},
    {"isTutorialLevel8Passed", Target::common, "isTutorialLevel8Passed"},
    {"isTutorialDictionaryPassed", Target::common, "isTutorialDictionaryPassed"},
    {"isTutorialDictionaryHintPassed", Target::common, "isTutorialDictionaryHintPassed"},
    {"levelPoolEn", Target::levelEn, "pool"},
    {"levelPoolRu", Target::levelRu, "pool"},
    {"levelEn", Target::levelEn, "number"},
    {"levelRu", Target::levelRu, "number"},
    {"openedWordsEn", Target::levelEn, "openedWords"},
    {"openedWordsRu", Target::levelRu, "openedWords"},
    {"openedLettersEn", Target::levelEn, "openedLetters"},
    {"openedLettersRu", Target::levelRu, "openedLetters"},
    {"openedAdditionalWordsEn", Target::levelEn, "openedAdditionalWords"},
    {"openedAdditionalWordsRu", Target::levelRu, "openedAdditionalWords"},
    {"isLevelsPassedEn", Target::levelEn, "isLevelsPassed"},
    {"isLevelsPassedRu", Target::levelRu, "isLevelsPassed"},
    {"openedCrosswordWordDescsEn", Target::levelEn, "openedCrosswordWordDescs"},
    {"openedCrosswordWordDescsRu", Target::levelRu, "openedCrosswordWordDescs"},
    {"openedAdditionalWordDescsEn", Target::levelEn, "openedAdditionalWordDescs"},
    {"openedAdditionalWordDescsRu", Target::levelRu, "openedAdditionalWordDescs"},
    {"experienceEn", Target::levelEn, "experience"},
    {"experienceRu", Target::levelRu, "experience"},
    {"dailyWordTimeEn", Target::dailyWordEn, "time"},
    {"dailyWordTimeRu", Target::dailyWordRu, "time"},
    {"dailyWordEn", Target::dailyWordEn, "word"},
    {"dailyWordRu", Target::dailyWordRu, "word"},
    {"dailyWordOpenedLettersEn", Target::dailyWordEn, "openedLetters"},
    {"dailyWordOpenedLettersRu", Target::dailyWordRu, "openedLetters"},
}};

std::shared_ptr<Save::Entity> entityOf(const Save::Manager& saves, Target target) {
    switch (target) {
    case Target::common: return saves.getCommonEntity();
    case Target::levelEn: return saves.getLevelEntity("en");
    case Target::levelRu: return saves.getLevelEntity("ru");
    case Target::dailyWordEn: return saves.getDailyWordEntity("en");
    case Target::dailyWordRu: return saves.getDailyWordEntity("ru");
    }
    return nullptr;
}

Save::Manager& saveManager() {
    auto* saves = Save::Manager::getInstance();
    if (!saves) throw std::logic_error("Managers::Connection::SetData::Function: the save manager does not exist");
    return *saves;
}

} // namespace

void Function::setData(std::string_view name, const std::string& value) {
    for (const Place& place : places) {
        if (place.name != name) continue;
        if (auto entity = entityOf(saveManager(), place.target)) entity->addOrUpdate(place.key, value);
        return;
    }
}

Engine::Async<void> Function::saveData() {
    Save::Manager& saves = saveManager();
    using SaveStep = Engine::Async<void> (Save::Manager::*)();
    for (SaveStep save : {&Save::Manager::saveCommonAsync, &Save::Manager::saveLevelEnAsync, &Save::Manager::saveLevelRuAsync,
                      &Save::Manager::saveDailyWordEnAsync, &Save::Manager::saveDailyWordRuAsync}) {
        Engine::Async<void> saving = (saves.*save)();
        co_await saving;
    }
}

Engine::Async<void> Function::callAsync(std::string name, std::string value, float timeout) {
    return callAsync(Parameters{{std::move(name), std::move(value)}}, timeout);
}

Engine::Async<void> Function::callAsync(Parameters parameters, float timeout) {
    (void)timeout;
    for (const auto& [name, value] : parameters) setData(name, value);
    Engine::Async<void> saving = saveData();
    co_await saving;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData
