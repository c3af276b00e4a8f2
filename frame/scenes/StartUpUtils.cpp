/*
 * Carries the shared steps of a game start from the save files on disk to a filled player model,
 * and chains them with the login and the server's data in the compact start-up. The saved values
 * go into the model first, so a start whose login or data fetch fails still has them to go on
 * with. A language the player chose takes precedence over the saved one and over the server's.
 * Managers are looked up by type at the moment of use, and a missing one ends the step with an
 * exception.
 */
#include "frame/scenes/StartUpUtils.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/internaldata/PlayerFields.h"
#include "data/localization/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/getdata/Function.h"
#include "server/connection/getlanguageid/Function.h"
#include "server/connection/login/Function.h"
#include "server/connection/setdata/Function.h"
#include "server/utils/DailyWordUtils.h"
#include "server/utils/LevelUtils.h"
#include "services/advertisement/Manager.h"
#include "services/purchase/Manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils::StartUpUtils {
namespace {

// Asks getIsCreated() before getInstance(), so the instance is requested only from a manager that
// exists. The name serves only the exception's text.
template <typename T>
T& require(const char* name) {
    T* manager = T::getIsCreated() ? T::getInstance() : nullptr;
    if (!manager) throw std::logic_error(std::string("StartUpUtils: the manager ") + name + " does not exist");
    return *manager;
}

Managers::InternalData::Manager& model() { return require<Managers::InternalData::Manager>("InternalData"); }

} // namespace

// Throws when the Common entity is not loaded, so loadAsync() of the save manager has to finish
// first. The order inside matters too: the chosen language goes into the Common entity before the
// model's language is derived from the saves.
bool applyDataFromSaveManager() {
    auto& saves = require<Managers::Save::Manager>("Save");
    auto& internalData = model();
    const auto& common = saves.getCommonEntity();
    if (!common) throw std::logic_error("StartUpUtils.applyDataFromSaveManager(): the save files are not loaded");
    // Asked for by name, the language wins over the saved one; the front tells the server after the login.
    bool isLanguageChanged = false;
    if (auto chosen = LanguageUtils::getChosenLanguageID()) {
        // A Common entity without a languageID counts as changed, and the check for the key comes
        // first so that the string is read only when it is there. Choosing the language that is
        // already saved gives false, and no extra save follows.
        isLanguageChanged = !common->checkDeep("languageID") || *common->getString("languageID") != *chosen;
        common->addOrUpdate("languageID", *chosen);
    }
    internalData.setLanguageID(saves.normalizeLanguageID());
    internalData.setDeploymentType(Managers::InternalData::DeploymentType::temporary);
    internalData.setDeploymentInitParameters("{}");
    saves.applyAll();
    return isLanguageChanged;
}

// Overwrites the model with the server's values, so it has to follow applyDataFromSaveManager()
// for them to win over the saved ones.
void applyPlayerData(const Network::Http::Server::GetData::Data& data, LevelVariant levelVariant) {
    auto& m = model();
    // Each entry of the player table pairs a setter of the model with a pointer to a member of the
    // reply's values. A field added to the table is therefore applied here without a change to
    // this function.
    Managers::InternalData::PlayerFields::forEach(
        [&m, &data](const auto& field) { field.set(m, data.getFieldValues().*field.value); });
    // The victory counts up from the stars the player came back with.
    m.setPrevStarsCount(data.getStars());
    switch (levelVariant) {
    case LevelVariant::setLevel:
        LevelUtils::setLevel(data);
        break;
    case LevelVariant::keepSavedLevel:
        // With a restored level of 12, the highest level is set to 12 as well, whatever level the
        // reply carries.
        m.setMaxLevelNumber(m.getLevelNumber());
        break;
    case LevelVariant::none:
        break;
    }
    DailyWordUtils::setDailyWord(data);
}

// Looks for the files on the I/O worker, then saves what it found in one call. Call it after
// applyDataFromSaveManager(), so the files are written with the restored or default values already
// in place.
Engine::Async<void> saveMissingProgressFilesAsync(bool isLanguageChanged) {
    using File = Managers::Save::Manager::File;
    namespace Save = Managers::Save;
    auto& saves = require<Save::Manager>("Save");
    const std::vector<std::pair<File, std::filesystem::path>> progress = {
        {File::common, Save::FileUtils::getFullCommonFileName()},
        {File::levelEn, Save::FileUtils::getFullLevelEnFileName()},
        {File::levelRu, Save::FileUtils::getFullLevelRuFileName()},
        {File::dailyWordEn, Save::FileUtils::getFullDailyWordEnFileName()},
        {File::dailyWordRu, Save::FileUtils::getFullDailyWordRuFileName()},
    };
    // The job captures its own copy of the list and touches nothing but the disk; the save manager
    // stays out of the worker.
    Engine::Async<std::vector<File>> looking = Engine::Worker::io().run([progress] {
        std::vector<File> missing;
        std::error_code error;
        for (const auto& [file, path] : progress) {
            // Only a file known to be absent is listed. When the check itself fails, the file is
            // left alone, because it may exist and hold progress.
            if (!std::filesystem::exists(path, error) && !error) missing.push_back(file);
        }
        return missing;
    });
    std::vector<File> missing = co_await looking;
    // The search keeps Common from being listed twice when it is both missing and changed. With
    // all five files present and a changed language, the list is Common alone.
    if (isLanguageChanged && std::find(missing.begin(), missing.end(), File::common) == missing.end()) {
        missing.push_back(File::common);
    }
    if (missing.empty()) co_return;
    Engine::Async<void> saving = Save::Manager::saveOrLogAsync(saves.saveTogetherAsync(std::move(missing)),
                                                               "saving the progress files made or changed at the start");
    co_await saving;
}

