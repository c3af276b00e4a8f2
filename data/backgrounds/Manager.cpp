/*
 * Builds the list of background packs from text assets, gives each pack a run of level numbers and
 * tracks the player's place as a zero-based pack index and background index. loadAsync() must run
 * first: it fills the list, derives the place from the highest level and then loads the pictures
 * around it. Moving on takes two calls: loadNextBackgroundSpriteAsync() fetches the following
 * picture without moving, and onNextBackgroundApplied() then advances the place and takes that
 * picture over. The level and pack getters only read the list and the place.
 */
#include "data/backgrounds/Manager.h"

#include "common/extensions/StringExtensions.h"
#include "common/io/IntegerParser.h"
#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/utils/ColorUtils.h"
#include "data/utils/LoadUtils.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/text/Culture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {
namespace {

const std::string owner = std::string(Manager::typeName) + ": ";
// The text getters return references, so their empty answer needs an object that outlives the
// call.
const std::string emptyText;

// Lines end at CR LF, CR or LF; a description line is cut at every "=".
constexpr std::array<std::string_view, 3> lineSeparators{"\r\n", "\r", "\n"};
constexpr std::array<std::string_view, 1> parameterSeparators{"="};

// Cuts text at every separator, trying them in the given order at each position, and drops
// empty pieces.
std::vector<std::string_view> splitAt(std::string_view text, std::span<const std::string_view> separators) {
    // The pieces are views into the text and stay valid only as long as it does.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        for (std::string_view separator : separators) {
            if (!separator.empty() && text.substr(at, separator.size()) == separator) {
                length = separator.size();
                break;
            }
        }
        if (length == 0) {
            ++at;
            continue;
        }
        // With line separators, "a\r\n\r\nb" gives "a" at position 1; at position 3 start equals
        // at, so the empty line adds nothing; "b" is added after the loop.
        if (at > start) pieces.push_back(text.substr(start, at - start));
        at += length;
        start = at;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

bool isBlank(std::string_view text) { return Common::Extensions::StringExtensions::trim(text).empty(); }

using TextRequest = std::shared_ptr<Engine::ResourceRequest<Engine::TextAsset>>;

// Returns the finished request instead of its asset, so the caller can read the failure when the
// asset is null.
Engine::Async<TextRequest> loadTextAsync(std::string path) {
    TextRequest request = Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(path);
    co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
    co_return request;
}

// The pack files have no fallback: their error says why the file gave nothing.
std::string reasonOf(const TextRequest& request) {
    const auto& failure = request->getFailure();
    return failure ? " (" + failure->message + ")" : std::string();
}

} // namespace

Manager::Manager() = default;

// Numbers in the paths count from 1 while the indices here count from 0, so callers that hold an
// index add 1. Pack "Sea" with number 3 gives "Sprites/Backgrounds/Packs/Sea/Mini/3".
std::string Manager::getMiniBackgroundSpritePath(std::string_view packName, int backgroundNumber) {
    return "Sprites/Backgrounds/Packs/" + std::string(packName) + "/Mini/" + std::to_string(backgroundNumber);
}

std::string Manager::getStandardBackgroundSpritePath(std::string_view packName, int backgroundNumber) {
    return "Sprites/Backgrounds/Packs/" + std::string(packName) + "/Standard/" + std::to_string(backgroundNumber);
}

std::string Manager::getSoftBackgroundSpritePath(std::string_view packName, int backgroundNumber) {
    return "Sprites/Backgrounds/Packs/" + std::string(packName) + "/Soft/" + std::to_string(backgroundNumber);
}

Engine::Async<std::vector<std::string>> Manager::loadSequenceAsync() {
    Engine::Async<TextRequest> loading = loadTextAsync(std::string(sequencePath));
    TextRequest request = co_await loading;
    auto asset = request->getAsset();
    std::vector<std::string> names;
    if (!asset) {
        Engine::Log::error(owner + "Failed to load pack sequence file! No background packs are available." +
                           reasonOf(request));
        co_return names;
    }
    if (isBlank(asset->getText())) {
        Engine::Log::error(owner + "The pack sequence file has no content! No background packs are available.");
        co_return names;
    }
    co_return readSequence(asset->getText());
}

// Each name is copied into its own string, so the list does not depend on the asset's text. Lines
// of blanks alone are dropped here, since splitAt() drops only those of no length.
std::vector<std::string> Manager::readSequence(std::string_view text) {
    std::vector<std::string> names;
    for (std::string_view line : splitAt(text, lineSeparators)) {
        // The name is the line as written: a trailing blank is part of it.
        if (!isBlank(line)) names.emplace_back(line);
    }
    return names;
}

