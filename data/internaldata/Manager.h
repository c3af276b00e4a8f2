/*
 * Keeps the player's and the running game's values behind getters and setters, so that scenes and
 * services can pass them to one another through a single object. Plain setters store what they are
 * given without checking it, and counters go through CountUtils. Fields don't follow one another:
 * a new level, language or daily word leaves the related fields alone, so the caller sets each of
 * them. The audio setters are the ones that also notify listeners. Construction fills in defaults
 * and the device language; saved values come in later through the setters.
 */
#pragma once

#include "common/LetterString.h"
#include "data/Singleton.h"
#include "data/enums/victory/PrizeType.h"
#include "data/internaldata/DeploymentType.h"
#include "data/internaldata/deploymentinitparameters/Base.h"
#include "data/network/http/server/login/Data.h"
#include "data/types/DateTime.h"
#include "data/types/shop/Products.h"
#include "data/utils/CountUtils.h"
#include "engine/core/Async.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::InternalData {

// The one in-memory model of the player and of the running game that every part of the game
// reads and writes: language, login identity, audio switches, economy, hints, the current
// level, tutorial flags, the daily word and the last victory. It holds values only and saves
// nothing itself; lasting changes go through the data fronts. Main thread only.
class Manager : public Singleton<Manager> {
public:
    // Prizes of the last won level, each kind at most once, in the order they were added.
    using VictoryPrizes = std::vector<std::pair<Enums::Victory::PrizeType, int>>;

    // Start values, then the device rule for both language ids and the pool of the language.
    Manager();

    // Language.
    const std::string& getSysLanguageID() const { return sysLanguageID_; }
    // Starts equal to the system language id, but can be changed later, while the system id has no
    // setter and keeps the value found at construction.
    const std::string& getLanguageID() const { return languageID_; }
    // Changes the id alone. The pool, level number and opened words still belong to the former
    // language until their own setters are called.
    void setLanguageID(std::string languageID) { languageID_ = std::move(languageID); }

    // Identity and login.
    DeploymentType getDeploymentType() const { return deploymentType_; }
    // Parameters already installed stay, even if they were made for another type; call
    // setDeploymentInitParameters afterwards to match them to the new one.
    void setDeploymentType(DeploymentType deploymentType) { deploymentType_ = deploymentType; }
    // None for the deployment types without parameters (unknown, local, odnoklassniki) and
    // before setDeploymentInitParameters.
    DeploymentInitParameters::Base* getDeploymentInitParameters() const { return deploymentInitParameters_.get(); }
    // A new parameters object for the current deployment type, parsing jsonData.
    void setDeploymentInitParameters(const std::string& jsonData);
    // Installs a parameters object made elsewhere as it is; none removes it.
    void setDeploymentInitParameters(std::unique_ptr<DeploymentInitParameters::Base> parameters) {
        // Ownership moves in and the former object is destroyed, so a raw pointer taken earlier
        // from getDeploymentInitParameters must not be used after this.
        deploymentInitParameters_ = std::move(parameters);
    }
    // None until the login save has been applied at start-up.
    const std::shared_ptr<Network::Http::Server::Login::Data>& getLoginData() const { return loginData_; }
    // Replaces the whole record, not its contents. Code that copied the former pointer keeps the
    // old record alive and won't see later token updates.
    void setLoginData(std::shared_ptr<Network::Http::Server::Login::Data> loginData) { loginData_ = std::move(loginData); }
    // Replaces the token and keeps the rest of the identity. Throws std::logic_error without
    // a login record.
    void updateLoginToken(std::string token);
    // Writes deploymentType, deploymentUserID and supportID into the login save and saves it.
    // Fails with std::logic_error without a login record, or with the file error.
    Engine::Async<void> setAndSaveLoginDataInSaveManager();