Engine::Async<void> storeChosenLanguageAsync() {
    const std::optional<std::string> chosen = LanguageUtils::getChosenLanguageID();
    if (!chosen) co_return;
    // As the language window does: offline or refused, the value is stored on the device and
    // travels with the next full upload.
    try {
        // The result is dropped, since a refusal changes nothing for the start; only an exception
        // reaches the log below.
        Engine::Async<Managers::Connection::SetData::Function::Result> storing =
            Managers::Connection::SetData::Function::callAsync("languageID", *chosen, 0.0f);
        (void)co_await storing;
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("StartUpUtils: the chosen language could not be stored: ") + e.what());
    }
}

// Works strictly in sequence, each step awaited before the next, because later steps read what
// earlier ones put into the model. Both outcomes of the login meet again before the test prizes,
// so the rest of the start runs online and offline alike.
Engine::Async<void> runCompactAsync(CompactVariant variant) {
    auto& saves = require<Managers::Save::Manager>("Save");
    saves.init();
    co_await saves.loadAsync();
    const bool isLanguageChanged = applyDataFromSaveManager();
    co_await saveMissingProgressFilesAsync(isLanguageChanged);

    // These managers are looked up before the login, so a missing one ends the start before any
    // request is sent.
    auto& internalData = model();
    auto& localization = require<Managers::Localization::Manager>("Localization");
    auto& dailyWords = require<Managers::DailyWord::Manager>("DailyWord");
    auto login = co_await Managers::Connection::Login::Function::callAsync(0.0f, false);
    if (login.checkSuccess() && login.data) {
        // The model gets a shared copy of its own, independent of the reply held by this
        // coroutine.
        internalData.setLoginData(std::make_shared<Network::Http::Server::Login::Data>(*login.data));
        Engine::Async<void> savingLogin =
            Managers::Save::Manager::saveOrLogAsync(internalData.setAndSaveLoginDataInSaveManager(), "saving the login");
        co_await savingLogin;
        // A chosen language is sent to the server instead of asking for the server's one, which
        // would otherwise replace the choice in the model.
        if (LanguageUtils::getChosenLanguageID()) {
            co_await storeChosenLanguageAsync();
        } else if (variant.isLanguageFetch) {
            auto language = co_await Managers::Connection::GetLanguageID::Function::callAsync(0.0f);
            if (language.checkSuccess() && language.data) internalData.setLanguageID(language.data->getLanguageID());
        }
        // Texts and daily words load only once the language is settled, as the fetch above may
        // just have changed it.
        co_await localization.loadAsync();
        co_await require<Managers::NotificationLocalization::Manager>("NotificationLocalization").loadAsync();
        dailyWords.init();
        co_await dailyWords.loadAsync();
        auto data = co_await Managers::Connection::GetData::Function::callAsync(0.0f);
        // Without a usable reply the model keeps the values from the save files, and the start
        // goes on.
        if (data.checkSuccess() && data.data) applyPlayerData(*data.data, variant.levelVariant);
        require<Managers::Purchase::Manager>("Purchase").init();
    } else {
        // Without a login the texts and daily words load in the saved or chosen language;
        // notification texts, player data and the purchase manager are left out.
        co_await localization.loadAsync();
        dailyWords.init();
        co_await dailyWords.loadAsync();
    }
    if (variant.isTestPrizes) {
        // Cleared first, so the victory shows these two prizes and none left from before.
        internalData.clearVictoryPrizes();
        internalData.addVictoryPrizes(Enums::Victory::PrizeType::coins, 10);
        internalData.addVictoryPrizes(Enums::Victory::PrizeType::additionalWords, 20);
    }
    require<Managers::Advertisement::Manager>("Advertisement").init();
    co_await require<Managers::Backgrounds::Manager>("Backgrounds").loadAsync();
    co_await require<Managers::Tournaments::Manager>("Tournaments").initAsync();
}

} // namespace Korvalin::Lumetria::Game::Utils::StartUpUtils
