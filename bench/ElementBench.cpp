#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/Panel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;

// A screen of animated elements on the stock clips, as a grid of cells or a ring of letters
// puts them, each with its animator and image, all started and at rest.
struct Elements {
    explicit Elements(Engine::Host& host, int count) {
        Engine::Settings settings = Engine::Settings::get();
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
        Engine::Settings::set(settings);
        auto canvas = Engine::UI::Canvas::create();
        auto controller = Game::UI::Anim::ElementClips::controller();
        Game::UI::Anim::Base::Settings animated;
        animated.animations = Game::UI::Anim::ElementClips::animations();
        for (int i = 0; i < count; ++i) {
            auto object = Engine::UI::RectTransform::createObject("Cell" + std::to_string(i), canvas);
            auto& rect = *Engine::UI::RectTransform::of(object);
            rect.setAnchoredPosition({static_cast<float>(i % 25) * 40.0f - 500.0f, static_cast<float>(i / 25) * 40.0f - 800.0f});
            rect.setSizeDelta({36, 36});
            object->addComponent<Engine::UI::Image>();
            object->addComponent<Engine::Anim::Animator>()->setController(controller);
            elements.push_back(object->addComponent<Game::UI::Anim::Panel>(animated));
        }
        // Start, play "Shown" to its end, switch nothing more.
        for (int i = 0; i < 5; ++i) host.step(1.0f / 60.0f);
    }

    std::vector<std::shared_ptr<Game::UI::Anim::Panel>> elements;
};

} // namespace

// A host frame over 1,000 animated elements with nothing running; reports allocations per frame.
static void ElementsIdleFrame(benchmark::State& state) {
    Engine::Host host;
    Elements elements(host, 1000);
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(ElementsIdleFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a move running on every element (long enough never to end here).
static void ElementsFrameWithRunningMoves(benchmark::State& state) {
    Engine::Host host;
    Elements elements(host, 1000);
    for (auto& e : elements.elements) e->moveAnim({100, 50}, 1.0e6f, false);
    host.step(1.0f / 60.0f);
    std::uint64_t before = Bench::allocationCount();
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(ElementsFrameWithRunningMoves)->Unit(benchmark::kMicrosecond);