    // Audio: each setter stores the flag, then hands it on through its signal, which the audio
    // manager follows (the model stands below it and only reports).
    bool getIsMusicEnabled() const { return isMusicEnabled_; }
    bool getIsSoundsEnabled() const { return isSoundsEnabled_; }
    void setIsMusicEnabled(bool isEnabled);
    void setIsSoundsEnabled(bool isEnabled);
    // Hands the music flag, then the sounds flag, on again.
    void setupAudio();
    // Hands out the member itself so that listeners can connect to it. The reference is good only
    // as long as the model exists.
    Engine::Signal<bool>& getMusicFlagSignal() { return musicFlagSignal_; }
    Engine::Signal<bool>& getSoundsFlagSignal() { return soundsFlagSignal_; }

    // Profile and economy. Counters add or subtract n and return the new value; a result
    // beyond an int's range stops at its limit, and nothing stops at 0: the caller checks a
    // stock before it subtracts.
    int getExperienceCount() const { return experienceCount_; }
    // Overwrites the total, as when a known value is loaded; use addExperienceCount for a gain,
    // which builds on the value already held.
    void setExperienceCount(int experienceCount) { experienceCount_ = experienceCount; }
    // Stores and returns in one expression, so the caller gets the total after the change. Near
    // the top of the range, 2147483640 plus 10 stops at 2147483647.
    int addExperienceCount(int n) { return experienceCount_ = Utils::CountUtils::add(experienceCount_, n); }
    const std::string& getUsermame() const { return username_; }
    void setUsername(std::string username) { username_ = std::move(username); }
    int getCoinsCount() const { return coinsCount_; }
    void setCoinsCount(int coinsCount) { coinsCount_ = coinsCount; }
    int addCoinsCount(int n) { return coinsCount_ = Utils::CountUtils::add(coinsCount_, n); }
    // A price above the stock leaves a debt: 30 coins minus 50 gives -20. Compare getCoinsCount
    // with the price before calling.
    int subCoinsCount(int n) { return coinsCount_ = Utils::CountUtils::sub(coinsCount_, n); }
    // None until a catalogue is built.
    const std::shared_ptr<const Types::Shop::Products>& getShopProducts() const { return shopProducts_; }
    // The catalogue is const and is swapped as a whole. A reader that copied the former pointer
    // keeps a complete old catalogue, while one that holds the getter's reference sees the new
    // one.
    void setShopProducts(std::shared_ptr<const Types::Shop::Products> shopProducts) { shopProducts_ = std::move(shopProducts); }
    int getMistakesCountOnLevel() const { return mistakesCountOnLevel_; }
    // A count for one level that setLevelNumber does not reset; set it to 0 when a new level
    // begins.
    void setMistakesCountOnLevel(int mistakesCountOnLevel) { mistakesCountOnLevel_ = mistakesCountOnLevel; }
    int addMistakesCountOnLevel(int n) { return mistakesCountOnLevel_ = Utils::CountUtils::add(mistakesCountOnLevel_, n); }
    int getEarnedCoinsCountOnLevel() const { return earnedCoinsCountOnLevel_; }
    void setEarnedCoinsCountOnLevel(int earnedCoinsCountOnLevel) { earnedCoinsCountOnLevel_ = earnedCoinsCountOnLevel; }
    // Counts the level's earnings only. The player's balance is a separate field, so coins that
    // are to be spendable also need addCoinsCount.
    int addEarnedCoinsCountOnLevel(int n) { return earnedCoinsCountOnLevel_ = Utils::CountUtils::add(earnedCoinsCountOnLevel_, n); }
    int getStarsCount() const { return starsCount_; }
    void setStarsCount(int starsCount) { starsCount_ = starsCount; }
    int addStarsCount(int n) { return starsCount_ = Utils::CountUtils::add(starsCount_, n); }
    int subStarsCount(int n) { return starsCount_ = Utils::CountUtils::sub(starsCount_, n); }
    int getPrevStarsCount() const { return prevStarsCount_; }
    // The star counters never copy into this field. To keep the value from before a gain, store it
    // first: with 10 stars, setPrevStarsCount(10) and then addStarsCount(3) leave 10 here and 13
    // in the total.
    void setPrevStarsCount(int starsCount) { prevStarsCount_ = starsCount; }
    const Types::DateTime& getShopCoinsForAdvertisingLastUsedTime() const { return shopCoinsForAdvertisingLastUsedTime_; }
    // Only the moment is kept. How long to wait before the next use is for the caller to work out
    // from it.
    void setShopCoinsForAdvertisingLastUsedTime(const Types::DateTime& time) { shopCoinsForAdvertisingLastUsedTime_ = time; }

