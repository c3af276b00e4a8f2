/*
 * Fits a root rectangle to the screen size in the settings and keeps each host's list of canvases.
 * onAwake puts a canvas on that list and calls refresh, which works out scale and layout size
 * through scaleFor and layoutSizeFor and marks the layout dirty when something changed.
 * inDrawOrder filters and sorts the list for one world into a second vector, which the next call
 * overwrites. onRemove takes the canvas off both.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// The host's canvases, and the list inDrawOrder hands out (kept so drawing allocates nothing).
struct Registry {
    // Raw pointers in creation order; neither vector owns its canvases, so onRemove has to erase
    // them.
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> ordered;
};

// Null without a host, so callers must check; onAwake goes through requireServices instead.
Registry* findRegistry() {
    HostServices* services = Host::currentServices();
    return services ? services->find<Registry>() : nullptr;
}

// Without a host there are no canvases: nothing is made, nothing is drawn.
const std::vector<Canvas*>& none() {
    static const std::vector<Canvas*> empty;
    return empty;
}

// Kept roots draw first, then scene roots, each in root order.
std::size_t rootRank(const Canvas* canvas) {
    const Object* root = canvas->object();
    World* world = root ? root->world() : nullptr;
    if (!world) return 0;
    // One count runs through both lists: with two kept roots, the first scene root ranks 2.
    std::size_t rank = 0;
    for (const auto* roots : {&world->getKeptRoots(), &world->getSceneRoots()}) {
        for (const auto& r : *roots) {
            if (r.get() == root) return rank;
            ++rank;
        }
    }
    return rank;
}

} // namespace

std::shared_ptr<Object> Canvas::create(std::string name, int sortingOrder) {
    auto object = RectTransform::createObject(std::move(name));
    auto canvas = object->addComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    return object;
}

float Canvas::scaleFor(float screenWidth, float screenHeight, float layoutWidth, float layoutMinHeight) {
    // Written as a negation so that NaN falls back to one pixel per unit too, as zero and negative
    // widths do.
    if (!(layoutWidth > 0.0f)) return 1.0f;
    const float byWidth = std::max(screenWidth, 1.0f) / layoutWidth;
    // The smaller ratio wins so that both the width and the minimum height fit: a 2000x1000 screen
    // with a 1000x800 layout gives min(2, 1.25) = 1.25.
    return layoutMinHeight > 0.0f ? std::min(byWidth, std::max(screenHeight, 1.0f) / layoutMinHeight) : byWidth;
}

Vector2 Canvas::layoutSizeFor(float screenWidth, float screenHeight, float layoutWidth, float layoutMinHeight) {
    const float width = std::max(screenWidth, 1.0f);
    const float height = std::max(screenHeight, 1.0f);
    if (!(layoutWidth > 0.0f)) return {width, height};
    // The screen's height in layout units: for a 1000x800 layout, a 1000x2000 screen has scale 1
    // and gives 2000, while a 2000x1000 screen has scale 1.25 and gives 800. The outer max keeps a
    // division error from dropping it below the minimum.
    const float tall = std::max(height / scaleFor(width, height, layoutWidth, layoutMinHeight), layoutMinHeight);
    // A screen of the layout's own proportions gives its height, not a hair over it.
    const float rounded = std::round(tall);
    return {layoutWidth, std::abs(tall - rounded) < 1e-3f ? rounded : tall};
}

float Canvas::scaleFor(float screenWidth, float screenHeight) {
    const Settings& settings = Settings::get();
    return scaleFor(screenWidth, screenHeight, settings.layoutWidth, settings.layoutMinHeight);
}

Vector2 Canvas::layoutSizeFor(float screenWidth, float screenHeight) {
    const Settings& settings = Settings::get();
    return layoutSizeFor(screenWidth, screenHeight, settings.layoutWidth, settings.layoutMinHeight);
}

// At 2000x1000 pixels and scale 1.25 this is 1600x800, running from -800 to 800 across.
Rect Canvas::getScreenRect() const {
    const float width = screenWidth_ / scaleFactor_;
    const float height = screenHeight_ / scaleFactor_;
    return {-width * 0.5f, -height * 0.5f, width, height};
}

bool Canvas::refresh() {
    const Settings& settings = Settings::get();
    float width = static_cast<float>(std::max(settings.screenWidth, 1));
    float height = static_cast<float>(std::max(settings.screenHeight, 1));
    RectTransform* rect = rectTransform();
    const float scale = scaleFor(width, height);
    const Vector2 size = layoutSizeFor(width, height);
    // Must be compared before the fields are overwritten below. The rectangle is compared as well,
    // so a size or scale set from elsewhere also counts as a change.
    bool isChanged = width != screenWidth_ || height != screenHeight_ || rect->getSizeDelta() != size ||
                     rect->getLocalScale() != Vector3{scale, scale, 1.0f};
    screenWidth_ = width;
    screenHeight_ = height;
    scaleFactor_ = scale;
    layoutSize_ = size;
    rect->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta(size);
    rect->setAnchoredPosition({width * 0.5f, height * 0.5f});
    rect->setLocalScale({scale, scale, 1.0f});
    rect->setLocalRotation(0.0f);
    // Elements covering the screen follow its size, which the layout's own size no longer shows.
    if (isChanged) LayoutRebuilder::markDirty();
    return isChanged;
}

Canvas* Canvas::of(const Object* object) {
    const Object* root = object;
    while (root && root->parent()) root = root->parent();
    // Only the topmost ancestor is asked, so a canvas on a nested object is not found from the
    // elements under it.
    const RectTransform* rect = RectTransform::of(root);
    return rect ? rect->parts().canvas : nullptr;
}

const std::vector<Canvas*>& Canvas::all() {
    Registry* registry = findRegistry();
    return registry ? registry->canvases : none();
}

const std::vector<Canvas*>& Canvas::inDrawOrder(const World* world) {
    Registry* registry = findRegistry();
    if (!registry) return none();
    auto& list = registry->ordered;
    list.clear();
    for (Canvas* canvas : registry->canvases) {
        const Object* root = canvas->object();
        // Canvases under a parent stay registered but are skipped here, as are those of destroyed
        // roots and other worlds.
        if (root && !root->isDestroyed() && !root->parent() && root->world() == world) list.push_back(canvas);
    }
    // Few canvases: an insertion sort keeps the order stable and allocates nothing.
    for (std::size_t i = 1; i < list.size(); ++i) {
        Canvas* item = list[i];
        // The rank only decides between equal sorting orders: (0, 5) draws before (1, 0).
        auto key = std::make_pair(item->sortingOrder_, rootRank(item));
        std::size_t j = i;
        while (j > 0 && std::make_pair(list[j - 1]->sortingOrder_, rootRank(list[j - 1])) > key) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = item;
    }
    return list;
}

void Canvas::onAwake() {
    if (object()->parent()) {
        Log::warning("UI: canvas \"" + object()->getName() + "\" is not a root; only root canvases are drawn");
    }
    rectTransform()->parts().canvas = this;
    Host::requireServices("Engine::UI::Canvas").get<Registry>().canvases.push_back(this);
    EventSystem::ensure();
    refresh();
    // refresh marks the layout only when a value differed; a new canvas needs it in either case.
    LayoutRebuilder::markDirty();
}

void Canvas::onRemove() {
    // Another canvas on the same object may have taken the slot since, and its entry must stay.
    if (rectTransform()->parts().canvas == this) rectTransform()->parts().canvas = nullptr;
    // Without its host the registry went with it.
    if (Registry* registry = findRegistry()) {
        std::erase(registry->canvases, this);
        // The list last handed out may still hold this pointer.
        std::erase(registry->ordered, this);
    }
}

} // namespace Engine::UI
