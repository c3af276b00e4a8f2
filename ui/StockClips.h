#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::UI {

// The stock clips of the game's screen elements, made in code in place of authored content;
// elementController() is what every plain screen element animates with:
//   "Shown", "Hidden"  the rest states: one frame (1/60 s) at full or zero alpha, so an element
//                      told to hide is off at its next step;
//   "Show", "Hide"     a 0.25 s fade in or out;
//   "Open"             a grid cell opening in 0.4 s: its "Letter" child switched on, faded in
//                      and popped, its "Background" child turning from the closed to the opened
//                      colour, and the signal "sync" at 0.2 s;
//   "OpenedShown"      a cell already open: one frame with the letter shown, opened colour;
//   "Sync"             the flash of a cell whose word completed: 0.3 s pulse of letter and colour.
// Every stock clip fires started at 0 and ended at its length. None of them writes the
// element's own scale or position, which layout and code-driven animations own.
class StockClips {
public:
    static constexpr std::string_view letterPath = "Letter";
    static constexpr std::string_view backgroundPath = "Background";
    static constexpr float restLength = 1.0f / 60.0f;

    // None for a name that is not a stock clip.
    static std::shared_ptr<const Engine::Anim::AnimationClip> get(std::string_view name);
    static std::vector<std::string_view> getNames();
    // A new controller with the named stock clips; an unknown name is logged and skipped.
    static std::shared_ptr<Engine::Anim::AnimatorController> controller(std::initializer_list<std::string_view> names);
    // "Shown", "Hidden", "Show", "Hide".
    static std::shared_ptr<Engine::Anim::AnimatorController> elementController();
    // The element's clips plus "Open", "OpenedShown", "Sync".
    static std::shared_ptr<Engine::Anim::AnimatorController> cellController();
};

} // namespace Korvalin::Lumetria::Game::UI