    // Hint costs, fixed after construction.
    int getHintLightCost() const { return hintLightCost_; }
    // Each cost starts at its default from Constants and can be replaced here. A new cost leaves
    // the hint stocks and the coins alone.
    void setHintLightCost(int cost) { hintLightCost_ = cost; }
    int getHintHammerCost() const { return hintHammerCost_; }
    void setHintHammerCost(int cost) { hintHammerCost_ = cost; }
    int getHintZipperCost() const { return hintZipperCost_; }
    void setHintZipperCost(int cost) { hintZipperCost_ = cost; }
    int getHintCrosswordWordDescsCost() const { return hintCrosswordWordDescsCost_; }
    void setHintCrosswordWordDescsCost(int cost) { hintCrosswordWordDescsCost_ = cost; }
    int getHintAdditionalWordDescsCost() const { return hintAdditionalWordDescsCost_; }
    void setHintAdditionalWordDescsCost(int cost) { hintAdditionalWordDescsCost_ = cost; }

    // Hint stocks and the hints used on the current level.
    int getHintLightCount() const { return hintLightCount_; }
    // Sets the stock outright, for instance to a loaded value, and accepts negative numbers as
    // they come.
    void setHintLightCount(int count) { hintLightCount_ = count; }
    int addHintLightCount(int n) { return hintLightCount_ = Utils::CountUtils::add(hintLightCount_, n); }
    // Takes from the stock only. Neither the count of used light hints nor the coins change, so a
    // caller that tracks use must also call addUsedLightHintsCount.
    int subHintLightCount(int n) { return hintLightCount_ = Utils::CountUtils::sub(hintLightCount_, n); }
    int getHintHammerCount() const { return hintHammerCount_; }
    void setHintHammerCount(int count) { hintHammerCount_ = count; }
    int addHintHammerCount(int n) { return hintHammerCount_ = Utils::CountUtils::add(hintHammerCount_, n); }
    int subHintHammerCount(int n) { return hintHammerCount_ = Utils::CountUtils::sub(hintHammerCount_, n); }
    int getHintZipperCount() const { return hintZipperCount_; }
    void setHintZipperCount(int count) { hintZipperCount_ = count; }
    int addHintZipperCount(int n) { return hintZipperCount_ = Utils::CountUtils::add(hintZipperCount_, n); }
    int subHintZipperCount(int n) { return hintZipperCount_ = Utils::CountUtils::sub(hintZipperCount_, n); }
    const Types::DateTime& getLightHintForAdvertisingLastUsedTime() const { return lightHintForAdvertisingLastUsedTime_; }
    // Kept apart from the shop's coin time, so using one advertising offer does not affect the
    // time stored for the other.
    void setLightHintForAdvertisingLastUsedTime(const Types::DateTime& time) { lightHintForAdvertisingLastUsedTime_ = time; }
    int getHintCrosswordWordDescsCount() const { return hintCrosswordWordDescsCount_; }
    void setHintCrosswordWordDescsCount(int count) { hintCrosswordWordDescsCount_ = count; }
    int addHintCrosswordWordDescsCount(int n) { return hintCrosswordWordDescsCount_ = Utils::CountUtils::add(hintCrosswordWordDescsCount_, n); }
    int subHintCrosswordWordDescsCount(int n) { return hintCrosswordWordDescsCount_ = Utils::CountUtils::sub(hintCrosswordWordDescsCount_, n); }
    int getHintAdditionalWordDescsCount() const { return hintAdditionalWordDescsCount_; }
    void setHintAdditionalWordDescsCount(int count) { hintAdditionalWordDescsCount_ = count; }
    int addHintAdditionalWordDescsCount(int n) { return hintAdditionalWordDescsCount_ = Utils::CountUtils::add(hintAdditionalWordDescsCount_, n); }
    int subHintAdditionalWordDescsCount(int n) { return hintAdditionalWordDescsCount_ = Utils::CountUtils::sub(hintAdditionalWordDescsCount_, n); }
    int getUsedLightHintsCount() const { return usedLightHintsCount_; }
    // The three used-hint counters carry over to the next level unless the caller sets them back
    // to 0.
    void setUsedLightHintsCount(int count) { usedLightHintsCount_ = count; }
    int addUsedLightHintsCount(int n) { return usedLightHintsCount_ = Utils::CountUtils::add(usedLightHintsCount_, n); }
    int getUsedHammerHintsCount() const { return usedHammerHintsCount_; }
    void setUsedHammerHintsCount(int count) { usedHammerHintsCount_ = count; }
    int addUsedHammerHintsCount(int n) { return usedHammerHintsCount_ = Utils::CountUtils::add(usedHammerHintsCount_, n); }
    int getUsedZipperHintsCount() const { return usedZipperHintsCount_; }
    void setUsedZipperHintsCount(int count) { usedZipperHintsCount_ = count; }
    int addUsedZipperHintsCount(int n) { return usedZipperHintsCount_ = Utils::CountUtils::add(usedZipperHintsCount_, n); }

