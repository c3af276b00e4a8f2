#pragma once

#include "data/Singleton.h"
#include "data/backgrounds/LoadedPack.h"
#include "data/backgrounds/PackDescription.h"
#include "data/enums/backgrounds/PackStatus.h"
#include "engine/core/Async.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/resources/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {

// The background-pack catalogue: the packs in the order they follow along the level numbers,
// each with five backgrounds of one block of levels. It finds the player's current pack and
// background from the highest level reached, preloads the small pictures around it, holds the
// full-size current picture (and the next one when a change is due), answers whether a passed
// level pays the background gift, and carries the "change is due" flag from the victory scene
// to the background-change scene.
//
// A content fault never stops the game: a pack whose description cannot be used is skipped
// with a logged error, and without a usable sequence the catalogue is empty. An empty
// catalogue is a state of its own: it is at its end, every pack getter gives its empty value
// and nothing changes when a background is applied. Main thread only.
class Manager : public Singleton<Manager> {
public:
    using Sprite = std::shared_ptr<const Engine::Sprite>;

    static constexpr std::string_view typeName = "Korvalin.Lumetria.Game.Managers.Backgrounds.Manager";
    static constexpr std::string_view sequencePath = "Backgrounds/_Sequence";
    static constexpr int backgroundsCountPerPack = LoadedPack::backgroundsCount;

    Manager();

    // Reads the sequence and the descriptions, locates the current pack and background from
    // the player model's highest level reached, preloads the small pictures of the previous,
    // current and three following packs and loads the current full-size picture. Needs the
    // player model (std::logic_error otherwise); content faults are logged, never thrown.
    // Running it again replaces the list, the position and the pictures.
    Engine::Async<void> loadAsync();

    int getPacksCount() const { return static_cast<int>(packDescriptions_.size()); }
    const std::vector<PackDescription>& getPackDescriptions() const { return packDescriptions_; }
    // True past the last pack's range, and always for an empty catalogue.
    bool getIsEndOfPacks() const { return isEndOfPacks_; }
    // The first pack whose range holds the level; -1 for none.
    int getPackIndexByLevelNumber(int levelNumber) const;
    // True when the level is the last of one of the five blocks of the pack holding it.
    bool checkGiftByPassedLevelNumber(int passedLevelNumber) const;

    // The fields of a pack; outside 0 .. count - 1 the empty text, transparent black or 0.
    const std::string& getPackName(int packIndex) const;
    const std::string& getPackTranslationID(int packIndex) const;
    Engine::Color getPackStartingColor(int packIndex) const;
    Engine::Color getPackEndingColor(int packIndex) const;
    int getPackLevelsCountPerBackground(int packIndex) const;
    int getPackStartingRangeLevelNumber(int packIndex) const;
    // completed before the current pack, active at it, notAvailable after it and outside
    // 0 .. count - 1.
    Enums::Backgrounds::PackStatus getPackStatus(int packIndex) const;

    // -1 while the catalogue is empty.
    int getCurrentPackIndex() const { return packIndex_; }
    const std::string& getCurrentPackName() const { return getPackName(packIndex_); }
    const std::string& getCurrentPackTranslationID() const { return getPackTranslationID(packIndex_); }
    Engine::Color getCurrentPackStartingColor() const { return getPackStartingColor(packIndex_); }
    Engine::Color getCurrentPackEndingColor() const { return getPackEndingColor(packIndex_); }
    // 1 to 5; 0 ("no background") while the catalogue is empty.
    int getCurrentBackgroundNumber() const;

    // The preloaded small picture of background 1 to 5 of a pack; none when the pack was not
    // preloaded or the picture is missing.
    Sprite getLoadedMiniBackgroundSprite(std::string_view packName, int backgroundNumber) const;
    // Loads that small picture on demand; it is not kept.
    static Engine::Async<Sprite> loadMiniBackgroundSpriteAsync(std::string packName, int backgroundNumber);

    // Loads the full-size picture of the background after the current one; empties it when
    // there is none.
    Engine::Async<void> loadNextBackgroundSpriteAsync();
    void unsetNextBackgroundSprite() { spriteNextBackground_ = nullptr; }
    const Sprite& getCurrentBackgroundSprite() const { return spriteCurrentBackground_; }
    const Sprite& getNextBackgroundSprite() const { return spriteNextBackground_; }

    void setIsNeedChangeBackground(bool isNeedChangeBackground) { isNeedChangeBackground_ = isNeedChangeBackground; }
    bool getIsNeedChangeBackground() const { return isNeedChangeBackground_; }

    // The change scene has shown the next background: it becomes the current one and is
    // reported through the signal below. Past the last background the catalogue stays at its end.
    void onNextBackgroundApplied();

    // A newly shown background by its number counted over all packs (1, 2, ...); the event
    // analytics manager follows it.
    Engine::Signal<int>& getBackgroundOpenedSignal() { return backgroundOpenedSignal_; }

    static std::string getMiniBackgroundSpritePath(std::string_view packName, int backgroundNumber);
    static std::string getStandardBackgroundSpritePath(std::string_view packName, int backgroundNumber);
    // The blurred copy of a background that a scene shows darkened behind its board.
    static std::string getSoftBackgroundSpritePath(std::string_view packName, int backgroundNumber);

    // The readers of the sequence and of one pack's description, without the files. The
    // sequence gives its names in order, as written; a description gives its pack (no range
    // yet) or none when the pack cannot be used (logged).
    static std::vector<std::string> readSequence(std::string_view text);
    static std::optional<PackDescription> readPackDescription(const std::string& name, std::string_view text);

private:
    // Empty when the sequence cannot be used (logged).
    static Engine::Async<std::vector<std::string>> loadSequenceAsync();
    // None when the pack cannot be used (logged).
    static Engine::Async<std::optional<PackDescription>> loadPackDescriptionAsync(std::string name);

    bool isValidPackIndex(int packIndex) const { return packIndex >= 0 && packIndex < getPacksCount(); }
    const PackDescription* findPack(int packIndex) const;
    void locateCurrentBackground(int maxLevelNumber);
    Engine::Async<void> preloadPackAsync(int packIndex);

    std::vector<PackDescription> packDescriptions_;
    bool isEndOfPacks_ = true;
    int packIndex_ = -1;
    int backgroundIndex_ = 0;
    std::map<std::string, LoadedPack, std::less<>> loadedPacks_;
    Sprite spriteCurrentBackground_;
    Sprite spriteNextBackground_;
    bool isNeedChangeBackground_ = false;
    Engine::Signal<int> backgroundOpenedSignal_{"the opened background's listeners"};
};

} // namespace Korvalin::Lumetria::Game::Managers::Backgrounds
