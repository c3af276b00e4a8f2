/*
 * Stacks the list downwards with one running total, height_, which is both the filled height and,
 * negated, the y of the next item. setupHeader adds the titles' share first, then setContent adds
 * a row for each step, and both end by stretching the container to the total. Neither resets the
 * total, so a further call continues below what is already there.
 */
#include "menu/ui/battlepass/ContentPanel.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/battlepass/LineButton.h"

#include <cmath>

namespace Korvalin::Lumetria::Game::UI::BattlePass {

void ContentPanel::takeScreenSize() { screenSize_ = Utils::ScreenUtils::getSizeInReferenceSpace(); }

void ContentPanel::onCreate() {
    Panel::onCreate();
    takeScreenSize();
}

void ContentPanel::onStart() {
    Panel::onStart();
    takeScreenSize();
}

void ContentPanel::setContainerHeight() {
    if (auto* container = parts_.uiContentContainer) container->setSizeDelta({container->getSizeDelta().x, height_});
}

// Marks the current bottom of the list. The line adds nothing to height_, so the next row starts
// at the same y.
void ContentPanel::addSeparator() {
    if (!parts_.uiSeparatorContainer) return;
    auto separator = Engine::instantiate(parts_.uiSeparatorTemplate, "Separator", parts_.uiSeparatorContainer->getObject());
    if (auto* rect = Engine::UI::RectTransform::of(separator)) {
        rect->setAnchoredPosition({rect->getAnchoredPosition().x, -height_});
    }
    separators_.push_back(std::move(separator));
}

void ContentPanel::setupHeader() {
    const float underline = parts_.uiTopUnderline ? parts_.uiTopUnderline->getSize().y : 0.0f;
    // With an underline 8 high, y is -(4 + 48) = -52. Titles 80 high then bring the total to 52 +
    // 80 + 48 = 180, where the first separator goes.
    const float y = -(underline * 0.5f) - headerMargin;
    for (auto* title : {parts_.uiFreeTitle, parts_.uiBattlePassTitle}) {
        if (title) title->setAnchoredPosition({title->getAnchoredPosition().x, y});
    }
    const float titleHeight = parts_.uiFreeTitle ? parts_.uiFreeTitle->getSize().y : 0.0f;
    height_ += std::abs(y) + titleHeight + headerMargin;
    addSeparator();
    setContainerHeight();
}

// Returns null without a container or when the template carries no LineButton; only usable halves
// are listed, so callers must check the result.
LineButton* ContentPanel::addLineButton(Engine::Vector2 position, Engine::Vector2 size, const char* name) {
    if (!parts_.uiButtonContainer) return nullptr;
    auto object = Engine::instantiate(parts_.uiLineButtonTemplate, name, parts_.uiButtonContainer->getObject());
    auto* button = object ? object->getComponent<LineButton>().get() : nullptr;
    if (!button) {
        Engine::Log::error("UI.BattlePass.ContentPanel: the line button template makes no line button");
        return nullptr;
    }
    button->setPos(position);
    button->setSize(size);
    lineButtons_.push_back(button);
    return button;
}

void ContentPanel::setContent(const Types::BattlePass::Content& content, int starsCount) {
    (void)starsCount;
    // The line's x is taken as its centre. At x 400 and width 24, the left half is 388 wide and
    // the right one starts at 412, which leaves it 668 on a screen 1080 wide.
    const float lineX = parts_.uiStarLine ? parts_.uiStarLine->getAnchoredPosition().x : 0.0f;
    const float lineHalf = parts_.uiStarLine ? parts_.uiStarLine->getSize().x * 0.5f : 0.0f;
    const float rowHeight = parts_.freeRewardTemplateHeight + rowMargin;
    const auto screenWidth = static_cast<float>(screenSize_.x);
    for (const auto& progress : content.getProgress()) {
        if (auto* left = addLineButton({0.0f, -height_}, {lineX - lineHalf, rowHeight}, "LineButtonFree")) {
            left->setContent(progress, true);
        }
        auto* right = addLineButton({lineX + lineHalf, -height_}, {screenWidth - (lineX + lineHalf), rowHeight}, "LineButtonBattlePass");
        if (right) right->setContent(progress, false);
        // The right half alone sets the step down, read after it is filled; without one the
        // planned row height keeps the rows from overlapping.
        height_ += right ? right->getHeight() : rowHeight;
        addSeparator();
    }
    setContainerHeight();
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