    // The current level of the current language.
    int getLevelPoolNumber() const { return levelPoolNumber_; }
    void setLevelPoolNumber(int levelPoolNumber) { levelPoolNumber_ = levelPoolNumber; }
    int getLevelNumber() const { return levelNumber_; }
    // Moves the level number and nothing else. Going from 5 to 6 leaves the opened words and
    // letters of level 5 in place, and the highest level unchanged until updateMaxLevelNumber(6).
    void setLevelNumber(int levelNumber) { levelNumber_ = levelNumber; }
    const std::string& getOpenedWords() const { return openedWords_; }
    // The text is stored without being read, and it replaces the former text. To add a word, the
    // caller takes the current text, extends it and sets the result.
    void setOpenedWords(std::string openedWords) { openedWords_ = std::move(openedWords); }
    const std::string& getOpenedLetters() const { return openedLetters_; }
    void setOpenedLetters(std::string openedLetters) { openedLetters_ = std::move(openedLetters); }
    const std::string& getOpenedAdditionalWords() const { return openedAdditionalWords_; }
    void setOpenedAdditionalWords(std::string openedAdditionalWords) { openedAdditionalWords_ = std::move(openedAdditionalWords); }
    bool getIsLevelsPassed() const { return isLevelsPassed_; }
    // Set by the caller and never worked out from the level or pool number, so it must be cleared
    // by hand if new levels become playable.
    void setIsLevelsPassed(bool isLevelsPassed) { isLevelsPassed_ = isLevelsPassed; }
    const std::string& getOpenedCrosswordWordDescs() const { return openedCrosswordWordDescs_; }
    void setOpenedCrosswordWordDescs(std::string descs) { openedCrosswordWordDescs_ = std::move(descs); }
    const std::string& getOpenedAdditionalWordDescs() const { return openedAdditionalWordDescs_; }
    void setOpenedAdditionalWordDescs(std::string descs) { openedAdditionalWordDescs_ = std::move(descs); }
    int getLevelExperienceCount() const { return levelExperienceCount_; }
    void setLevelExperienceCount(int levelExperienceCount) { levelExperienceCount_ = levelExperienceCount; }
    // Experience of this level only; the player's total grows through addExperienceCount.
    int addLevelExperienceCount(int n) { return levelExperienceCount_ = Utils::CountUtils::add(levelExperienceCount_, n); }
    bool getIsUsedCrosswordWordDescsHint() const { return isUsedCrosswordWordDescsHint_; }
    // Independent of the description hint stock: setting the flag takes no hint, and taking a hint
    // does not set the flag.
    void setIsUsedCrosswordWordDescsHint(bool isUsed) { isUsedCrosswordWordDescsHint_ = isUsed; }
    bool getIsUsedAdditionalWordDescsHint() const { return isUsedAdditionalWordDescsHint_; }
    void setIsUsedAdditionalWordDescsHint(bool isUsed) { isUsedAdditionalWordDescsHint_ = isUsed; }
    int getUsedCrosswordWordDescsAdvertisementCount() const { return usedCrosswordWordDescsAdvertisementCount_; }
    void setUsedCrosswordWordDescsAdvertisementCount(int count) { usedCrosswordWordDescsAdvertisementCount_ = count; }
    // Counted separately from the additional-word advertisements below, so each kind of
    // description can have its own limit, which the caller checks.
    int addUsedCrosswordWordDescsAdvertisementCount(int n) { return usedCrosswordWordDescsAdvertisementCount_ = Utils::CountUtils::add(usedCrosswordWordDescsAdvertisementCount_, n); }
    int getUsedAdditionalWordDescsAdvertisementCount() const { return usedAdditionalWordDescsAdvertisementCount_; }
    void setUsedAdditionalWordDescsAdvertisementCount(int count) { usedAdditionalWordDescsAdvertisementCount_ = count; }
    int addUsedAdditionalWordDescsAdvertisementCount(int n) { return usedAdditionalWordDescsAdvertisementCount_ = Utils::CountUtils::add(usedAdditionalWordDescsAdvertisementCount_, n); }
    int getMaxLevelNumber() const { return maxLevelNumber_; }
    // Stores any value, even a lower one, which suits loading a save. For progress during play use
    // updateMaxLevelNumber, which cannot move it back.
    void setMaxLevelNumber(int maxLevelNumber) { maxLevelNumber_ = maxLevelNumber; }
    // Keeps the larger of the two.
    void updateMaxLevelNumber(int maxLevelNumber);