// The name is taken by value because it is used again after the wait, when a caller's string
// behind a reference might be gone.
Engine::Async<std::optional<PackDescription>> Manager::loadPackDescriptionAsync(std::string name) {
    Engine::Async<TextRequest> loading = loadTextAsync("Backgrounds/" + name);
    TextRequest request = co_await loading;
    auto asset = request->getAsset();
    if (!asset) {
        Engine::Log::error(owner + "Failed to load description file for pack \"" + name + "\"! The pack is skipped." +
                           reasonOf(request));
        co_return std::nullopt;
    }
    if (isBlank(asset->getText())) {
        Engine::Log::error(owner + "Pack description file " + name + " has no content! The pack is skipped.");
        co_return std::nullopt;
    }
    co_return readPackDescription(name, asset->getText());
}

// Keys may come in any order, unknown keys are passed over and a repeated key overwrites the
// earlier value. The level range stays 0 here, because it depends on the packs before this one;
// loadAsync() fills it in.
std::optional<PackDescription> Manager::readPackDescription(const std::string& name, std::string_view text) {
    PackDescription pack;
    pack.name = name;
    for (std::string_view line : splitAt(text, lineSeparators)) {
        if (isBlank(line)) continue;
        std::vector<std::string_view> pieces = splitAt(line, parameterSeparators);
        // Empty pieces are dropped, so "name=" yields one piece and rejects the pack just like a
        // line without "=".
        if (pieces.size() < 2) {
            Engine::Log::error(owner + "Pack description file " + name + " has the line \"" + std::string(line) +
                               "\", which is no key=value pair! The pack is skipped.");
            return std::nullopt;
        }
        // Lower-casing lets "ColorTop" and "colortop" mean the same key.
        const std::string key = Engine::Culture::toLower(pieces[0]);
        // Further pieces are ignored: "name=a=b" gives the value "a".
        const std::string_view value = pieces[1];
        if (key == "name") {
            pack.translationID = value;
        } else if (key == "colortop") {
            pack.startingColor = Utils::ColorUtils::parse("#" + std::string(value));
        } else if (key == "colorbot") {
            pack.endingColor = Utils::ColorUtils::parse("#" + std::string(value));
        } else if (key == "levels") {
            std::optional<std::int32_t> levels = Common::IO::IntegerParser::parse(value);
            // Zero is accepted: such a pack stays in the list but holds no level and uses up no
            // level numbers.
            if (!levels || *levels < 0) {
                Engine::Log::error(owner + "Pack description file " + name + " has the levels value \"" +
                                   std::string(value) + "\", which is no count of levels! The pack is skipped.");
                return std::nullopt;
            }
            pack.levelsCountPerBackground = *levels;
        }
    }
    return pack;
}

Engine::Async<void> Manager::loadAsync() {
    if (!InternalData::Manager::getIsCreated()) throw std::logic_error(owner + "loadAsync(): the player model does not exist");

    Engine::Async<std::vector<std::string>> loadingSequence = loadSequenceAsync();
    const std::vector<std::string> names = co_await loadingSequence;

    std::vector<PackDescription> packs;
    // Counted in 64 bits, so that five times the largest 32-bit count still fits and the limit
    // check below works on a true sum.
    std::int64_t start = 1;
    for (const std::string& name : names) {
        Engine::Async<std::optional<PackDescription>> loadingPack = loadPackDescriptionAsync(name);
        std::optional<PackDescription> pack = co_await loadingPack;
        // A skipped pack takes no level numbers: start stays as it is and the next usable pack
        // begins there.
        if (!pack) continue;
        const std::int64_t levels = std::int64_t{backgroundsCountPerPack} * pack->levelsCountPerBackground;
        // Level numbers are 32-bit throughout the game.
        if (start + levels - 1 > std::numeric_limits<std::int32_t>::max()) {
            Engine::Log::error(owner + "Pack " + name + " reaches past the highest level number! The pack is skipped.");
            continue;
        }
        // Ranges follow one another without gaps. With 10 and then 20 levels per background, the
        // first pack gets 1 to 50 and the second 51 to 150.
        pack->startingRangeLevelNumber = static_cast<std::int32_t>(start);
        pack->endingRangeLevelNumber = static_cast<std::int32_t>(start + levels - 1);
        packs.push_back(std::move(*pack));
        start += levels;
    }
    // The old list stays in use until every description has been read. Replacing it ends the life
    // of pointers and references the getters gave out earlier.
    packDescriptions_ = std::move(packs);

    // Looked up again because other code can run during the waits above, so the check at the start
    // no longer proves that the model exists.
    const auto* model = InternalData::Manager::getInstance();
    if (!model) throw std::logic_error(owner + "loadAsync(): the player model is gone");
    // Has to come after the list is replaced and before the preloading, which is centred on the
    // pack index set here.
    locateCurrentBackground(model->getMaxLevelNumber());

    loadedPacks_.clear();
    if (isValidPackIndex(packIndex_)) {
        // The window is cut at both ends of the list. With ten packs, current index 0 preloads 0
        // to 3, and index 8 preloads 7 to 9.
        const int first = std::max(packIndex_ - 1, 0);
        const int last = std::min(packIndex_ + 3, getPacksCount() - 1);
        for (int index = first; index <= last; ++index) {
            Engine::Async<void> preloading = preloadPackAsync(index);
            co_await preloading;
        }
        Engine::Async<Sprite> loadingCurrent = Utils::LoadUtils::loadSpriteFromDatabaseAsync(
            getStandardBackgroundSpritePath(getCurrentPackName(), backgroundIndex_ + 1));
        spriteCurrentBackground_ = co_await loadingCurrent;
    } else {
        spriteCurrentBackground_ = nullptr;
    }
}

