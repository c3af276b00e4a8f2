/*
 * Logs how much of an item shows inside a scroll view when a button is clicked. onClick collects
 * the positions and heights, measure does the arithmetic on plain numbers without touching the
 * scene, and describe turns the result into one log line. The button has to be set before onStart,
 * which is where the click listener is attached.
 */
#include "data/Test.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Korvalin::Lumetria::Game {
namespace {

std::string number(float value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes the shortest text that reads back as the same float, whatever the locale.
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

const char* flag(bool value) { return value ? "True" : "False"; }

} // namespace

void Test::onStart() {
    if (uiButton_) clickToken_ = uiButton_->addClickListener([this] { onClick(); });
}

void Test::onDestroy() {
    // The listener captures this, so it must be gone before the component is. A token of 0 means
    // none is registered.
    if (uiButton_ && clickToken_ != 0) uiButton_->removeClickListener(clickToken_);
    clickToken_ = 0;
}

Test::Visibility Test::measure(float areaCenter, float areaHeight, float itemCenter, float itemHeight) {
    Visibility v;
    v.areaCenter = areaCenter;
    v.areaHeight = areaHeight;
    v.areaTop = areaCenter + areaHeight / 2.0f;
    v.areaBottom = areaCenter - areaHeight / 2.0f;
    v.itemCenter = itemCenter;
    v.itemHeight = itemHeight;
    v.itemTop = itemCenter + itemHeight / 2.0f;
    v.itemBottom = itemCenter - itemHeight / 2.0f;
    v.isFullVisible = v.itemBottom >= v.areaBottom && v.itemTop < v.areaTop;
    // Strict on both sides: an item that only touches an edge of the area from outside is not
    // partly visible, and its share stays at the default 0.
    v.isPartialVisible = v.itemBottom < v.areaTop && v.itemTop > v.areaBottom;
    if (v.isFullVisible) {
        v.itemVisibilityHeightPercent = 1.0f;
    } else if (v.isPartialVisible && itemHeight > 0.0f) {
        // Adds what sticks out above and below. With an area from 0 to 100, an item 20 high
        // centred at 95 spans 85 to 105, so 5 is beyond and the share is 0.75. An item 200 high
        // centred at 50 loses 50 at each end and gets 0.5.
        float beyond = std::max(0.0f, v.itemTop - v.areaTop) + std::max(0.0f, v.areaBottom - v.itemBottom);
        v.itemVisibilityHeightPercent = (itemHeight - beyond) / itemHeight;
    }
    return v;
}

std::string Test::describe(const Visibility& v) {
    return std::string("Info: isPartialVisible=") + flag(v.isPartialVisible) + ", isFullVisible=" + flag(v.isFullVisible) +
           ", itemVisibilityHeightPercent=" + number(v.itemVisibilityHeightPercent) + ", areaCenter=" + number(v.areaCenter) +
           ", areaHeight=" + number(v.areaHeight) + ", areaTop=" + number(v.areaTop) + ", areaBottom=" + number(v.areaBottom) +
           ", itemCenter=" + number(v.itemCenter) + ", itemHeight=" + number(v.itemHeight) + ", itemTop=" + number(v.itemTop) +
           ", itemBottom=" + number(v.itemBottom);
}

void Test::onClick() {
    if (!uiScrollRect_ || !uiRectTransformItem_) {
        Engine::Log::error("Test: the scroll view or the item is not set");
        return;
    }
    auto* area = Engine::UI::RectTransform::of(uiScrollRect_->object());
    if (!area) return;
    // Only the heights are divided by the factor; the positions go to measure as they are.
    const float factorY = Utils::ScreenUtils::getScreenFactor().y;
    auto visibility = measure(area->getPosition().y, area->getRect().height / factorY, uiRectTransformItem_->getPosition().y,
                              uiRectTransformItem_->getRect().height / factorY);
    Engine::Log::info(describe(visibility));
}

} // namespace Korvalin::Lumetria::Game
