#pragma once

#include "common/lumetriabase/Level.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "server/utils/LevelUtils.h"
#include "support/LevelRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// The level as its shipped file holds it, read apart from the game.
inline Level readShippedLevel(const std::string& languageID, int levelPool, int levelNumber) {
    const auto path = Game::Utils::ResourcePathUtils::getLevelPath(languageID, levelPool, levelNumber);
    if (!path) throw std::invalid_argument("no level path for " + languageID + " " + std::to_string(levelNumber));
    return Game::Utils::LevelUtils::loadFromDatabase(*path);
}

// The ring tiles that spell word, left to right, each tile once; empty when the ring cannot.
inline std::vector<const Game::UI::Game::Letter*> tilesOf(const Game::UI::Game::Letters& ring, const LetterString& word) {
    std::vector<const Game::UI::Game::Letter*> tiles;
    for (int i = 0; i < word.getLettersCount(); ++i) {
        const std::string letter = word.getLetter(i);
        const auto& all = ring.getAllUILetters();
        auto found = std::find_if(all.begin(), all.end(), [&](const Game::UI::Game::Letter* tile) {
            return tile->getLetter() == letter && std::find(tiles.begin(), tiles.end(), tile) == tiles.end();
        });
        if (found == all.end()) return {};
        tiles.push_back(*found);
    }
    return tiles;
}

// A finger's way over the ring through the tiles, each tile's centre in turn. Between two
// tiles it goes straight where that crosses no other tile, else round by the ring's centre,
// as on a ring of eight where the line between neighbours' neighbours grazes the one between.
inline std::vector<Engine::Vector2> traceOver(const Game::UI::Game::Letters& ring,
                                              const std::vector<const Game::UI::Game::Letter*>& tiles) {
    auto centre = [](const Engine::Object* object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(object));
    };
    auto crossesAnother = [&](Engine::Vector2 from, Engine::Vector2 to, const Game::UI::Game::Letter* a,
                              const Game::UI::Game::Letter* b) {
        constexpr int samples = 24;
        for (int s = 1; s < samples; ++s) {
            const float t = static_cast<float>(s) / samples;
            const Engine::Vector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            for (const auto* other : ring.getAllUILetters()) {
                if (other != a && other != b && other->checkHit(at)) return true;
            }
        }
        return false;
    };
    const Engine::Vector2 middle = centre(ring.object());
    std::vector<Engine::Vector2> way;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Engine::Vector2 to = centre(tiles[i]->object());
        if (i > 0) {
            const Engine::Vector2 from = way.back();
            if (crossesAnother(from, to, tiles[i - 1], tiles[i])) {
                way.push_back(middle);
            } else {
                way.push_back({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
            }
        }
        way.push_back(to);
    }
    return way;
}

// A finger pressed on the first tile, moved along the way and lifted on the last.
inline void traceTiles(Engine::UI::Driver& driver, const Game::UI::Game::Letters& ring,
                       const std::vector<const Game::UI::Game::Letter*>& tiles) {
    if (tiles.empty()) {
        ADD_FAILURE() << "no tiles to trace";
        return;
    }
    const auto way = traceOver(ring, tiles);
    driver.press(way.front());
    for (std::size_t i = 1; i < way.size(); ++i) driver.move(way[i]);
    driver.release(way.back());
}

// A level of the real game scene solved by its own file's words: every crossword word traced
// over the ring, each seen open on the grid, then the victory.
class SolveLevel : public LevelRoad {
protected:
    // The real "Game" scene on level levelNumber of the language, for a player who has had
    // every lesson; the level as its file holds it.
    Level enterLevel(const std::string& languageID, int levelNumber) {
        prepare(languageID, levelNumber);
        markLessonsPassed();
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        EXPECT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        return readShippedLevel(languageID, model->getLevelPoolNumber(), levelNumber);
    }

    // Traces the file's words on the scene's ring; true once "Victory" is active.
    bool solve(Engine::UI::Driver& driver, const Level& level) {
        auto* game = findOneRaw<GameController>();
        auto* ring = findOneRaw<Game::UI::Game::Letters>();
        auto* grid = findOneRaw<Game::UI::Game::Crossword>();
        if (!game || !ring || !grid || !game->getIsLevelLoaded()) {
            ADD_FAILURE() << "the game scene has no level on its ring";
            return false;
        }
        std::vector<std::string> fileLetters = level.getLetters().getLetters();
        std::vector<std::string> ringLetters;
        for (const auto* tile : ring->getAllUILetters()) ringLetters.push_back(tile->getLetter());
        std::sort(fileLetters.begin(), fileLetters.end());
        std::sort(ringLetters.begin(), ringLetters.end());
        EXPECT_EQ(ringLetters, fileLetters) << "the ring is not the file's";

        const auto& words = level.getCrossword().getWords();
        for (std::size_t i = 0; i < words.size(); ++i) {
            const LetterString& word = words[i].getWord();
            const auto tiles = tilesOf(*ring, word);
            if (tiles.empty()) {
                ADD_FAILURE() << "the ring cannot spell " << word.toString();
                return false;
            }
            traceTiles(driver, *ring, tiles);
            if (i + 1 == words.size()) break;
            const auto* cells = grid->getWordCells(word);
            const bool isOpen = runUntilSettled(
                [&] {
                    return cells && std::all_of(cells->begin(), cells->end(), [](const auto* cell) {
                               return cell->getState() == Game::Enums::Game::CrosswordCellState::opened;
                           });
                },
                120);
            if (!isOpen) {
                ADD_FAILURE() << word.toString() << " did not open on the grid";
                return false;
            }
            // The ring takes the next word once the opened one has flown to the grid.
            runSettledFor(0.5f);
        }
        passOfferIfShown(driver);
        return runUntilActive("Victory");
    }
};

} // namespace TestSupport
