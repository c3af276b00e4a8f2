/*
 * Turns paths and screen points into event system calls and steps the host after each, so a frame
 * has already run on the input when press, move or release returns. click and drag resolve their
 * paths first and then use the same calls as clickAt and dragAt. dump only reads the tree and
 * steps nothing.
 */
#include "engine/ui/Driver.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace Engine::UI {
namespace {

std::string format(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    std::string text = buffer;
    // A small negative such as -0.04 prints as -0.0; folding it into 0.0 keeps the sign of a
    // rounding error out of text comparisons.
    if (text == "-0.0") text = "0.0";
    return text;
}

void dumpInto(const Object& object, int depth, bool isParentActive, std::string& out) {
    // Activity is handed down, so an object whose own flag is on still prints as inactive under an
    // inactive parent.
    bool isActive = isParentActive && object.isActiveSelf();
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object.getName();
    out += isActive ? " active" : " inactive";
    if (const RectTransform* rect = RectTransform::of(&object)) {
        auto corners = rect->getWorldCorners();
        float xMin = corners[0].x;
        float xMax = corners[0].x;
        float yMin = corners[0].y;
        float yMax = corners[0].y;
        for (const auto& c : corners) {
            xMin = std::min(xMin, c.x);
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        // Lower-left corner, then size: corners spanning (10, 20) to (110, 70) print as (10.0,20.0
        // 100.0x50.0).
        out += " rect=(" + format(xMin) + "," + format(yMin) + " " + format(xMax - xMin) + "x" + format(yMax - yMin) + ")";
        float alpha = CanvasGroup::alphaAt(&object);
        // Unlike the draw list, this does not check whether the graphic is enabled. Group 0.5,
        // renderer 0.8 and colour 1 print as 0.4.
        if (const CanvasRenderer* renderer = rect->parts().renderer) alpha *= renderer->getAlpha();
        if (const Graphic* graphic = rect->parts().graphic) alpha *= graphic->getColor().a;
        out += " alpha=" + format(alpha);
        // With no graphic the cast of null gives null, so the text is skipped just as for another
        // kind of graphic.
        if (const auto* text = dynamic_cast<const Text*>(rect->parts().graphic)) out += " text=\"" + text->getPlainText() + "\"";
    }
    out += '\n';
    for (const auto& child : object.getChildren()) dumpInto(*child, depth + 1, isActive, out);
}

} // namespace

std::shared_ptr<Object> Driver::find(const std::string& path) const {
    std::size_t slash = path.find('/');
    // Without a slash the position is npos, and substr then takes the whole path as the root's
    // name.
    std::string rootName = path.substr(0, slash);
    World& world = host_.world();
    for (const auto* roots : {&world.getKeptRoots(), &world.getSceneRoots()}) {
        for (const auto& root : *roots) {
            if (root->getName() != rootName) continue;
            if (slash == std::string::npos) return root;
            // Roots may share a name: when the rest of the path fails under one, the search goes
            // on to the next.
            if (auto found = root->findByPath(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// The raw pointer does not keep the object alive; look it up again after steps that may destroy
// it.
RectTransform* Driver::findRect(const std::string& path) const { return RectTransform::of(find(path).get()); }

Vector2 Driver::centreOf(const RectTransform& rect) { return rect.localToWorld(Vector3(rect.getRect().center())).xy(); }

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) host_.step(deltaTime_);
}

void Driver::press(Vector2 screen) {
    EventSystem::ensure().pointerDown(screen);
    step();
}

void Driver::move(Vector2 screen) {
    EventSystem::ensure().pointerMove(screen);
    step();
}

void Driver::release(Vector2 screen) {
    EventSystem::ensure().pointerUp(screen);
    step();
}

void Driver::clickAt(Vector2 screen) {
    press(screen);
    release(screen);
}

bool Driver::click(const std::string& path) {
    RectTransform* rect = findRect(path);
    if (!rect) return false;
    // The centre is taken once, before the press. If the frame in between moves the element, the
    // release still lands on the old point.
    clickAt(centreOf(*rect));
    return true;
}

void Driver::dragAt(Vector2 from, Vector2 to, int steps) {
    press(from);
    steps = std::max(1, steps);
    // Counting from 1 makes the first move leave the start and the last one land on the target:
    // from x 0 to 80 in 8 steps, the moves go to 10, 20 and on to 80.
    for (int i = 1; i <= steps; ++i) move(Vector2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
}

bool Driver::drag(const std::string& fromPath, const std::string& toPath, int steps) {
    RectTransform* from = findRect(fromPath);
    RectTransform* to = findRect(toPath);
    // Both ends are resolved before any input, so a missing target leaves no press hanging.
    if (!from || !to) return false;
    dragAt(centreOf(*from), centreOf(*to), steps);
    return true;
}

void Driver::typeText(const std::string& utf8) {
    EventSystem::ensure().textInput(utf8);
    step();
}

void Driver::submit() {
    EventSystem::ensure().submit();
    step();
}

std::string Driver::dump(const std::string& rootPath) const {
    auto root = find(rootPath);
    return root ? dump(*root) : std::string();
}

std::string Driver::dump(const Object& root) {
    std::string out;
    bool isParentActive = true;
    // Ancestors above the dumped root count too, so a subtree shows the same states as in a dump
    // of the whole tree.
    for (const Object* p = root.parent(); p; p = p->parent()) isParentActive = isParentActive && p->isActiveSelf();
    dumpInto(root, 0, isParentActive, out);
    return out;
}

} // namespace Engine::UI
