/*
 * Moves the current language's level progress from the player data and the level file into the
 * player model, and starts the writes of that file. setLevel hands the language's part of the data
 * to setLevelParams, which settles the pool first, since that decides whether the progress strings
 * survive, then fills the model and ends with applyLevelCounters. Both managers are fetched on
 * demand and must exist before a call that needs them. The model's language selects names, data
 * and file, so it has to be set first.
 */
#include "server/utils/LevelUtils.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/resources/ResourceDatabase.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {
namespace {

// Fetched anew on each call, so a missing model shows up as std::logic_error at the point of use
// and callers need no null check.
Managers::InternalData::Manager& model() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Utils::LevelUtils: the player model does not exist");
    return *model;
}

Managers::Save::Manager& saveManager() {
    auto* saves = Managers::Save::Manager::getInstance();
    if (!saves) throw std::logic_error("Utils::LevelUtils: the save manager does not exist");
    return *saves;
}

} // namespace

Common::LumetriaBase::Level loadFromDatabase(std::string_view path) {
    // Held in a local because the string_view made from its bytes has to stay valid until
    // Level::load has finished reading.
    auto asset = TextResourceUtils::loadRequired(path, "Utils.LevelUtils.loadFromDatabase()");
    return Common::LumetriaBase::Level::load(std::string_view(asset->getBytes()));
}

// The name getters below all end here, so the suffix rule has one place. A further language also
// needs its branch in setLevel, saveLevel and saveLevelAsync, which compare the language
// themselves.
std::optional<std::string> getParamNameWithLanguage(std::string_view base) {
    const std::string& languageID = model().getLanguageID();
    if (languageID == LanguageUtils::english) return std::string(base) + "En";
    if (languageID == LanguageUtils::russian) return std::string(base) + "Ru";
    return std::nullopt;
}

std::optional<std::string> getLevelPoolNumberParamNameWithLanguage() { return getParamNameWithLanguage("levelPool"); }
std::optional<std::string> getLevelNumberParamNameWithLanguage() { return getParamNameWithLanguage("level"); }
std::optional<std::string> getOpenedWordsParamNameWithLanguage() { return getParamNameWithLanguage("openedWords"); }
std::optional<std::string> getOpenedLettersParamNameWithLanguage() { return getParamNameWithLanguage("openedLetters"); }
std::optional<std::string> getOpenedAdditionalWordsParamNameWithLanguage() {
    return getParamNameWithLanguage("openedAdditionalWords");
}
std::optional<std::string> getIsLevelsPassedParamNameWithLanguage() { return getParamNameWithLanguage("isLevelsPassed"); }
std::optional<std::string> getOpenedCrosswordWordDescsParamNameWithLanguage() {
    return getParamNameWithLanguage("openedCrosswordWordDescs");
}
std::optional<std::string> getOpenedAdditionalWordDescsParamNameWithLanguage() {
    return getParamNameWithLanguage("openedAdditionalWordDescs");
}
std::optional<std::string> getExperienceParamNameWithLanguage() { return getParamNameWithLanguage("experience"); }

int getTotalLevelsCountWithLanguage() { return getTotalLevelsCount(model().getLanguageID()); }

void setLevel(const Network::Http::Server::GetData::Data& data) {
    Managers::InternalData::Manager& m = model();
    const std::string languageID = m.getLanguageID();
    if (languageID == LanguageUtils::english) setLevelParams(languageID, data.getLevelEn());
    else if (languageID == LanguageUtils::russian) setLevelParams(languageID, data.getLevelRu());
    // Looks at both numbers whichever language is current, each clamped by its own language's rule
    // before the comparison: with 12 and 30, both within the shipped levels, the model gets 30.
    m.setMaxLevelNumber(std::max(clampLevelNumber(LanguageUtils::english, data.getLevelEn().getNumber()),
                                 clampLevelNumber(LanguageUtils::russian, data.getLevelRu().getNumber())));
}