// Sets the pack index, the background index and the end flag together; the other methods rely on
// these three agreeing.
void Manager::locateCurrentBackground(int maxLevelNumber) {
    packIndex_ = -1;
    for (int index = 0; index < getPacksCount(); ++index) {
        const PackDescription& pack = packDescriptions_[static_cast<std::size_t>(index)];
        if (!pack.contains(maxLevelNumber)) continue;
        packIndex_ = index;
        // A pack that holds a level has at least one level per background.
        backgroundIndex_ = std::min((maxLevelNumber - pack.startingRangeLevelNumber) / pack.levelsCountPerBackground,
                                    backgroundsCountPerPack - 1);
        isEndOfPacks_ = false;
        return;
    }
    // No pack holds the level, so the place is pinned to the last background of the last pack. For
    // an empty list the pack index becomes -1, which isValidPackIndex() rejects.
    isEndOfPacks_ = true;
    packIndex_ = getPacksCount() - 1;
    backgroundIndex_ = backgroundsCountPerPack - 1;
}

Engine::Async<void> Manager::preloadPackAsync(int packIndex) {
    // A copy, because getPackName() returns a reference into the list, and the name is still
    // needed after the waits below.
    const std::string name = getPackName(packIndex);
    LoadedPack pack;
    for (int index = 0; index < backgroundsCountPerPack; ++index) {
        Engine::Async<Sprite> loading = Utils::LoadUtils::loadSpriteFromDatabaseAsync(getMiniBackgroundSpritePath(name, index + 1));
        pack.setMiniBackgroundSprite(index, co_await loading);
    }
    // Stored only once all five slots have been tried, so a lookup during loading never finds a
    // half-filled pack.
    loadedPacks_.insert_or_assign(name, std::move(pack));
}

// The shared bounds check of the pack getters: null tells them to give their empty value. The
// pointer leads into the list and must not be kept across a loadAsync().
const PackDescription* Manager::findPack(int packIndex) const {
    return isValidPackIndex(packIndex) ? &packDescriptions_[static_cast<std::size_t>(packIndex)] : nullptr;
}

// Ranges do not overlap, so at most one pack can match.
int Manager::getPackIndexByLevelNumber(int levelNumber) const {
    for (int index = 0; index < getPacksCount(); ++index) {
        if (packDescriptions_[static_cast<std::size_t>(index)].contains(levelNumber)) return index;
    }
    return -1;
}

bool Manager::checkGiftByPassedLevelNumber(int passedLevelNumber) const {
    const PackDescription* pack = findPack(getPackIndexByLevelNumber(passedLevelNumber));
    // Also taken for a level outside all ranges, as findPack() gives null for -1. A pack that gets
    // past this holds the level, so its block size is above 0 and the remainder below is defined.
    // In a pack from 51 with blocks of 20, level 70 gives 20 % 20 = 0 and pays; level 71 gives 1
    // and does not.
    if (!pack) return false;
    // Inside the range, so 1 to 5 blocks of at least one level.
    return (passedLevelNumber - pack->startingRangeLevelNumber + 1) % pack->levelsCountPerBackground == 0;
}

