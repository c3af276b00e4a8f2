#include "bench/AllocationCounter.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Engine::Object;
using Engine::UI::RectTransform;

RectTransform& element(const std::string& name, const std::shared_ptr<Object>& parent, Engine::Vector2 min, Engine::Vector2 max,
                       Engine::Vector2 size) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchors(min, max);
    rect.setSizeDelta(size);
    return rect;
}

std::shared_ptr<Engine::UI::Text> label(const std::string& name, const std::shared_ptr<Object>& parent, const std::string& text) {
    auto& rect = element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    auto component = rect.getObject()->addComponent<Engine::UI::Text>();
    component->setText(text);
    component->setFontSize(30);
    return component;
}

// A standings window as the rating screen builds it: a title, a scroll view over a pool of
// 500 rows (place, name, counter icon, score in a row layout), a close button.
struct Window {
    explicit Window(int rows, bool keepNames = true) {
        Engine::Settings settings = Engine::Settings::get();
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
        Engine::Settings::set(settings);
        auto canvas = Engine::UI::Canvas::create();
        auto& window = element("RatingWindow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {850, 1400});
        root = &window;
        label("Title", window.getObject(), "<b>Rating</b>");
        auto& view = element("Table", window.getObject(), {0, 0}, {1, 1}, {-40, -200});
        view.getObject()->addComponent<Engine::UI::Image>();
        scroll = view.getObject()->addComponent<Engine::UI::ScrollRect>().get();
        auto& viewport = element("Viewport", view.getObject(), {0, 0}, {1, 1}, {0, 0});
        viewport.getObject()->addComponent<Engine::UI::RectMask>();
        auto& content = element("Content", viewport.getObject(), {0, 1}, {1, 1}, {0, 0});
        content.setPivot({0.5f, 1});
        auto column = content.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
        column->setSpacing(11);
        column->setPadding({11, 11, 11, 11});
        column->setChildControlWidth(true);
        column->setChildForceExpandWidth(true);
        content.getObject()->addComponent<Engine::UI::ContentSizeFitter>()->setVerticalFit(
            Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        scroll->setContent(&content);
        for (int i = 0; i < rows; ++i) {
            auto& row = element("Row", content.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70});
            row.getObject()->addComponent<Engine::UI::Image>();
            row.getObject()->addComponent<Engine::UI::Button>();
            auto line = row.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>();
            line->setChildControlWidth(true);
            line->setSpacing(10);
            line->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleLeft);
            label("Place", row.getObject(), std::to_string(i + 1));
            label("Name", row.getObject(), "Player" + std::to_string(10000 + i * 37));
            auto& icon = element("Counter", row.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {35, 35});
            icon.getObject()->addComponent<Engine::UI::Image>();
            icon.getObject()->addComponent<Engine::UI::LayoutElement>()->setPreferredWidth(35);
            label("Score", row.getObject(), std::to_string(5000 - i * 3));
            if (keepNames) names.push_back(row.getObject()->findChild("Name")->getComponent<Engine::UI::Text>());
        }
        root->forceRebuildLayoutImmediate();
    }

    // Destroys the whole window with its canvas at once, as a scene change does.
    void destroy(Engine::World& world) {
        names.clear();
        Engine::Object::destroy(root->getObject()->getParent());
        world.runDeferredDestroys();
        root = nullptr;
        scroll = nullptr;
    }

    RectTransform* root = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    std::vector<std::shared_ptr<Engine::UI::Text>> names;
};

} // namespace

// Relaying the whole window with its 500 rows (texts measured already).
static void UiLayoutRebuildPooledTable(benchmark::State& state) {
    Engine::Host host;
    Window window(500);
    for (auto _ : state) {
        window.root->forceRebuildLayoutImmediate();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(UiLayoutRebuildPooledTable)->Unit(benchmark::kMicrosecond);

// Refilling the pool with new names, then relaying: every name is measured again.
static void UiLayoutRefillPooledTable(benchmark::State& state) {
    Engine::Host host;
    Window window(500);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = 0; i < window.names.size(); ++i) {
            window.names[i]->setText("Player" + std::to_string(round * 1000 + static_cast<int>(i)));
        }
        window.root->forceRebuildLayoutImmediate();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(UiLayoutRefillPooledTable)->Unit(benchmark::kMicrosecond);

// The raycast of a press in the middle of the table, scrolled half way.
static void UiHitTestPooledTable(benchmark::State& state) {
    Engine::Host host;
    Window window(500);
    window.scroll->setVerticalNormalizedPosition(0.5f);
    auto* events = Engine::UI::EventSystem::current();
    Engine::Vector2 point{540, 960};
    for (auto _ : state) {
        benchmark::DoNotOptimize(events->raycast(point));
    }
}
BENCHMARK(UiHitTestPooledTable);

// A host frame over the window when nothing changes; reports heap allocations per frame.
static void UiIdleFrame(benchmark::State& state) {
    Engine::Host host;
    Window window(500);
    for (int i = 0; i < 3; ++i) host.step(1.0f / 60.0f);
    std::uint64_t before = Bench::allocationCount();
    std::uint64_t newBefore = Bench::operatorNewCount();
    for (auto _ : state) {
        host.step(1.0f / 60.0f);
    }
    // Read before the counters below allocate their entries.
    auto allocations = static_cast<double>(Bench::allocationCount() - before);
    auto newAllocations = static_cast<double>(Bench::operatorNewCount() - newBefore);
    auto frames = static_cast<double>(state.iterations());
    state.counters["allocationsPerFrame"] = allocations / frames;
    state.counters["newPerFrame"] = newAllocations / frames;
}
BENCHMARK(UiIdleFrame)->Unit(benchmark::kMicrosecond);

// Per-row costs at 100, 1,000 and 10,000 rows (the argument is the row count): a relayout of
// the whole table, building the window with its first layout, and destroying it. Linear costs
// stay flat from 100 to 10,000 rows. A teardown reads the whole tree: 1,000 rows (about 6 MB) fit the
// last-level cache and 4,000 do not, so 4,000 against 10,000 shows its growth out of cache.
static void UiLayoutRebuildRows(benchmark::State& state) {
    Engine::Host host;
    auto rows = static_cast<int>(state.range(0));
    Window window(rows, false);
    for (auto _ : state) {
        window.root->forceRebuildLayoutImmediate();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(UiLayoutRebuildRows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void UiBuildRows(benchmark::State& state) {
    Engine::Host host;
    auto rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Window window(rows, false);
        state.PauseTiming();
        window.destroy(host.world());
        host.step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(UiBuildRows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void UiTeardownRows(benchmark::State& state) {
    Engine::Host host;
    auto rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Window window(rows, false);
        // A frame starts the new components, as the scene's first frame would; a window never
        // shown would keep its components listed to start, and their memory, until one runs.
        host.step(1.0f / 60.0f);
        state.ResumeTiming();
        window.destroy(host.world());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(UiTeardownRows)->Arg(100)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