void setLevelParams(std::string_view languageID, const Network::Http::Server::GetData::DataLevel& level) {
    Managers::InternalData::Manager& m = model();
    auto isBlank = [](const std::string& text) { return Common::Extensions::StringExtensions::trim(text).empty(); };
    Network::Http::Server::GetData::DataLevel copy = level;
    // Text of blanks alone is no progress. Open descriptions and experience are left out of the
    // test, so on their own they do not hold the player in the pool the data names.
    const bool hasProgress = !isBlank(copy.getOpenedWords()) || !isBlank(copy.getOpenedLetters()) ||
                             !isBlank(copy.getOpenedAdditionalWords());
    const int lastPool = getLastLevelPoolNumber(languageID);
    // Progress in a usable pool keeps that pool, even when it is not the last one. A last pool of
    // 0 leaves the model's pool number as it was.
    if (hasProgress && checkLevelPoolNumber(languageID, copy.getPool())) {
        m.setLevelPoolNumber(copy.getPool());
    } else if (lastPool != 0) {
        m.setLevelPoolNumber(lastPool);
        // Progress in a pool that cannot be played refers to levels the player will not see.
        if (hasProgress) {
            // Cleared in the copy, so the caller's data stays untouched and the setters below
            // serve both cases. The level number is not reset.
            copy.setOpenedWords("");
            copy.setOpenedLetters("");
            copy.setOpenedAdditionalWords("");
            copy.setOpenedCrosswordWordDescs("");
            copy.setOpenedAdditionalWordDescs("");
            copy.setExperience(0);
        }
    }
    m.setLevelNumber(clampLevelNumber(languageID, copy.getNumber()));
    m.setOpenedWords(copy.getOpenedWords());
    m.setOpenedLetters(copy.getOpenedLetters());
    m.setOpenedAdditionalWords(copy.getOpenedAdditionalWords());
    m.setIsLevelsPassed(copy.getIsLevelsPassed());
    m.setOpenedCrosswordWordDescs(copy.getOpenedCrosswordWordDescs());
    m.setOpenedAdditionalWordDescs(copy.getOpenedAdditionalWordDescs());
    m.setLevelExperienceCount(copy.getExperience());
    // Reads the model's language, not languageID; the two have to agree, or the counters would
    // belong to another language than the progress set above.
    applyLevelCounters();
}

void applyLevelCounters() {
    Managers::InternalData::Manager& m = model();
    auto entity = saveManager().getLevelEntity(m.getLanguageID());
    // Without an entity the counters already in the model stay as they are.
    if (!entity) return;
    m.setMistakesCountOnLevel(entity->getInt("mistakes"));
    m.setEarnedCoinsCountOnLevel(entity->getInt("earnedCoins"));
    m.setUsedLightHintsCount(entity->getInt("usedLightHints"));
    m.setUsedHammerHintsCount(entity->getInt("usedHammerHints"));
    m.setUsedZipperHintsCount(entity->getInt("usedZipperHints"));
    m.setIsUsedCrosswordWordDescsHint(entity->getBool("isUsedCrosswordWordDescsHint"));
    m.setIsUsedAdditionalWordDescsHint(entity->getBool("isUsedAdditionalWordDescsHint"));
    m.setUsedCrosswordWordDescsAdvertisementCount(entity->getInt("usedCrosswordWordDescsAdvertisement"));
    m.setUsedAdditionalWordDescsAdvertisementCount(entity->getInt("usedAdditionalWordDescsAdvertisement"));
}

void saveLevel() {
    const std::string& languageID = model().getLanguageID();
    if (languageID == LanguageUtils::english) saveManager().saveLevelEn();
    else if (languageID == LanguageUtils::russian) saveManager().saveLevelRu();
}

Engine::Async<void> saveLevelAsync() {
    // Read before the first wait, so a change of language during the write does not redirect the
    // save.
    const std::string languageID = model().getLanguageID();
    if (languageID == LanguageUtils::english) {
        Engine::Async<void> saving = saveManager().saveLevelEnAsync();
        co_await saving;
    } else if (languageID == LanguageUtils::russian) {
        Engine::Async<void> saving = saveManager().saveLevelRuAsync();
        co_await saving;
    }
}

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils
