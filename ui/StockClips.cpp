/*
 * Builds a fixed set of clips from hand-written keyframes and hands them out by name. The builder
 * functions fill one static map in presets(), made on first use; get() and getNames() read that
 * map, and controller() goes through get(). Controllers made here therefore share the same
 * immutable clip objects, while each controller itself is new. The element and cell variants are
 * fixed name lists passed to controller().
 */
#include "ui/StockClips.h"

#include "engine/core/Log.h"

#include <map>
#include <string>

namespace Korvalin::Lumetria::Game::UI {
namespace {

using Engine::Anim::AnimationClip;
using Engine::Anim::AnimatorController;
using Engine::Anim::Track;
using Property = Track::Property;
using Key = Track::Key;

constexpr Track::Value closedColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Track::Value openedColor{0.55f, 0.80f, 0.45f, 1.0f};

// A scalar sits in the first of the four value channels and the rest stay zero.
Key key(float time, float v) { return {time, {v, 0.0f, 0.0f, 0.0f}}; }
// Scales x and y alike and holds z at 1.
Key scaleKey(float time, float s) { return {time, {s, s, 1.0f, 0.0f}}; }

std::shared_ptr<const AnimationClip> rest(const char* name, float alpha) {
    auto clip = std::make_shared<AnimationClip>(name, StockClips::restLength);
    clip->addStartedAndEnded();
    clip->addTrack(Track("", Property::alpha, {key(0.0f, alpha)}));
    return clip;
}

std::shared_ptr<const AnimationClip> fade(const char* name, float from, float to) {
    constexpr float length = 0.25f;
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->addStartedAndEnded();
    clip->addTrack(Track("", Property::alpha, {key(0.0f, from), key(length, to)}));
    return clip;
}

// The letter grows from 0.6 to 1.25 at 0.2 s, then settles to 1 at 0.4 s. Its alpha and the
// background's colour have their last keys at 0.2 s, the moment of the "sync" signal.
std::shared_ptr<const AnimationClip> open() {
    constexpr float length = 0.4f;
    constexpr float middle = 0.2f;
    std::string letter(StockClips::letterPath);
    std::string background(StockClips::backgroundPath);
    auto clip = std::make_shared<AnimationClip>("Open", length);
    clip->addStartedAndEnded();
    clip->addSignal(middle, "sync");
    clip->addTrack(Track(letter, Property::active, {key(0.0f, 1.0f)}));
    clip->addTrack(Track(letter, Property::localScale, {scaleKey(0.0f, 0.6f), scaleKey(middle, 1.25f), scaleKey(length, 1.0f)}));
    clip->addTrack(Track(letter, Property::alpha, {key(0.0f, 0.0f), key(middle, 1.0f)}));
    clip->addTrack(Track(background, Property::color, {{0.0f, closedColor}, {middle, openedColor}}));
    return clip;
}

// Holds the values "Open" finishes with (letter active, alpha 1, scale 1, opened colour), so keep
// the two in step when changing either.
std::shared_ptr<const AnimationClip> openedShown() {
    std::string letter(StockClips::letterPath);
    auto clip = std::make_shared<AnimationClip>("OpenedShown", StockClips::restLength);
    clip->addStartedAndEnded();
    clip->addTrack(Track(letter, Property::active, {key(0.0f, 1.0f)}));
    clip->addTrack(Track(letter, Property::alpha, {key(0.0f, 1.0f)}));
    clip->addTrack(Track(letter, Property::localScale, {scaleKey(0.0f, 1.0f)}));
    clip->addTrack(Track(std::string(StockClips::backgroundPath), Property::color, {{0.0f, openedColor}}));
    return clip;
}

// Peaks at 0.15 s with scale 1.2 and the closed colour. The first and last keys match
// "OpenedShown", so the cell returns to its opened look.
std::shared_ptr<const AnimationClip> sync() {
    constexpr float length = 0.3f;
    std::string letter(StockClips::letterPath);
    auto clip = std::make_shared<AnimationClip>("Sync", length);
    clip->addStartedAndEnded();
    clip->addTrack(Track(letter, Property::localScale,
                         {scaleKey(0.0f, 1.0f), scaleKey(length / 2.0f, 1.2f), scaleKey(length, 1.0f)}));
    clip->addTrack(Track(std::string(StockClips::backgroundPath), Property::color,
                         {{0.0f, openedColor}, {length / 2.0f, closedColor}, {length, openedColor}}));
    return clip;
}

// The transparent std::less<> lets get() search with a string_view without building a std::string.
const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& presets() {
    // Each key repeats the name given to its clip; lookups use the key, so rename both together.
    static const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> all = {
        {"Shown", rest("Shown", 1.0f)},
        {"Hidden", rest("Hidden", 0.0f)},
        {"Show", fade("Show", 0.0f, 1.0f)},
        {"Hide", fade("Hide", 1.0f, 0.0f)},
        {"Open", open()},
        {"OpenedShown", openedShown()},
        {"Sync", sync()},
    };
    return all;
}

} // namespace

std::shared_ptr<const AnimationClip> StockClips::get(std::string_view name) {
    const auto& all = presets();
    auto found = all.find(name);
    return found == all.end() ? nullptr : found->second;
}

// The views point into the static map's keys, so they outlive this call. They come in sorted
// order, not the order written above.
std::vector<std::string_view> StockClips::getNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, clip] : presets()) names.push_back(name);
    return names;
}

// The result is never null: an empty list, or one of unknown names, gives a controller to which no
// clip was added.
std::shared_ptr<AnimatorController> StockClips::controller(std::initializer_list<std::string_view> names) {
    auto result = std::make_shared<AnimatorController>();
    for (std::string_view name : names) {
        if (auto clip = get(name)) result->addClip(clip);
        else Engine::Log::error("UI::StockClips: no stock clip \"" + std::string(name) + "\"");
    }
    return result;
}

std::shared_ptr<AnimatorController> StockClips::elementController() {
    return controller({"Shown", "Hidden", "Show", "Hide"});
}

std::shared_ptr<AnimatorController> StockClips::cellController() {
    return controller({"Shown", "Hidden", "Show", "Hide", "Open", "OpenedShown", "Sync"});
}

} // namespace Korvalin::Lumetria::Game::UI
