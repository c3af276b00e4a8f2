/*
 * Builds the rating button and the rating window, and works out how long the current week still
 * runs. The window stacks a title, a world or region choice, the table, a week or all-time choice
 * and a timer block, and gathers pointers to them in Parts before RatingWindow is added. Both
 * choices are built the same way: choice makes the look of one half, addChoice puts the typed
 * button on it, and a block component joins the two halves. The countdown is set last, on the
 * finished window.
 */
#include "menu/scenecontrollers/MainMenuSceneRating.h"

#include "data/types/DateTime.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/rating/PeriodBlock.h"
#include "menu/ui/rating/PeriodButton.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "menu/ui/rating/ScaleBlock.h"
#include "menu/ui/rating/ScaleButton.h"
#include "menu/ui/rating/TimerBlock.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <chrono>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Block = UI::UniversalWindow::UniversalWindowBlock;
using Engine::UI::RectTransform;

constexpr float windowWidth = 850.0f;
// The same 180 as MainMenuSceneButtons::faceSide but not tied to it: changing one leaves the other
// as it is.
constexpr float buttonSide = 180.0f;
constexpr float titleHeight = 8.0f;
constexpr float scaleHeight = 9.0f;
// The title, both choices, the table and the timer add up to 93 percent (8 + 9 + 55 + 9 + 12), so
// a taller block needs its share taken from another.
constexpr float tableHeight = 55.0f;
constexpr float tableWidth = 90.0f;
constexpr float periodHeight = 9.0f;
constexpr float timerHeight = 12.0f;
// Also the width of the timer block, through blockSettings.
constexpr float choiceWidth = 90.0f;

RectTransform& blockRect(RectTransform& content, const char* name) {
    return Builder::rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
}