    // Tutorial flags: true once the tutorial has been passed.
    bool getIsTutorialPlayPassed() const { return isTutorialPlayPassed_; }
    // The tutorial flags are independent: passing one does not mark another, and false makes a
    // tutorial count as not passed again.
    void setIsTutorialPlayPassed(bool isPassed) { isTutorialPlayPassed_ = isPassed; }
    bool getIsTutorialDailyWordPassed() const { return isTutorialDailyWordPassed_; }
    void setIsTutorialDailyWordPassed(bool isPassed) { isTutorialDailyWordPassed_ = isPassed; }
    bool getIsTutorialBackgroundsPassed() const { return isTutorialBackgroundsPassed_; }
    void setIsTutorialBackgroundsPassed(bool isPassed) { isTutorialBackgroundsPassed_ = isPassed; }
    bool getIsTutorialTournamentPassed() const { return isTutorialTournamentPassed_; }
    void setIsTutorialTournamentPassed(bool isPassed) { isTutorialTournamentPassed_ = isPassed; }
    bool getIsTutorialLevel1Passed() const { return isTutorialLevel1Passed_; }
    void setIsTutorialLevel1Passed(bool isPassed) { isTutorialLevel1Passed_ = isPassed; }
    bool getIsTutorialLevel2Passed() const { return isTutorialLevel2Passed_; }
    void setIsTutorialLevel2Passed(bool isPassed) { isTutorialLevel2Passed_ = isPassed; }
    bool getIsTutorialLevel3Passed() const { return isTutorialLevel3Passed_; }
    void setIsTutorialLevel3Passed(bool isPassed) { isTutorialLevel3Passed_ = isPassed; }
    bool getIsTutorialLevel4Passed() const { return isTutorialLevel4Passed_; }
    void setIsTutorialLevel4Passed(bool isPassed) { isTutorialLevel4Passed_ = isPassed; }
    bool getIsTutorialLevel5Passed() const { return isTutorialLevel5Passed_; }
    void setIsTutorialLevel5Passed(bool isPassed) { isTutorialLevel5Passed_ = isPassed; }
    bool getIsTutorialLevel6Passed() const { return isTutorialLevel6Passed_; }
    void setIsTutorialLevel6Passed(bool isPassed) { isTutorialLevel6Passed_ = isPassed; }
    bool getIsTutorialLevel7Passed() const { return isTutorialLevel7Passed_; }
    void setIsTutorialLevel7Passed(bool isPassed) { isTutorialLevel7Passed_ = isPassed; }
    bool getIsTutorialLevel8Passed() const { return isTutorialLevel8Passed_; }
    void setIsTutorialLevel8Passed(bool isPassed) { isTutorialLevel8Passed_ = isPassed; }
    bool getIsTutorialDictionaryPassed() const { return isTutorialDictionaryPassed_; }
    void setIsTutorialDictionaryPassed(bool isPassed) { isTutorialDictionaryPassed_ = isPassed; }
    bool getIsTutorialDictionaryHintPassed() const { return isTutorialDictionaryHintPassed_; }
    void setIsTutorialDictionaryHintPassed(bool isPassed) { isTutorialDictionaryHintPassed_ = isPassed; }