const std::string& Manager::getPackName(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->name : emptyText;
}

const std::string& Manager::getPackTranslationID(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->translationID : emptyText;
}

Engine::Color Manager::getPackStartingColor(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->startingColor : Engine::Color::clear();
}

Engine::Color Manager::getPackEndingColor(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->endingColor : Engine::Color::clear();
}

int Manager::getPackLevelsCountPerBackground(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->levelsCountPerBackground : 0;
}

int Manager::getPackStartingRangeLevelNumber(int packIndex) const {
    const PackDescription* pack = findPack(packIndex);
    return pack ? pack->startingRangeLevelNumber : 0;
}

Enums::Backgrounds::PackStatus Manager::getPackStatus(int packIndex) const {
    using Enums::Backgrounds::PackStatus;
    // At the end of the packs the index stays on the last one, so that pack remains active and
    // does not become completed.
    if (!isValidPackIndex(packIndex) || packIndex > packIndex_) return PackStatus::notAvailable;
    return packIndex < packIndex_ ? PackStatus::completed : PackStatus::active;
}

// The validity check is needed because the background index is 4 after an empty catalogue is
// loaded, which would otherwise read as background 5.
int Manager::getCurrentBackgroundNumber() const { return isValidPackIndex(packIndex_) ? backgroundIndex_ + 1 : 0; }

Manager::Sprite Manager::getLoadedMiniBackgroundSprite(std::string_view packName, int backgroundNumber) const {
    // The map's transparent comparison allows a search by string_view without building a string.
    auto found = loadedPacks_.find(packName);
    if (found == loadedPacks_.end()) return nullptr;
    // Number 0 becomes index -1, which LoadedPack answers with none.
    return found->second.getMiniBackgroundSprite(backgroundNumber - 1);
}

Engine::Async<Manager::Sprite> Manager::loadMiniBackgroundSpriteAsync(std::string packName, int backgroundNumber) {
    return Utils::LoadUtils::loadSpriteFromDatabaseAsync(getMiniBackgroundSpritePath(packName, backgroundNumber));
}

Engine::Async<void> Manager::loadNextBackgroundSpriteAsync() {
    // Works on local copies, so the current place does not change if the picture is loaded but
    // never applied.
    int nextPackIndex = packIndex_;
    int nextBackgroundIndex = backgroundIndex_ + 1;
    // After the fifth background (index 4) comes the first one of the following pack.
    if (nextBackgroundIndex >= backgroundsCountPerPack) {
        ++nextPackIndex;
        nextBackgroundIndex = 0;
    }
    if (isEndOfPacks_ || !isValidPackIndex(nextPackIndex)) {
        spriteNextBackground_ = nullptr;
        co_return;
    }
    Engine::Async<Sprite> loading = Utils::LoadUtils::loadSpriteFromDatabaseAsync(
        getStandardBackgroundSpritePath(getPackName(nextPackIndex), nextBackgroundIndex + 1));
    // Until the load finishes, the member keeps the picture it held before.
    spriteNextBackground_ = co_await loading;
}

// Makes the same step as loadNextBackgroundSpriteAsync(), this time on the members. That load must
// have finished for the current place, or the picture taken over does not belong to the new
// background.
void Manager::onNextBackgroundApplied() {
    if (isEndOfPacks_) return;
    ++backgroundIndex_;
    if (backgroundIndex_ >= backgroundsCountPerPack) {
        ++packIndex_;
        backgroundIndex_ = 0;
    }
    // The step left the last pack: the place goes back to its last background, the current picture
    // stays and no signal is sent.
    if (!isValidPackIndex(packIndex_)) {
        isEndOfPacks_ = true;
        packIndex_ = getPacksCount() - 1;
        backgroundIndex_ = backgroundsCountPerPack - 1;
        return;
    }
    // Whatever the load left is taken over, so a missing next picture leaves the current one empty
    // too.
    spriteCurrentBackground_ = std::move(spriteNextBackground_);
    spriteNextBackground_ = nullptr;
    // Sent last, so listeners see the new place and picture. Pack index 1 with background index 2
    // reports 1 * 5 + 2 + 1 = 8.
    backgroundOpenedSignal_.emit(packIndex_ * backgroundsCountPerPack + backgroundIndex_ + 1);
}

} // namespace Korvalin::Lumetria::Game::Managers::Backgrounds