// One half of a two-way choice: the chosen look, the other look and its caption.
UI::TabButton::Parts choice(RectTransform& block, const char* name, float left, float right, const char* sprite) {
    // left and right are shares of the block's width, and the zero size makes the anchors the
    // edges. In a block 765 wide, 0 to 0.48 gives a half 367.2 wide.
    auto& root = Builder::rect(name, block.getObject(), {left, 0}, {right, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    UI::TabButton::Parts made;
    auto button = root.getObject()->addComponent<Engine::UI::Button>();
    made.uiButton = button.get();
    // The two looks share a sprite and a rectangle and differ in tint. The caption is made after
    // both, so that it is drawn over whichever shows.
    auto& active = Builder::stretched("Active", root.getObject());
    made.uiImageActive = &Builder::image(active, UI::Style::accent, sprite);
    auto& inactive = Builder::stretched("Inactive", root.getObject());
    made.uiImageInactive = &Builder::image(inactive, UI::Style::plateEdge, sprite);
    auto& caption = Builder::stretched("Text", root.getObject());
    caption.setOffsetMin({16, 6});
    caption.setOffsetMax({-16, -6});
    made.uiText = &Builder::text(caption, UI::Style::captionDark);
    made.uiText->setFontStyle(Engine::FontStyle::bold);
    made.uiText->setIsWordWrapping(false);
    made.uiText->setIsAutoSizing(true);
    made.uiText->setFontSizeMin(UI::Style::minBodyTextSize);
    made.uiText->setRaycastTarget(false);
    // The graphic sits on a child and not on the button's own object, so it is looked up there,
    // once the active image has been added.
    button->setTargetGraphic(active.getObject()->getComponent<Engine::UI::Image>());
    return made;
}

// Kind is the typed tab button, built from the parts and placed on the object that already carries
// the Button. The reference stays good because that object keeps the component.
template <typename Kind>
Kind& addChoice(const UI::TabButton::Parts& parts) {
    return *parts.uiButton->getObject()->addComponent<Kind>(parts);
}

Block::Settings blockSettings(float heightPercent) { return Block::Settings{nullptr, choiceWidth, heightPercent}; }

} // namespace

// The result is at most 604800, which is a full week and is what Monday 00:00:00 itself gives.
// Fractions of a second are cut off. For Wednesday 10:00 the next Monday is 5 days after today's
// midnight: 432000 - 36000 = 396000.
int MainMenuSceneRating::getSecondsToNextWeek(const Types::DateTime& now) {
    using namespace std::chrono;
    const auto point = now.getTimePoint();
    // floor goes back to midnight for times before 1970 as well, where a plain cast would round
    // towards zero and land on the following day.
    const sys_days today = floor<days>(point);
    // iso_encoding runs from 1 for Monday to 7 for Sunday; adding 6 modulo 7 turns that into 0 to
    // 6. Wednesday gives (3 + 6) % 7 = 2.
    const unsigned sinceMonday = (weekday(today).iso_encoding() + 6) % 7;
    // sinceMonday is at most 6, so at least one day is added and the target lies after today, on a
    // Monday too.
    const sys_days nextMonday = today + days(7 - sinceMonday);
    return static_cast<int>(duration_cast<seconds>(sys_seconds(nextMonday) - point).count());
}

UI::MainMenu::Rating::RatingButton& MainMenuSceneRating::buildButton(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor) {
    auto& root = Builder::rect("RatingButton", canvas, anchor, anchor, {0.5f, 0.5f}, {0, 0}, {buttonSide, buttonSide});
    auto& image = Builder::image(root, Engine::Color::white(), "Sprites/UI/MainMenu/RatingButton");
    auto button = root.getObject()->addComponent<Engine::UI::Button>();
    // The lookup finds the image added just above; RatingButton gets that same image by pointer.
    button->setTargetGraphic(root.getObject()->getComponent<Engine::UI::Image>());
    return *root.getObject()->addComponent<UI::MainMenu::Rating::RatingButton>(&image, button.get());
}

UI::MainMenu::Rating::RatingWindow& MainMenuSceneRating::buildWindow(const std::shared_ptr<Engine::Object>& canvas) {
    auto window = Builder::universalWindow(canvas, "RatingWindow", windowWidth);
    window.frame->setTitleIcon(Engine::ResourceDatabase::loadSprite("Sprites/UI/MainMenu/RatingTitle"));
    auto& content = *window.content;
    Builder::universalLabel(content, "Title", titleHeight, "mainMenu.rating.title");
    UI::MainMenu::Rating::RatingWindow::Parts parts;

    using UI::MainMenu::Rating::ScaleButton;
    auto& scale = blockRect(content, "Scale");
    // The halves end at 0.48 and start at 0.52, which leaves a gap of 4 percent of the width
    // between them.
    auto world = choice(scale, "World", 0.0f, 0.48f, UI::Style::pillSprite);
    auto region = choice(scale, "Region", 0.52f, 1.0f, UI::Style::pillSprite);
    auto& worldButton = addChoice<ScaleButton>(world);
    auto& regionButton = addChoice<ScaleButton>(region);
    // Both arguments have the same type, so swapping world and region would still compile. The
    // same goes for the week and all tabs below.
    parts.uiScaleBlock =
        scale.getObject()->addComponent<UI::MainMenu::Rating::ScaleBlock>(&worldButton, &regionButton, blockSettings(scaleHeight)).get();

    parts.uiTable = &Builder::universalTable(content, "Table", tableHeight, tableWidth);

    using UI::MainMenu::Rating::PeriodButton;
    auto& period = blockRect(content, "Period");
    auto week = choice(period, "Week", 0.0f, 0.48f, "Sprites/UI/MainMenu/Tab");
    auto all = choice(period, "All", 0.52f, 1.0f, "Sprites/UI/MainMenu/Tab");
    auto& weekTab = addChoice<PeriodButton>(week);
    auto& allTab = addChoice<PeriodButton>(all);
    parts.uiPeriodBlock = period.getObject()->addComponent<UI::MainMenu::Rating::PeriodBlock>(&weekTab, &allTab, blockSettings(periodHeight)).get();

    auto& timer = blockRect(content, "Timer");
    // Both lines hang from the block's top edge in fixed units: the description takes 0 to 40
    // below it, the countdown 60 to 100, with 20 between them. They do not scale with timerHeight.
    auto& description = Builder::rect("Description", timer.getObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});
    auto& descriptionText = Builder::text(description, Builder::textColor);
    descriptionText.setRaycastTarget(false);
    auto& countdown = Builder::rect("Countdown", timer.getObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 40});
    auto& countdownText = Builder::text(countdown, Builder::textColor);
    countdownText.setFontStyle(Engine::FontStyle::bold);
    countdownText.setRaycastTarget(false);
    parts.uiTimerBlock =
        timer.getObject()->addComponent<UI::MainMenu::Rating::TimerBlock>(&descriptionText, &countdownText, blockSettings(timerHeight)).get();
    parts.spriteCounterExperience = Engine::ResourceDatabase::loadSprite("Sprites/UI/MainMenu/CounterExperience");
    // parts is moved from here and must not be read afterwards.
    auto& made = *window.frame->getObject()->addComponent<UI::MainMenu::Rating::RatingWindow>("Rating", std::move(parts));
    // Worked out once, while the window is built. The UTC clock is needed because the week's end
    // is counted in UTC.
    made.setTimer(getSecondsToNextWeek(Types::DateTime::utcNow()));
    return made;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