    // Daily word.
    const Types::DateTime& getDailyWordTime() const { return dailyWordTime_; }
    // The time, the word and the two texts of opened letters describe one daily word but are set
    // one by one. When the word changes, set all of them, or the new word is paired with the old
    // one's letters.
    void setDailyWordTime(const Types::DateTime& time) { dailyWordTime_ = time; }
    const Common::LetterString& getDailyWord() const { return dailyWord_; }
    void setDailyWord(Common::LetterString dailyWord) { dailyWord_ = std::move(dailyWord); }
    const std::string& getDailyWordOpenedLetters() const { return dailyWordOpenedLetters_; }
    void setDailyWordOpenedLetters(std::string letters) { dailyWordOpenedLetters_ = std::move(letters); }
    const std::string& getDailyWordPrevOpenedLetters() const { return dailyWordPrevOpenedLetters_; }
    // Nothing copies the opened letters here. A caller that needs the earlier state must store it
    // before setDailyWordOpenedLetters overwrites it.
    void setDailyWordPrevOpenedLetters(std::string letters) { dailyWordPrevOpenedLetters_ = std::move(letters); }

    // Victory, filled by the game scene for the victory scene.
    int getVictoryStarsCount() const { return victoryStarsCount_; }
    void setVictoryStarsCount(int victoryStarsCount) { victoryStarsCount_ = victoryStarsCount; }
    const VictoryPrizes& getVictoryPrizes() const { return victoryPrizes_; }
    // Installs the list as given, without the duplicate check of addVictoryPrizes, so the caller
    // must pass each kind once at most.
    void setVictoryPrizes(VictoryPrizes victoryPrizes) { victoryPrizes_ = std::move(victoryPrizes); }
    // Call this before collecting a new level's prizes; otherwise addVictoryPrizes refuses the
    // kinds left from the last one.
    void clearVictoryPrizes() { victoryPrizes_.clear(); }
    // A kind the map already holds is refused with a logged error and false.
    bool addVictoryPrizes(Enums::Victory::PrizeType type, int count);

    // Sharing.
    bool getIsAllowToShare() const { return isAllowToShare_; }
    void setIsAllowToShare(bool isAllowToShare) { isAllowToShare_ = isAllowToShare; }
    bool getIsNeedShowShareReward() const { return isNeedShowShareReward_; }
    void setIsNeedShowShareReward(bool isNeedShowShareReward) { isNeedShowShareReward_ = isNeedShowShareReward; }

    // Login clock, login counting and switches.
    bool getIsAlwaysOffline() const { return isAlwaysOffline_; }
    // A stored switch that no method of this class consults: saving the login data works the same
    // whether it is set or not.
    void setIsAlwaysOffline(bool isAlwaysOffline) { isAlwaysOffline_ = isAlwaysOffline; }
    bool getIsLoginStarted() const { return isLoginStarted_; }
    // Starts the login clock at the current UTC time.
    void setStartingLoginTime();
    // 0 while the clock has not been started; else whole seconds since it was.
    int getRunningLoginTimeInSeconds() const;
    int getLoginsCount() const { return loginsCount_; }
    // There is no adding method for logins, so a caller that counts one reads the value, adds 1
    // and stores it.
    void setLoginsCount(int loginsCount) { loginsCount_ = loginsCount; }
    const Types::DateTime& getLastLoginTime() const { return lastLoginTime_; }
    // Not linked to the login clock: setStartingLoginTime leaves this time as it was.
    void setLastLoginTime(const Types::DateTime& time) { lastLoginTime_ = time; }
    float getUniversalTableRequiredHeightPercent() const { return universalTablePlayerRequiredHeightPercent_; }
    // Stored without a range check; getUniversalTableRequiredHeightPercent reads the same field.
    void setUniversalTablePlayerRequiredHeightPercent(float percent) { universalTablePlayerRequiredHeightPercent_ = percent; }

private:
    // Static because two default member initialisers call it while the object is still being
    // built; it depends on no other member, so their order does not matter.
    static Types::DateTime advertisingStartTime();

