/*
 * Runs one level from loading to leaving: it reads the level, puts the saved progress back on the
 * board, judges the words the ring hands over and pays for them in experience and coins. An
 * opening is planned by planOpenings, entered in the lists and the model by recordOpenings, and
 * written out by saveAction. The grid's later callbacks show what was recorded, and record an
 * opening themselves only when no plan did. The word that solves the level sets isVictoryLocked_,
 * and the victory flow then pays, saves and leaves the scene.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "common/Random.h"
#include "common/extensions/ListExtensions.h"
#include "data/Constants.h"
#include "data/backgrounds/Manager.h"
#include "frame/base/HeldFlow.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/time/Manager.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/updatedata/Manager.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/statistics/FunAddCoins.h"
#include "server/utils/LevelUtils.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/utils/NotificationUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Common::LetterString;
using Enums::Game::CrosswordResultCheck;
using Enums::Game::ScreenReplicaType;

// Save parameters are text, so flags travel as these two words.
const char* toText(bool value) { return value ? "true" : "false"; }

// A whole non-negative decimal number and nothing else.
bool parseIndex(std::string_view text, int& value) {
    // An empty text has no digit for the loop below to reject, so it is refused here.
    if (text.empty()) return false;
    for (char c : text) {
        // Refuses signs as well, since from_chars would accept a leading minus and give a negative
        // index.
        if (c < '0' || c > '9') return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int, such as 99999999999, comes back with an error and is refused;
    // leading zeros pass, so 007 is 7.
    return error == std::errc() && end == text.data() + text.size();
}

// Calls f on every blank-separated piece, empty pieces skipped, until f returns false.
template <typename F>
bool allPieces(std::string_view text, F f) {
    // For "3 5" the pieces are [0,1) and [2,3), then begin becomes 4 and the loop ends. An empty
    // text gives one empty piece, which is skipped, so the result is true: no progress counts as
    // valid progress.
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(' ', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(begin, end - begin);
        if (!piece.empty() && !f(piece)) return false;
        begin = end + 1;
    }
    return true;
}

// With a count of 0 no index fits, so any saved piece is then refused.
bool isIndexInside(std::string_view piece, int count) {
    int index = 0;
    return parseIndex(piece, index) && index < count;
}

// Keeps the first occurrence of each item and the order of the list. It needs only operator==, at
// the price of comparing each item with those kept so far, which suits short lists.
template <typename T>
void dropRepeats(std::vector<T>& list) {
    std::vector<T> kept;
    for (auto& item : list) {
        if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(std::move(item));
    }
    list = std::move(kept);
}

// A letter shared by two words counts once for each: two crossing words of four letters give 8,
// not 7. Experience for opened words is also paid by word length, so both sides count alike.
int countCrosswordLetters(const Common::LumetriaBase::Level& level) {
    int letters = 0;
    for (const auto& word : level.getCrossword().getWords()) letters += word.getWord().getLettersCount();
    return letters;
}

} // namespace

// With 40 letters the marks are 100, 200 and 400. While the levels are not all passed, levels up
// to 10 lower the full mark to 200 and levels 11 to 20 to floor(200 / 0.75) = 266, so the stars
// fill sooner; the 25 percent mark stays at 100 in each case.
Game::ExperienceScale Game::calcExperienceScale(int lettersCount, int levelNumber, bool isLevelsPassed) {
    ExperienceScale scale;
    scale.experienceCountOf50Percent = 5 * lettersCount;
    scale.experienceCountOf100Percent = 10 * lettersCount;
    scale.experienceCountOf25Percent = static_cast<int>(std::floor(static_cast<double>(10 * lettersCount) * 0.25));
    if (!isLevelsPassed) {
        if (levelNumber <= 10) {
            scale.experienceCountOf100Percent = 5 * lettersCount;
        } else if (levelNumber <= 20) {
            scale.experienceCountOf100Percent =
                static_cast<int>(std::floor(static_cast<double>(5 * lettersCount) / 0.75));
        }
    }
    return scale;
}

// The saved texts hold positions in this level's word lists, so one that points outside them would
// break the restore. A single bad piece rejects all the progress.
bool Game::checkSavedProgress(const Common::LumetriaBase::Level& level, std::string_view openedWords,
                              std::string_view openedLetters, std::string_view openedAdditionalWords) {
    const auto& words = level.getCrossword().getWords();
    const int wordsCount = static_cast<int>(words.size());
    const int additionalWordsCount = static_cast<int>(level.getAdditionalWords().size());
    if (!allPieces(openedWords, [&](std::string_view piece) { return isIndexInside(piece, wordsCount); })) return false;
    bool isLettersValid = allPieces(openedLetters, [&](std::string_view piece) {
        // A letter is saved as word index, dash, letter index: "2-1" is letter 1 of word 2. A
        // piece without a dash or with two of them is refused.
        std::size_t dash = piece.find('-');
        if (dash == std::string_view::npos || piece.find('-', dash + 1) != std::string_view::npos) return false;
        int wordIndex = 0;
        int letterIndex = 0;
        if (!parseIndex(piece.substr(0, dash), wordIndex) || wordIndex >= wordsCount) return false;
        if (!parseIndex(piece.substr(dash + 1), letterIndex)) return false;
        // Safe to index words here, because the word index was checked against wordsCount above.
        return letterIndex < words[static_cast<std::size_t>(wordIndex)].getWord().getLettersCount();
    });
    if (!isLettersValid) return false;
    return allPieces(openedAdditionalWords,
                     [&](std::string_view piece) { return isIndexInside(piece, additionalWordsCount); });
}

// Goes on in order while levels remain, then picks at random. With 5 levels, passing level 5
// leaves 2 and 3 to choose from; with 3 levels the range 2 to 1 is empty and nothing is returned.
std::optional<int> Game::chooseNextLevel(int current, int levelsCount, bool& isLevelsPassed) {
    int next = current + 1;
    if (!isLevelsPassed && next <= levelsCount) return next;
    std::vector<int> candidates;
    for (int number = 2; number <= levelsCount - 2; ++number) {
        if (number != current) candidates.push_back(number);
    }
    if (candidates.empty()) return std::nullopt;
    // Set only once a candidate exists, so a caller that gets nullopt finds its flag unchanged.
    // From then on the first branch is closed and each next level is random.
    isLevelsPassed = true;
    Common::Extensions::ListExtensions::shuffle(candidates);
    return candidates.front();
}

// Replaces the list left by an earlier victory. Experience, coins and additional words are added
// for each level, and a running tournament may add one more prize of its own kind.
void Game::addVictoryPrizes(Managers::InternalData::Manager& model, int levelExperience, int earnedCoins,
                            int foundAdditionalWordsCount, int stars, int letters,
                            std::optional<Managers::Tournaments::TournamentType> tournamentType) {
    using Enums::Victory::PrizeType;
    model.clearVictoryPrizes();
    model.addVictoryPrizes(PrizeType::experience, levelExperience);
    model.addVictoryPrizes(PrizeType::coins, earnedCoins);
    model.addVictoryPrizes(PrizeType::additionalWords, foundAdditionalWordsCount);
    if (!tournamentType) return;
    switch (*tournamentType) {
    case Managers::Tournaments::TournamentType::stars: model.addVictoryPrizes(PrizeType::stars, stars); break;
    case Managers::Tournaments::TournamentType::crosswordWordLetters:
        model.addVictoryPrizes(PrizeType::crosswordWordLetter, letters);
        break;
    // Nothing to add: the additional words are already in the list from above, and a second entry
    // would show them twice.
    case Managers::Tournaments::TournamentType::additionalWords: break;
    }
}

// A solved level gives at least one star even if the bar shows none: 0 becomes 1.
int Game::clampStars(int starsCount) { return std::clamp(starsCount, 1, 3); }

void Game::onCreate() { holdDrawingUntilShown(); }

// The order matters: the level must be loaded before its progress can be restored, and both come
// before the windows and the tutorial are set up. Without a board or a playable level the scene
// goes back to the main menu instead of being shown.
Engine::Async<void> Game::startController() {
    if (!board_) {
        Engine::Log::error("SceneControllers.Game: the scene has no screen elements to play on");
        co_await leaveForMainMenu();
        co_return;
    }
    managers_.updateDataManager->add(this);
    managers_.localizationManager->addUpdateEvent(
        *this, [this](const std::string&, const std::string&) { Engine::forget(onLocalizationUpdated()); });
    // Tournament scores of this scene do not depend on the connection.
    managers_.tournamentsManager->addOnlineEvent([](bool) {});

    board_->setCoinsCount(model().getCoinsCount());
    board_->setStarsProgress(0.0f);

    if (!loadLevel()) {
        co_await leaveForMainMenu();
        co_return;
    }
    initHintButtons();
    restoreProgress();

    board_->setScreenReplicaCompletedEvent(
        Engine::weakCallback(*this, [this](ScreenReplicaType type) { onScreenReplicaCompleted(type); }));
    initAdditionalWordsWindow();

    managers_.audioManager->stopAllMusic();
    if (sounds_.music) managers_.audioManager->playMusic(sounds_.music, std::nullopt, std::nullopt, true);

    // Empty lists mean no praise, so a word judged before the texts arrive simply shows no ribbon.
    replicaExclamationTexts_.clear();
    replicaSeriesTexts_.clear();
    replicaSeriesMoreTexts_.clear();
    initSceneWindows();
    board_->initElements();
    // A scene opened first loads the catalogue for its picture itself, while the level starts.
    if (auto* catalogue = managers_.backgroundsManager; catalogue && !catalogue->getCurrentBackgroundSprite()) {
        runHeldFlow(*this, showBackgroundAsync());
    }
    initTutorial();
    initWordDescriptionDictionary();
    initAcquisitionAdditionalWordsWindow();
    Engine::forget(onLocalizationUpdated());
    showScene();
}

Engine::Async<void> Game::showBackgroundAsync() {
    co_await managers_.backgroundsManager->loadAsync();
    // The load may end after the scene is gone, and the board must not be touched then.
    if (getObject()->isDestroyed()) co_return;
    board_->showBackground();
}

// Fills everything that depends on the level: the board, the square index, the additional words
// and the experience scale. On failure it returns false and isLevelLoaded_ is not set, so check
// judges no word.
bool Game::loadLevel() {
    const std::string& languageID = model().getLanguageID();
    // Only a to z are raised, whatever the locale. Language "en", pool 3 and level 12 give
    // "Levels/EN/Pools/3/Common/12".
    std::string upper = languageID;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    std::string path = "Levels/" + upper + "/Pools/" + std::to_string(model().getLevelPoolNumber()) + "/Common/" +
                       std::to_string(model().getLevelNumber());
    try {
        level_.emplace(Utils::LevelUtils::loadFromDatabase(path));
    } catch (const std::exception& error) {
        Engine::Log::error("SceneControllers.Game: the level \"" + path + "\" cannot be played: " + error.what());
        return false;
    }
    // Words are found by their text throughout this class, so two equal words could not be told
    // apart: squaresOf would give the first one's squares for both.
    std::unordered_set<LetterString> seen;
    for (const auto& word : level_->getCrossword().getWords()) {
        if (!seen.insert(word.getWord()).second) {
            Engine::Log::error("SceneControllers.Game: the level \"" + path + "\" cannot be played: the word \"" +
                               word.getWord().toString() + "\" is in its crossword twice");
            level_.reset();
            return false;
        }
    }

    squares_.clear();
    wordReplicas_.clear();
    for (const auto& word : level_->getCrossword().getWords()) {
        // Indexes the grid by square: a crossing square holds one entry for each word through it,
        // with the letter's position in that word. This is how an opened letter finds the other
        // words it belongs to.
        for (int i = 0; i < word.getWord().getLettersCount(); ++i) squares_[word.getLetterPos(i)].emplace_back(word.getWord(), i);
    }
    board_->formCrossword(level_->getCrossword(), *this, *this);
    board_->formLetters(level_->getLetters(), *this, *this);

    additionalWords_ = {level_->getAdditionalWords().begin(), level_->getAdditionalWords().end()};
    foundAdditionalWords_.clear();
    // Needed before restoreProgress, which draws the star bar against this scale.
    experienceScale_ =
        calcExperienceScale(countCrosswordLetters(*level_), model().getLevelNumber(), model().getIsLevelsPassed());
    isLevelLoaded_ = true;
    return true;
}

// Checks the saved texts first and only then turns them into lists, so the conversions below get
// indexes that fit the level. Repeats are dropped, because they would inflate the word counts that
// praise is based on.
void Game::restoreProgress() {
    auto& data = model();
    if (!checkSavedProgress(*level_, data.getOpenedWords(), data.getOpenedLetters(), data.getOpenedAdditionalWords())) {
        Engine::Log::warning("SceneControllers.Game: the saved progress does not fit the level; it starts anew");
        data.setOpenedWords("");
        data.setOpenedLetters("");
        data.setOpenedAdditionalWords("");
        // Opened descriptions belong to the same progress, so they are dropped with it.
        data.setOpenedCrosswordWordDescs("");
        data.setOpenedAdditionalWordDescs("");
        // The experience belonged to the rejected progress.
        data.setLevelExperienceCount(0);
    }
    openedWords_ = Utils::SaveUtils::getOpenedWords(*level_, data.getOpenedWords());
    dropRepeats(openedWords_);
    for (const auto& word : openedWords_) board_->openWord(word, true, true);
    openedLetters_ = Utils::SaveUtils::getOpenedLetters(*level_, data.getOpenedLetters());
    for (auto& entry : openedLetters_) {
        dropRepeats(entry.letterIndexes);
        for (int index : entry.letterIndexes) board_->openLetter(entry.word, index, true, true);
    }
    openedAdditionalWords_ = Utils::SaveUtils::getOpenedAdditionalWords(*level_, data.getOpenedAdditionalWords());
    dropRepeats(openedAdditionalWords_);
    // The set answers whether a word was found; the list beside it is what gets saved.
    foundAdditionalWords_.insert(openedAdditionalWords_.begin(), openedAdditionalWords_.end());

    mistakesCountOnLevel_ = data.getMistakesCountOnLevel();
    earnedCoinsCountOnLevel_ = data.getEarnedCoinsCountOnLevel();
    updateStarsProgress(data.getLevelExperienceCount());
}

// Runs at the start and after each change of language. If a text array is missing, the lists not
// yet filled stay empty and play goes on without that praise.
Engine::Async<void> Game::onLocalizationUpdated() {
    // The lists are filled before the daily-word load, so no ribbon waits on it.
    replicaExclamationTexts_.clear();
    replicaSeriesTexts_.clear();
    replicaSeriesMoreTexts_.clear();
    try {
        const auto& localization = *managers_.localizationManager;
        replicaExclamationTexts_ = localization.getTextArray("game.replica");
        replicaSeriesTexts_ = localization.getTextArray("game.replica.series");
        replicaSeriesMoreTexts_ = localization.getTextArray("game.replica.series.more");
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.Game: the praise texts are missing: ") + error.what());
    }
    try {
        co_await managers_.dailyWordManager->loadAsync();
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.Game: the daily words did not load: ") + error.what());
    }
    Utils::NotificationUtils::doDailyWordNew();
    Utils::NotificationUtils::doDailyWordOpenedHalfLetters();
    Utils::NotificationUtils::doDailyWordBeforeTimeEnds();
    // Without a loaded level a null pointer is passed to the two notifications.
    const Common::LumetriaBase::Level* level = level_ ? &*level_ : nullptr;
    Utils::NotificationUtils::doCrosswordWordsLastWordLeft(level);
    Utils::NotificationUtils::doCrosswordWordsOpenedHalfWords(level);
}

void Game::onSceneShown() { Engine::forget(showSceneElements()); }

Engine::Async<void> Game::showSceneElements() {
    board_->showElements();
    board_->showCrossword();
    co_await waitFrameTimer(sceneChangeDelay);
    if (getObject()->isDestroyed()) co_return;
    // After the wait the scene may be gone, hence the check before this call.
    onTutorialSceneShown();
    // A restore that opened every word: the level is won as soon as it is shown.
    if (!isVictoryLocked_ && checkIsLevelSolved()) startVictory();
}

Engine::Async<void> Game::leaveForMainMenu() { co_await loadSceneAsync("MainMenu"); }

Engine::Async<void> Game::waitFrameTimer(float seconds) { co_await managers_.timeManager->addTask(seconds); }

// These calls come from the ring through ILettersAddition and go straight to the board; the scene
// keeps no copy of the word being composed.
void Game::clear() { board_->clearWord(); }
void Game::add(const std::string& letter) { board_->addLetter(letter); }
void Game::removeLast() { board_->removeLastLetter(); }
void Game::showExtraButton() { board_->setIsExtraButtonShown(true); }
void Game::hideExtraButton() { board_->setIsExtraButtonShown(false); }
void Game::showWordDescriptionDictionaryButton() { board_->setIsWordDescriptionDictionaryButtonShown(true); }
void Game::hideWordDescriptionDictionaryButton() { board_->setIsWordDescriptionDictionaryButtonShown(false); }

void Game::playSound(const Managers::Audio::Manager::ClipPtr& clip) {
    // A clip that is not set is skipped, so a missing sound never stops a judgement.
    if (clip) managers_.audioManager->playSound(clip);
}

void Game::updateStarsProgress(int levelExperienceCount) {
    const int full = experienceScale_.experienceCountOf100Percent;
    // Divides as floats, since 150 / 400 in integers would be 0 instead of 0.375. A level without
    // letters has a full mark of 0 and shows an empty bar. The ratio is not capped here, as
    // experience may exceed the mark.
    board_->setStarsProgress(full > 0 ? static_cast<float>(levelExperienceCount) / static_cast<float>(full) : 0.0f);
}

const std::string& Game::getInterfaceText(std::string_view id) const {
    // Static, because a reference is returned and must stay valid after the call.
    static const std::string none;
    // A missing text must not stop a judgement half-way: the word still counts and is saved.
    try {
        return managers_.localizationManager->getText(id);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.Game: ") + error.what());
        return none;
    }
}

const std::string& Game::getRandomText(const std::vector<std::string>& texts) const {
    static const std::string none;
    if (texts.empty()) return none;
    // The list is not empty here; the index is in range as long as getInt leaves out its upper
    // bound.
    return texts[static_cast<std::size_t>(Common::Random::getInt(0, static_cast<int>(texts.size())))];
}

// Each path gives the ring exactly one answer before returning, as ILettersChecking demands. The
// crossword is asked first and the additional words only when the grid does not know the word. An
// already opened word costs nothing and leaves the series as it is; only an unknown word counts as
// a mistake.
void Game::check(const LetterString& letters) {
    // After the victory a selection still ending only clears the ring.
    if (isVictoryLocked_ || !isLevelLoaded_) {
        board_->doNotEnoughLetters();
        return;
    }
    if (letters.getLettersCount() < shortestWordLettersCount) {
        board_->doNotEnoughLetters();
        return;
    }
    switch (board_->checkWord(letters)) {
    case CrosswordResultCheck::notOpened: {
        playSound(sounds_.wordJustOpened);
        board_->doJustOpened();
        // Saved before the grid shows it, with every crossing word it completes.
        const Openings openings = planOpenings(squaresOf(letters), true);
        // Must come before openWord: the grid's later openedWord call then finds the word in
        // openedWords_ and does not record it again. The result is kept for saveAction, since a
        // solved level is saved by the victory instead.
        const bool isSolved = recordOpenings(openings);
        board_->openWord(letters, false, false);
        saveAction(openings, {}, isSolved);
        return;
    }
    case CrosswordResultCheck::opened:
        playSound(sounds_.wordAlreadyOpen);
        board_->doAlreadyOpen();
        board_->quakeOpenedWord(letters);
        if (const std::string& text = getInterfaceText("game.wordAlreadyOpen"); !text.empty()) board_->showBanner(text);
        return;
    case CrosswordResultCheck::notFound: break;
    }
    if (additionalWords_.contains(letters)) {
        // Found before, perhaps in an earlier session: restoreProgress fills this set too, so the
        // word is not paid twice.
        if (foundAdditionalWords_.contains(letters)) {
            playSound(sounds_.wordAlreadyOpen);
            board_->doAlreadyOpen();
            if (auto* button = board_->getAdditionalWordsButton()) button->doAnimFound();
        } else {
            findAdditionalWord(letters);
        }
        return;
    }
    playSound(sounds_.wordNotFound);
    board_->doNotFound();
    // A wrong word ends the series; the next opened word starts again at 1 with a new timer.
    unmistakableCrosswordWordsSeriesCount_ = 0;
    isExperienceTimerEnabled_ = false;
    Engine::forget(makeMistake());
}

// Pays for a newly found hidden word. The word enters the set before the count is compared, so the
// last one found brings the count up to the total and triggers the top-up.
void Game::findAdditionalWord(const LetterString& word) {
    // Restarts the countdown of a running series without raising its length, so looking for hidden
    // words does not cost the player the series.
    experienceTimerValue_ = 0.0f;
    experienceTimerElapsedTime_ = 0;
    foundAdditionalWords_.insert(word);
    const bool isBlocking = addAdditionalWordToWindow(word);
    int total = model().addLevelExperienceCount(experiencePerAdditionalWord);
    earnCoins(coinsPerAdditionalWord);
    playSound(sounds_.wordJustOpened);
    board_->doJustOpened();
    const int foundCount = static_cast<int>(foundAdditionalWords_.size());
    if (foundCount == static_cast<int>(additionalWords_.size())) {
        // The all-hidden-words top-up, credited once, here at the find.
        int topUp = experienceScale_.experienceCountOf25Percent - experiencePerAdditionalWord * foundCount;
        if (topUp > 0) total = model().addLevelExperienceCount(topUp);
    }
    updateStarsProgress(total);
    board_->showScreenReplica(getInterfaceText("game.replica.hiddenWord"), experiencePerAdditionalWord,
                              coinsPerAdditionalWord, ScreenReplicaType::additionalWords, isBlocking);
    // Has to precede the save below, which writes this list.
    openedAdditionalWords_.push_back(word);
    // The word, its experience and its coins land together: a kill never keeps the word without
    // its coins.
    Utils::SaveUtils::saveTogether({Utils::SaveUtils::storeOpenedAdditionalWords(*level_, openedAdditionalWords_),
                                    Utils::SaveUtils::storeLevelExperience(total),
                                    Utils::SaveUtils::Parameter{"coins", std::to_string(model().getCoinsCount())}});
}

// Letters are kept under the word they were recorded for, so this can be false for one word while
// the same square is recorded under its crossing word. Use isSquareOpen to ask about the square.
bool Game::isLetterRecorded(const LetterString& word, int letterIndex) const {
    return std::any_of(openedLetters_.begin(), openedLetters_.end(), [&](const Utils::SaveUtils::OpenedLetters& letters) {
        return letters.word == word &&
               std::find(letters.letterIndexes.begin(), letters.letterIndexes.end(), letterIndex) != letters.letterIndexes.end();
    });
}

// A square is open when any word through it is opened or has this letter recorded. An opened word
// therefore also opens its squares for the words that cross it. A position outside the crossword
// is never open.
bool Game::isSquareOpen(Common::Point2I square) const {
    auto found = squares_.find(square);
    if (found == squares_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const auto& entry) {
        return std::find(openedWords_.begin(), openedWords_.end(), entry.first) != openedWords_.end() ||
               isLetterRecorded(entry.first, entry.second);
    });
}

bool Game::isWordComplete(const LetterString& word) const {
    const auto squares = squaresOf(word);
    // The test for emptiness is needed because all_of is true for an empty list, so an unknown
    // word would count as complete.
    return !squares.empty() && std::all_of(squares.begin(), squares.end(), [&](Common::Point2I p) { return isSquareOpen(p); });
}

// Judges by squares and not by the number of opened words, so a word filled entirely by its
// crossings counts too. A level without words is not solved.
bool Game::checkIsLevelSolved() const {
    if (!level_) return false;
    const auto& words = level_->getCrossword().getWords();
    return !words.empty() && std::all_of(words.begin(), words.end(), [&](const auto& word) { return isWordComplete(word.getWord()); });
}

// Lists the squares in letter order, so squares[i] is letter i. An unknown word or an absent level
// gives an empty list. The first match is enough, because loadLevel refuses repeated words.
std::vector<Common::Point2I> Game::squaresOf(const LetterString& word) const {
    std::vector<Common::Point2I> squares;
    if (!level_) return squares;
    for (const auto& candidate : level_->getCrossword().getWords()) {
        if (candidate.getWord() != word) continue;
        for (int i = 0; i < word.getLettersCount(); ++i) squares.push_back(candidate.getLetterPos(i));
        break;
    }
    return squares;
}

std::optional<Common::Point2I> Game::squareOf(const UI::Game::CrosswordCell& uiCell) const {
    // The first word of the cell is enough: whichever word is taken, its letter lies on the same
    // square.
    const auto& infos = uiCell.getWordsInfos();
    if (infos.empty()) return std::nullopt;
    const auto squares = squaresOf(infos.front().word);
    const auto index = static_cast<std::size_t>(infos.front().index);
    // A negative index becomes a huge unsigned one in the cast and is caught here as well.
    if (index >= squares.size()) return std::nullopt;
    return squares[index];
}

// Works out what opening these squares would complete, without changing anything; recordOpenings
// then applies it. Opening a word can complete several others: if it fills the last gap of a
// crossing word, both are in the result.
Game::Openings Game::planOpenings(const std::vector<Common::Point2I>& squares, bool isAsWholeWord) const {
    Openings openings;
    // A whole word opens at once; single letters one after another, as their hints land, so a
    // letter that comes before the one finishing its word counts as a letter.
    std::vector<Common::Point2I> taken = isAsWholeWord ? squares : std::vector<Common::Point2I>{};
    auto isNowOpen = [&](Common::Point2I p) {
        return isSquareOpen(p) || std::find(taken.begin(), taken.end(), p) != taken.end();
    };
    for (Common::Point2I square : squares) {
        // Added one at a time. If a word lacks two letters and hints open both, the first is
        // planned as a letter and the second completes the word, so it is planned as the word.
        if (!isAsWholeWord) taken.push_back(square);
        auto found = squares_.find(square);
        if (found == squares_.end()) continue;
        for (const auto& [word, index] : found->second) {
            // Skips words already opened or already in this plan; two of the squares may lie in
            // the same word, which would otherwise be paid twice.
            const bool isKnown = std::find(openedWords_.begin(), openedWords_.end(), word) != openedWords_.end() ||
                                 std::find(openings.words.begin(), openings.words.end(), word) != openings.words.end();
            if (isKnown) continue;
            const auto wordSquares = squaresOf(word);
            if (std::all_of(wordSquares.begin(), wordSquares.end(), isNowOpen)) {
                openings.words.push_back(word);
            } else if (!isAsWholeWord && !isLetterRecorded(word, index)) {
                openings.letters.emplace_back(word, index);
            }
        }
    }
    return openings;
}

// Applies a plan to the lists, the model's experience and the series, and returns true when it
// solves the level. It neither opens cells nor saves; the caller does that with saveAction.
bool Game::recordOpenings(const Openings& openings) {
    if (openings.words.empty() && openings.letters.empty()) return false;
    auto& data = model();
    int total = data.getLevelExperienceCount();
    // Letters go in first, because checkIsLevelSolved below reads them too: a plan with a letter
    // and the last word would otherwise not look solved.
    for (const auto& letter : openings.letters) {
        const Common::LetterString& word = letter.first;
        const int index = letter.second;
        total = data.addLevelExperienceCount(experiencePerSingleLetter);
        auto entry = std::find_if(openedLetters_.begin(), openedLetters_.end(),
                                  [&](const Utils::SaveUtils::OpenedLetters& letters) { return letters.word == word; });
        if (entry != openedLetters_.end()) entry->letterIndexes.push_back(index);
        else openedLetters_.push_back({word, {index}});
    }
    bool isSolved = false;
    for (const auto& word : openings.words) {
        Engine::Log::info("SceneControllers.Game: word \"" + word.toString() + "\" opened");
        total = data.addLevelExperienceCount(experiencePerWordLetter * word.getLettersCount());
        // The first word of a series starts the timer and later ones leave it running, so the time
        // limit counts from the first word unless a hidden word resets it.
        if (unmistakableCrosswordWordsSeriesCount_++ == 0) {
            isExperienceTimerEnabled_ = true;
            isExperienceTimerPaused_ = false;
            experienceTimerValue_ = 0.0f;
            experienceTimerElapsedTime_ = 0;
        }
        // Taken before the word is added, so it counts the words opened earlier.
        const int openedCount = static_cast<int>(openedWords_.size());
        openedWords_.push_back(word);
        // The last word earns no series bonus and no praise: the victory follows.
        if (checkIsLevelSolved()) {
            isSolved = true;
            break;
        }
        const int series = unmistakableCrosswordWordsSeriesCount_;
        if (series >= 2) {
            // Two words in a row earn 10, three earn 20, four earn 30.
            const int bonus = 10 * series - 10;
            total = data.addLevelExperienceCount(bonus);
            // A series of 2 takes text 0, and so on; a series longer than the list gets a random
            // text from the second list.
            const auto textIndex = static_cast<std::size_t>(series - 2);
            const std::string& text = textIndex < replicaSeriesTexts_.size() ? replicaSeriesTexts_[textIndex]
                                                                             : getRandomText(replicaSeriesMoreTexts_);
            // Kept until the grid reports the word as opened, so the ribbon does not run ahead of
            // the cells. The experience is already paid, even when there is no text to show.
            if (!text.empty()) wordReplicas_.push_back({word, text, bonus});
        } else if (openedCount > 0 && openedCount % 4 == 0) {
            const std::string& text = getRandomText(replicaExclamationTexts_);
            if (!text.empty()) wordReplicas_.push_back({word, text, 0});
        }
    }
    updateStarsProgress(total);
    // Single letters do not change the number of opened words, so they need no new word reminders.
    if (!openings.words.empty()) {
        Utils::NotificationUtils::doCrosswordWordsLastWordLeft(&*level_);
        Utils::NotificationUtils::doCrosswordWordsOpenedHalfWords(&*level_);
    }
    return isSolved;
}

// Writes one action in one piece. The unit holds the values the caller's own action changed, and
// the opened letters, words and experience join it only when the plan has any.
void Game::saveAction(const Openings& openings, SaveParameters unit, bool isSolved) {
    // A solved level has its progress cleared, so storing the lists would be wrong; the caller's
    // values travel with the victory's save.
    if (isSolved) {
        startVictory(std::move(unit));
        return;
    }
    std::vector<std::optional<Utils::SaveUtils::Parameter>> values;
    for (auto& value : unit) values.emplace_back(std::move(value));
    if (!openings.letters.empty()) values.push_back(Utils::SaveUtils::storeOpenedLetters(*level_, openedLetters_));
    if (!openings.words.empty()) values.push_back(Utils::SaveUtils::storeOpenedWords(*level_, openedWords_));
    if (!openings.letters.empty() || !openings.words.empty()) {
        values.push_back(Utils::SaveUtils::storeLevelExperience(model().getLevelExperienceCount()));
    }
    Utils::SaveUtils::saveTogether(values);
}

void Game::recordUnplannedOpening(const std::vector<Common::Point2I>& squares, bool isAsWholeWord) {
    const Openings openings = planOpenings(squares, isAsWholeWord);
    // What is already recorded gives an empty plan, so a late or repeated callback causes no
    // second payment and no save.
    if (openings.words.empty() && openings.letters.empty()) return;
    Engine::Log::warning("SceneControllers.Game: the grid opened what no action had saved; it is saved now");
    saveAction(openings, {}, recordOpenings(openings));
}

void Game::showWordReplica(const LetterString& word) {
    auto found = std::find_if(wordReplicas_.begin(), wordReplicas_.end(), [&](const WordReplica& r) { return r.word == word; });
    if (found == wordReplicas_.end()) return;
    // Taken out before the erase, which ends the life of the element. Each ribbon is shown once.
    const WordReplica replica = std::move(*found);
    wordReplicas_.erase(found);
    board_->showScreenReplica(replica.text, replica.experienceCount, 0, ScreenReplicaType::exclamation, false);
}

void Game::openedWord(const LetterString& word) {
    forgetHintFlightsOfWord(word);
    // The victory has emptied openedWords_, so without this return each word still finishing its
    // animation would look unrecorded and be paid again.
    if (isVictoryLocked_) return;
    if (std::find(openedWords_.begin(), openedWords_.end(), word) == openedWords_.end()) {
        recordUnplannedOpening(squaresOf(word), true);
        // Recording the word may have solved the level, and its ribbons are then gone.
        if (isVictoryLocked_) return;
    }
    showWordReplica(word);
}

void Game::openedLetter(UI::Game::CrosswordCell& uiCell, const LetterString& word, int letterIndex) {
    forgetHintFlightsOfCell(uiCell);
    if (isVictoryLocked_) return;
    // Opened singly but saved as part of the word it completed: the word shows it.
    if (std::find(openedWords_.begin(), openedWords_.end(), word) != openedWords_.end()) return;
    if (!isLetterRecorded(word, letterIndex)) {
        if (auto square = squareOf(uiCell)) recordUnplannedOpening({*square}, false);
        // The letter may have completed its word just now and been recorded as that word, which
        // shows its own experience.
        if (isVictoryLocked_ || !isLetterRecorded(word, letterIndex)) return;
    }
    board_->showHintExperience(uiCell, experiencePerSingleLetter);
}

// Counts the series time in whole seconds. After seriesSeconds of them the series falls back to 0,
// so the next word begins a new one without a bonus.
void Game::onUpdate(float deltaTime) {
    updateHintFlights();
    if (!isExperienceTimerEnabled_ || isExperienceTimerPaused_) return;
    experienceTimerValue_ += deltaTime;
    if (experienceTimerValue_ < 1.0f) return;
    // Keeps the fraction: 1.02 leaves 0.02 for the next second. At most one second is counted in a
    // frame, and the rest of a long frame is made up in the following ones.
    experienceTimerValue_ -= 1.0f;
    if (++experienceTimerElapsedTime_ >= seriesSeconds) {
        isExperienceTimerEnabled_ = false;
        unmistakableCrosswordWordsSeriesCount_ = 0;
    }
}

void Game::onUpdateData(Managers::UpdateData::UpdateDataType updateDataType) {
    if (updateDataType == Managers::UpdateData::UpdateDataType::coins) board_->setCoinsCount(model().getCoinsCount());
    updateHintButtonsData(updateDataType);
}

// Play goes on when the disk fails: the model keeps the level, the file its last whole content.
Engine::Async<void> Game::saveLevelEntityAsync() {
    Engine::Async<void> saving =
        Managers::Save::Manager::saveOrLogAsync(Utils::LevelUtils::saveLevelAsync(), "saving the level");
    co_await saving;
}

// Adds to the scene's count, the model and the level entity, but saves nothing itself: the caller
// must save afterwards, so that the coins land together with what earned them. The statistics call
// is not awaited.
void Game::earnCoins(int coinsCount) {
    auto& data = model();
    earnedCoinsCountOnLevel_ += coinsCount;
    data.addEarnedCoinsCountOnLevel(coinsCount);
    board_->setCoinsCount(data.addCoinsCount(coinsCount));
    if (auto entity = managers_.saveManager->getLevelEntity(data.getLanguageID())) {
        entity->addOrUpdate("earnedCoins", data.getEarnedCoinsCountOnLevel());
    }
    Engine::forget(Managers::Connection::Statistics::FunAddCoins::callAsync(
        Network::Http::Server::Statistics::FunAddCoins::AddType::game, coinsCount, 0.0f));
}


// The count is kept in the scene for the victory's analytics and in the model and the entity for a
// later session. Without an entity only the saved count is missed.
Engine::Async<void> Game::makeMistake() {
    auto& data = model();
    ++mistakesCountOnLevel_;
    data.addMistakesCountOnLevel(1);
    if (auto entity = managers_.saveManager->getLevelEntity(data.getLanguageID())) {
        entity->addOrUpdate("mistakes", data.getMistakesCountOnLevel());
    }
    co_await saveLevelEntityAsync();
}

void Game::startVictory(SaveParameters leading) {
    // Count and words are copied before prepareSaveVictory empties the list; the end-of-level
    // offer needs to know which words were found.
    const int foundCount = static_cast<int>(openedAdditionalWords_.size());
    acquisitionFoundWords_ = openedAdditionalWords_;
    // Runs at once, before the victory flow can wait on anything, so no further word or grid
    // callback is judged in between.
    prepareSaveVictory();
    Engine::forget(victory(foundCount, std::move(leading)));
}

// Locks the scene and drops the progress from both the lists and the model. The saved indexes
// refer to this level and would point at other words in the next one.
void Game::prepareSaveVictory() {
    isVictoryLocked_ = true;
    wordReplicas_.clear();
    openedWords_.clear();
    openedLetters_.clear();
    openedAdditionalWords_.clear();
    auto& data = model();
    data.setOpenedWords("");
    data.setOpenedLetters("");
    data.setOpenedAdditionalWords("");
    data.setOpenedCrosswordWordDescs("");
    data.setOpenedAdditionalWordDescs("");
}

Game::SaveParameters Game::makeClearedProgressParameters() {
    SaveParameters parameters;
    // Each name is a copy, as the elements of an initializer list are constant, so it may be moved
    // from. A name that cannot be made is left out, and that value is not cleared in the save.
    for (auto name : {Utils::LevelUtils::getOpenedWordsParamNameWithLanguage(),
                      Utils::LevelUtils::getOpenedLettersParamNameWithLanguage(),
                      Utils::LevelUtils::getOpenedAdditionalWordsParamNameWithLanguage(),
                      Utils::LevelUtils::getOpenedCrosswordWordDescsParamNameWithLanguage(),
                      Utils::LevelUtils::getOpenedAdditionalWordDescsParamNameWithLanguage()}) {
        if (name) parameters.emplace_back(std::move(*name), "");
    }
    return parameters;
}

// Settles the level in a fixed order: reward, analytics, counters back to 0, next level, gifts,
// totals, prizes, then a single save. The values of the passed level are read before they are
// reset or replaced. The tournament score and the scene change follow the save, so they cannot
// hold it up.
Engine::Async<void> Game::victory(int foundAdditionalWordsCount, SaveParameters leading) {
    auto& data = model();
    closeAdditionalWordsWindowForVictory();
    board_->lockLetters();
    // Saved below with the cleared level, the next level and the rest of the reward, in one unit.
    earnCoins(Constants::coinsCountForVictory);

    const int levelsCount = Utils::LevelUtils::getTotalLevelsCountWithLanguage();
    const int current = data.getLevelNumber();
    // Stays at the current level when chooseNextLevel finds nothing, so the level number remains
    // playable.
    int next = current;
    const std::string languageID = data.getLanguageID();
    managers_.firebaseAnalyticsManager->levelPassed(languageID, current, data.getIsLevelsPassed());

    const int stars = clampStars(board_->getStarsCount());
    // Sent before the resets below, which would turn the hint counters into zeros.
    managers_.amplitudeAnalyticsManager->levelPassed(
        current, "", languageID, mistakesCountOnLevel_, earnedCoinsCountOnLevel_, stars, foundAdditionalWordsCount,
        data.getUsedLightHintsCount(), data.getUsedHammerHintsCount(), data.getUsedZipperHintsCount(),
        data.getIsUsedCrosswordWordDescsHint(), data.getIsUsedAdditionalWordDescsHint(),
        data.getUsedCrosswordWordDescsAdvertisementCount(), data.getUsedAdditionalWordDescsAdvertisementCount());

    data.setMistakesCountOnLevel(0);
    // Clears only the model's count; the scene's own count still holds the coins of this level and
    // is used for the prizes further down.
    data.setEarnedCoinsCountOnLevel(0);
    data.setUsedLightHintsCount(0);
    data.setUsedHammerHintsCount(0);
    data.setUsedZipperHintsCount(0);
    data.setIsUsedCrosswordWordDescsHint(false);
    data.setIsUsedAdditionalWordDescsHint(false);
    data.setUsedCrosswordWordDescsAdvertisementCount(0);
    data.setUsedAdditionalWordDescsAdvertisementCount(0);
    if (auto entity = managers_.saveManager->getLevelEntity(languageID)) {
        entity->addOrUpdate("mistakes", 0);
        entity->addOrUpdate("earnedCoins", 0);
        entity->addOrUpdate("usedLightHints", 0);
        entity->addOrUpdate("usedHammerHints", 0);
        entity->addOrUpdate("usedZipperHints", 0);
        entity->addOrUpdate("isUsedCrosswordWordDescsHint", false);
        entity->addOrUpdate("isUsedAdditionalWordDescsHint", false);
        entity->addOrUpdate("usedCrosswordWordDescsAdvertisement", 0);
        entity->addOrUpdate("usedAdditionalWordDescsAdvertisement", 0);
    }

    // A local copy, because chooseNextLevel may raise it; it goes back to the model only when a
    // level was chosen.
    bool isLevelsPassed = data.getIsLevelsPassed();
    if (auto chosen = chooseNextLevel(current, levelsCount, isLevelsPassed)) {
        next = *chosen;
        data.setIsLevelsPassed(isLevelsPassed);
    } else {
        Engine::Log::error("SceneControllers.Game: the language \"" + languageID +
                           "\" has no levels to go on with; the level is played again");
    }

    // The next level is loaded from this pool; a language other than these two keeps its pool
    // number.
    if (languageID == "en") data.setLevelPoolNumber(Constants::lastLevelPoolNumberEn);
    else if (languageID == "ru") data.setLevelPoolNumber(Constants::lastLevelPoolNumberRu);

    auto& backgrounds = *managers_.backgroundsManager;
    // Pays background gifts only on the way forward: a level below the highest one reached, or any
    // level once all are passed, gives none. It has to run before updateMaxLevelNumber, which
    // moves that mark.
    if (!data.getIsLevelsPassed() && current >= data.getMaxLevelNumber()) {
        const bool isGift = backgrounds.checkGiftByPassedLevelNumber(current);
        if (isGift) {
            const int levels = backgrounds.getPackLevelsCountPerBackground(backgrounds.getPackIndexByLevelNumber(current));
            data.addExperienceCount(Constants::experienceCountForBackgroundLevel * levels);
            // Paid past earnCoins, so these coins are in the player's total but not among the
            // coins shown as earned on the level. A background of 5 levels pays five times the
            // amount for one.
            data.addCoinsCount(Constants::coinsCountForBackgroundLevel * levels);
            managers_.amplitudeAnalyticsManager->coinsEarned(Enums::CoinsEarningReason::bg,
                                                             Constants::coinsCountForBackgroundLevel * levels);
        }
        backgrounds.setIsNeedChangeBackground(isGift);
    }

    // Read before the reset two lines below, as the prizes need it too.
    const int levelExperience = data.getLevelExperienceCount();
    data.addExperienceCount(levelExperience);
    data.setLevelExperienceCount(0);
    data.setLevelNumber(next);
    data.updateMaxLevelNumber(next);
    // The old total must be stored before the new stars are added, or the two would be equal.
    data.setPrevStarsCount(data.getStarsCount());
    data.addStarsCount(stars);
    data.setVictoryStarsCount(stars);

    const int letters = countCrosswordLetters(*level_);
    auto& tournaments = *managers_.tournamentsManager;
    std::optional<Managers::Tournaments::TournamentType> tournamentType;
    // The type is asked for only when a tournament is available; otherwise it stays empty and no
    // tournament prize is added.
    if (tournaments.checkIsTournamentAvailable(languageID)) tournamentType = tournaments.getTournamentType(languageID);
    addVictoryPrizes(data, levelExperience, earnedCoinsCountOnLevel_, foundAdditionalWordsCount, stars, letters,
                     tournamentType);

    // Nothing above waits: no save of another flow can catch the level half-changed.
    SaveParameters unit = std::move(leading);
    // The cleared texts go out in the same save as the new level number, so the next level never
    // starts with the progress of this one.
    for (auto& parameter : makeClearedProgressParameters()) unit.push_back(std::move(parameter));
    co_await saveData(std::move(unit));
    // The tournament's own saves never end the victory; anything else it throws is no reason either.
    try {
        co_await tournaments.addPlayerScoreAsync(languageID, stars, letters, foundAdditionalWordsCount);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.Game: the tournament score was not added: ") + error.what());
    }
    Utils::NotificationUtils::doChestReminder();
    // The hint that won the level lands on screen before the scene leaves.
    co_await waitHintFlightsAsync();
    co_await prepareForVictoryScene();
}

// Takes a snapshot of the model as name and value pairs, so it must be called after the changes it
// is meant to save.
std::vector<std::pair<std::string, std::string>> Game::makeSaveDataParameters(
    const Managers::InternalData::Manager& data) {
    Managers::Connection::SetData::Function::Parameters parameters;
    parameters.emplace_back("experience", std::to_string(data.getExperienceCount()));
    parameters.emplace_back("coins", std::to_string(data.getCoinsCount()));
    parameters.emplace_back("stars", std::to_string(data.getStarsCount()));
    // Names of level values depend on the language; one that cannot be formed is left out instead
    // of being written under a wrong name.
    auto addLevelValue = [&](std::optional<std::string> name, std::string value) {
        if (name) parameters.emplace_back(std::move(*name), std::move(value));
    };
    addLevelValue(Utils::LevelUtils::getLevelPoolNumberParamNameWithLanguage(), std::to_string(data.getLevelPoolNumber()));
    addLevelValue(Utils::LevelUtils::getLevelNumberParamNameWithLanguage(), std::to_string(data.getLevelNumber()));
    addLevelValue(Utils::LevelUtils::getIsLevelsPassedParamNameWithLanguage(), toText(data.getIsLevelsPassed()));
    addLevelValue(Utils::LevelUtils::getExperienceParamNameWithLanguage(), std::to_string(data.getLevelExperienceCount()));
    parameters.emplace_back("isTutorialLevel1Passed", toText(data.getIsTutorialLevel1Passed()));
    parameters.emplace_back("isTutorialLevel2Passed", toText(data.getIsTutorialLevel2Passed()));
    parameters.emplace_back("isTutorialLevel3Passed", toText(data.getIsTutorialLevel3Passed()));
    parameters.emplace_back("isTutorialLevel4Passed", toText(data.getIsTutorialLevel4Passed()));
    parameters.emplace_back("isTutorialLevel5Passed", toText(data.getIsTutorialLevel5Passed()));
    parameters.emplace_back("isTutorialLevel6Passed", toText(data.getIsTutorialLevel6Passed()));
    parameters.emplace_back("isTutorialLevel7Passed", toText(data.getIsTutorialLevel7Passed()));
    parameters.emplace_back("isTutorialLevel8Passed", toText(data.getIsTutorialLevel8Passed()));
    parameters.emplace_back("isTutorialDictionaryPassed", toText(data.getIsTutorialDictionaryPassed()));
    parameters.emplace_back("isTutorialDictionaryHintPassed", toText(data.getIsTutorialDictionaryHintPassed()));
    return parameters;
}

Engine::Async<void> Game::saveData() { co_await saveData({}); }

// Writes the leading values and the full snapshot in one call.
Engine::Async<void> Game::saveData(SaveParameters leading) {
    managers_.firebaseAnalyticsManager->levelCoinsReceived();
    SaveParameters full = makeSaveDataParameters(model());
    SaveParameters parameters;
    for (auto& parameter : leading) {
        // The snapshot wins over a leading value of the same name: if an action brought its own
        // "coins" and the victory added more, only the later amount is written.
        const bool isInFull = std::any_of(full.begin(), full.end(), [&](const auto& p) { return p.first == parameter.first; });
        if (!isInFull) parameters.push_back(std::move(parameter));
    }
    for (auto& parameter : full) parameters.push_back(std::move(parameter));
    // The victory and the scene changes go on when it fails: the model keeps the values.
    try {
        co_await Managers::Connection::SetData::Function::callAsync(std::move(parameters), 0.0f);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.Game: the full save failed: ") + error.what());
    }
}

// Hides the board and waits for it to clear before anything else appears.
Engine::Async<void> Game::prepareForVictoryScene() {
    onTutorialSceneEnd();
    board_->hideElements();
    board_->hideCrossword();
    board_->clearWord();
    co_await waitFrameTimer(sceneChangeDelay);
    // Unfound hidden words are offered first; the offer goes on to "Victory" itself.
    if (showAcquisitionAdditionalWordsWindow()) co_return;
    co_await loadSceneAsync("Victory");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
