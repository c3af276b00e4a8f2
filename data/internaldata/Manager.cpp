/*
 * Gives the player model its start values and carries out the operations that do more than store a
 * field: building deployment parameters, writing the login identity to the save, reporting audio
 * switches, collecting victory prizes and timing the login. Operations on the login record need
 * setLoginData first and throw without it.
 */
#include "data/internaldata/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/deploymentinitparameters/Facebook.h"
#include "data/internaldata/deploymentinitparameters/GooglePlay.h"
#include "data/internaldata/deploymentinitparameters/Temporary.h"
#include "data/save/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "engine/core/Log.h"

#include <limits>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::InternalData {

Manager::Manager()
    : hintLightCost_(Constants::defaultHintLightCost), hintHammerCost_(Constants::defaultHintHammerCost),
      hintZipperCost_(Constants::defaultHintZipperCost),
      hintCrosswordWordDescsCost_(Constants::defaultHintCrosswordWordDescsCost),
      hintAdditionalWordDescsCost_(Constants::defaultHintAdditionalWordDescsCost),
      hintLightCount_(Constants::defaultHintLightCount), hintHammerCount_(Constants::defaultHintHammerCount),
      hintZipperCount_(Constants::defaultHintZipperCount),
      hintCrosswordWordDescsCount_(Constants::defaultHintCrosswordWordDescsCount),
      hintAdditionalWordDescsCount_(Constants::defaultHintAdditionalWordDescsCount),
      levelPoolNumber_(Constants::lastLevelPoolNumberEn), levelNumber_(Constants::defaultLevelNumber),
      maxLevelNumber_(Constants::defaultLevelNumber) {
    sysLanguageID_ = Utils::LanguageUtils::getDeviceLanguageID();
    languageID_ = Utils::LanguageUtils::getDeviceLanguageID();
    // Replaces the English pool set in the initialiser list when the device language is Russian;
    // every other language keeps the English pool.
    levelPoolNumber_ = languageID_ == Utils::LanguageUtils::russian ? Constants::lastLevelPoolNumberRu
                                                                    : Constants::lastLevelPoolNumberEn;
}

// The dereference relies on these constant parts forming a valid date and time.
Types::DateTime Manager::advertisingStartTime() { return *Types::DateTime::fromParts(2021, 8, 8, 0, 0, 0); }

void Manager::setDeploymentInitParameters(const std::string& jsonData) {
    std::unique_ptr<DeploymentInitParameters::Base> parameters;
    // The type is read now, so setDeploymentType must come first; a later change of type does not
    // rebuild the parameters.
    switch (deploymentType_) {
    case DeploymentType::googlePlay: parameters = std::make_unique<DeploymentInitParameters::GooglePlay>(); break;
    case DeploymentType::temporary: parameters = std::make_unique<DeploymentInitParameters::Temporary>(); break;
    case DeploymentType::facebook: parameters = std::make_unique<DeploymentInitParameters::Facebook>(); break;
    case DeploymentType::unknown:
    case DeploymentType::local:
    case DeploymentType::odnoklassniki:
        // These deployments have no parameters; callers handle the absence.
        break;
    }
    // Parsing happens before the new object is installed, so if parse throws, the former
    // parameters stay in place. For a type without parameters the pointer is empty and the next
    // line removes the former ones.
    if (parameters) parameters->parse(jsonData);
    deploymentInitParameters_ = std::move(parameters);
}

void Manager::updateLoginToken(std::string token) {
    if (!loginData_) throw std::logic_error("Managers::InternalData::Manager::updateLoginToken(): there is no login record");
    // The record is changed in place, so everyone sharing it works with the same updated object.
    loginData_->setToken(std::move(token));
}

Engine::Async<void> Manager::setAndSaveLoginDataInSaveManager() {
    if (!loginData_) {
        throw std::logic_error("Managers::InternalData::Manager::setAndSaveLoginDataInSaveManager(): there is no login record");
    }
    auto* saveManager = Save::Manager::getInstance();
    auto entity = saveManager ? saveManager->getLoginEntity() : nullptr;
    if (!entity) {
        throw std::logic_error("Managers::InternalData::Manager::setAndSaveLoginDataInSaveManager(): the login save is not loaded");
    }
    // All checks are done by now, so a missing record or save leaves the entity untouched. The
    // type is written as text that parseDeploymentType can read back.
    entity->addOrUpdate("deploymentType", getDeploymentTypeName(deploymentType_));
    entity->addOrUpdate("deploymentUserID", loginData_->getDeploymentUserID());
    entity->addOrUpdate("supportID", loginData_->getSupportID());
    Engine::Async<void> saving = saveManager->saveLoginAsync();
    co_await saving;
}

void Manager::setIsMusicEnabled(bool isEnabled) {
    // Stored before the signal goes out, so a listener that asks the model sees the new value. The
    // signal goes out even if the flag did not change.
    isMusicEnabled_ = isEnabled;
    musicFlagSignal_.emit(isMusicEnabled_);
}

void Manager::setIsSoundsEnabled(bool isEnabled) {
    isSoundsEnabled_ = isEnabled;
    soundsFlagSignal_.emit(isSoundsEnabled_);
}

// Emits without changing either flag, which brings listeners connected after the last change up to
// date.
void Manager::setupAudio() {
    musicFlagSignal_.emit(isMusicEnabled_);
    soundsFlagSignal_.emit(isSoundsEnabled_);
}

void Manager::updateMaxLevelNumber(int maxLevelNumber) {
    // With 12 held, 9 changes nothing and 15 replaces it.
    if (maxLevelNumber > maxLevelNumber_) maxLevelNumber_ = maxLevelNumber;
}

bool Manager::addVictoryPrizes(Enums::Victory::PrizeType type, int count) {
    for (const auto& prize : victoryPrizes_) {
        // The first entry wins: after coins with 10, adding coins with 5 is refused and 10 stays.
        if (prize.first == type) {
            Engine::Log::error("Managers::InternalData::Manager::addVictoryPrizes(): the prize kind " +
                               std::to_string(static_cast<int>(type)) + " is already there; clear the prizes first");
            return false;
        }
    }
    victoryPrizes_.emplace_back(type, count);
    return true;
}

void Manager::setStartingLoginTime() {
    // A second call moves the start to the present, so the running time counts from 0 again.
    isLoginStarted_ = true;
    startingLoginTime_ = Types::DateTime::utcNow();
}

int Manager::getRunningLoginTimeInSeconds() const {
    if (!isLoginStarted_) return 0;
    std::int64_t seconds = Types::DateTime::utcNow().secondsSince(startingLoginTime_);
    // The difference has 64 bits and is limited before the cast. It can be negative if the system
    // clock was set back after the start.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