    // Language.
    std::string sysLanguageID_;
    std::string languageID_;
    // Identity and login.
    DeploymentType deploymentType_ = DeploymentType::unknown;
    // The model is the sole owner, and callers only borrow the raw pointer.
    std::unique_ptr<DeploymentInitParameters::Base> deploymentInitParameters_;
    // Shared ownership lets a caller keep the record while the model moves on to another.
    std::shared_ptr<Network::Http::Server::Login::Data> loginData_;
    // Audio.
    bool isMusicEnabled_ = true;
    // Both switches start on, so setupAudio on a new model emits true on each signal.
    bool isSoundsEnabled_ = true;
    Engine::Signal<bool> musicFlagSignal_{"the music flag's listeners"};
    Engine::Signal<bool> soundsFlagSignal_{"the sounds flag's listeners"};
    // Profile and economy.
    int experienceCount_ = 0;
    std::string username_;
    int coinsCount_ = 0;
    std::shared_ptr<const Types::Shop::Products> shopProducts_;
    int mistakesCountOnLevel_ = 0;
    int earnedCoinsCountOnLevel_ = 0;
    int starsCount_ = 0;
    int prevStarsCount_ = 0;
    Types::DateTime shopCoinsForAdvertisingLastUsedTime_ = advertisingStartTime();
    // Hints.
    int hintLightCost_;
    // These costs and stocks have no initialiser here and get their values in the constructor's
    // list. A new field of this group must be added there too, or it holds an indeterminate value.
    int hintHammerCost_;
    int hintZipperCost_;
    int hintCrosswordWordDescsCost_;
    int hintAdditionalWordDescsCost_;
    int hintLightCount_;
    int hintHammerCount_;
    int hintZipperCount_;
    Types::DateTime lightHintForAdvertisingLastUsedTime_ = advertisingStartTime();
    int hintCrosswordWordDescsCount_;
    int hintAdditionalWordDescsCount_;
    int usedLightHintsCount_ = 0;
    int usedHammerHintsCount_ = 0;
    int usedZipperHintsCount_ = 0;
    // Current level.
    int levelPoolNumber_;
    // The level number and the highest level start from the same constant, so a new model never
    // has a current level above its highest.
    int levelNumber_;
    std::string openedWords_;
    std::string openedLetters_;
    std::string openedAdditionalWords_;
    bool isLevelsPassed_ = false;
    std::string openedCrosswordWordDescs_;
    std::string openedAdditionalWordDescs_;
    int levelExperienceCount_ = 0;
    bool isUsedCrosswordWordDescsHint_ = false;
    bool isUsedAdditionalWordDescsHint_ = false;
    int usedCrosswordWordDescsAdvertisementCount_ = 0;
    int usedAdditionalWordDescsAdvertisementCount_ = 0;
    int maxLevelNumber_;
    // Tutorials.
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
    // Daily word.
    Types::DateTime dailyWordTime_;
    Common::LetterString dailyWord_;
    std::string dailyWordOpenedLetters_;
    std::string dailyWordPrevOpenedLetters_;
    // Victory.
    int victoryStarsCount_ = 1;
    // A vector rather than a map, because it keeps the order of adding; with so few kinds, a
    // linear search for duplicates costs little.
    VictoryPrizes victoryPrizes_;
    // Sharing.
    bool isAllowToShare_ = true;
    bool isNeedShowShareReward_ = true;
    // Login clock, login counting and switches.
    bool isAlwaysOffline_ = false;
    bool isLoginStarted_ = false;
    // Has meaning only once isLoginStarted_ is true; getRunningLoginTimeInSeconds checks that flag
    // before it uses this time.
    Types::DateTime startingLoginTime_;
    int loginsCount_ = 0;
    Types::DateTime lastLoginTime_;
    float universalTablePlayerRequiredHeightPercent_ = 1.0f;
};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
