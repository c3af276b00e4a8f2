/*
 * Measures how long a laid-out crossword takes to judge one word. The crossword component sits on
 * a 900 by 700 grid object and is given a cell template and two child objects when added. The
 * layout is formed and one frame stepped before timing starts, so the timed loop contains only the
 * checkWord call.
 */
#include "common/LetterString.h"
#include "common/crosswordbase/Crossword.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Common = Korvalin::Common;
using Common::CrosswordBase::Direction;
using Common::CrosswordBase::Order;

// One composed word judged by the grid of a level-sized crossword, its letter string already
// built and nothing animated: the lookup and the walk over its cells.
void BM_CrosswordCheckWord(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the canvas and the objects below.
    Engine::Host host;
    auto canvas = Engine::UI::Canvas::create();
    auto grid = Engine::UI::RectTransform::createObject("Grid", canvas);
    Engine::UI::RectTransform::of(grid)->setSizeDelta({900.0f, 700.0f});
    auto opened = Engine::UI::RectTransform::createObject("Opened", grid);
    auto closed = Engine::UI::RectTransform::createObject("Closed", grid);
    auto sprite = Engine::ResourceDatabase::loadSprite(Game::UI::Game::CrosswordCell::closedSpritePath);
    auto crossword = grid->addComponent<Game::UI::Game::Crossword>(Game::UI::Game::CrosswordCell::stockTemplate(sprite), opened,
                                                                   closed);
    // ПЛАНЕТА fills a seven-cell row from {0, 6}; ПАЛЕТКА starts in the same cell with the same
    // letter, and АТЛАНТ starts at {6, 6} on its last one.
    crossword->form({{7, 7},
                     {{"ПЛАНЕТА", {0, 6}, Direction::horizontal, Order::direct},
                      {"ПАЛЕТКА", {0, 6}, Direction::vertical, Order::direct},
                      {"АТЛАНТ", {6, 6}, Direction::vertical, Order::direct},
                      {"ТАЛАНТ", {1, 3}, Direction::horizontal, Order::direct},
                      {"КАНАТ", {0, 1}, Direction::horizontal, Order::direct}}});
    host.step(1.0f / 60.0f);
    const Common::LetterString composed("ТАЛАНТ");
    for (auto _ : state) {
        // Keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(crossword->checkWord(composed));
    }
}
BENCHMARK(BM_CrosswordCheckWord);

} // namespace
