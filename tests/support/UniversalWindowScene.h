/*
 * Builds the object trees that the window components run on. The builders create the rectangles
 * and their engine components first, gather plain pointers to them in a Parts struct, and add the
 * game component that takes this struct last, so a part exists before its user. The normal order
 * is makeStack, then makeWindow on the same canvas, then the add functions on the window's
 * content. The returned structs mix shared pointers to components with plain pointers to
 * rectangles, texts and images that belong to the scene objects, so those are valid only while the
 * objects live.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/base/window/DarknessScreen.h"
#include "frame/base/window/Manager.h"
#include "ui/StockClips.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universalcheckbox/UniversalCheckBox.h"
#include "ui/universalcheckbox/UniversalCheckBoxLever.h"
#include "ui/universalcheckbox/UniversalCheckBoxSwitch.h"
#include "ui/universallabel/UniversalAdjustableLabel.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltable/UniversalTableLoading.h"
#include "ui/universaltable/UniversalTableRow.h"
#include "ui/universaltimer/UniversalTimer.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <memory>
#include <string>
#include <vector>

// Scene objects of the universal window toolkit, built the way a scene sets them up: the
// window stack with its dimming screen, windows with a logic that logs its hooks and
// callbacks, and each kind of block.
namespace TestSupport::UniversalWindowScene {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

// The game's own builders for plain rectangles, images and texts.
using BuildToolkit = Game::UI::ToolkitBuilder;
// Where the two anchors differ on an axis, size is added to the parent's span on that axis instead
// of being the size itself. So {0, 0} fills the parent and a negative value leaves a margin. The
// result is a reference to a component owned by the new object.
inline RectTransform& rect(const std::string& name, const std::shared_ptr<Engine::Object>& parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    return BuildToolkit::rect(name, parent, anchorMin, anchorMax, pivot, position, size);
}
// Callers that want a plain coloured face leave sprite null; the null is handed on as it is.
inline Engine::UI::Image& image(RectTransform& r, Color color, const char* sprite = nullptr) {
    return BuildToolkit::image(r, color, sprite);
}
inline Engine::UI::Text& text(RectTransform& r, Color color) { return BuildToolkit::text(r, color); }

// The manager was constructed with a plain pointer to the darkness screen, so the two are kept
// together here and the screen should live as long as the manager.
struct Stack {
    std::shared_ptr<Game::Managers::Window::DarknessScreen> darkness;
    std::shared_ptr<Game::Managers::Window::Manager> manager;
};

// Black at 60 percent opacity. Being inline, it is one object shared by the sources that include
// this header.
inline const Color darknessColor{0.0f, 0.0f, 0.0f, 0.6f};

// A full-screen dimming screen under everything made after it, off at first, and the stack.
inline Stack makeStack(const std::shared_ptr<Engine::Object>& canvas) {
    // Anchors from corner to corner with a zero size make it follow the canvas at whatever size
    // that has.
    auto& dark = rect("Darkness", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(dark, darknessColor);
    Stack stack;
    stack.darkness = dark.getObject()->addComponent<Game::Managers::Window::DarknessScreen>();
    dark.getObject()->setActive(false);
    auto managerObject = Engine::Object::create("WindowManager");
    // The manager's object is created without a parent, apart from the canvas, and gets only a
    // plain pointer to the dimming screen.
    stack.manager = managerObject->addComponent<Game::Managers::Window::Manager>(stack.darkness.get());
    return stack;
}

// A window's logic that logs its hooks and, through the callbacks, what the window tells.
class LoggingLogic final : public Game::UI::UniversalWindow::UniversalWindowLogic {
public:
    // The log is kept as a plain pointer and used without a check, so it must not be null and must
    // stay alive for as long as hooks or callbacks can run.
    LoggingLogic(std::string windowID, std::vector<std::string>* log) : UniversalWindowLogic({std::move(windowID), nullptr}), log_(log) {}

    // Without this call only the hooks below are logged. After it the callbacks write to the same
    // log under their own names, so a test can check how "W onLogicShowStarted" and "W
    // showStartedEvent" are ordered. The lambdas capture this and are set on this same object.
    void recordCallbacks() {
        setShowStartedEvent([this] { put("showStartedEvent"); });
        setShowPostStartedEvent([this] { put("showPostStartedEvent"); });
        setShowEndedEvent([this] { put("showEndedEvent"); });
        setHideStartedEvent([this] { put("hideStartedEvent"); });
        setHideEndedEvent([this] { put("hideEndedEvent"); });
    }
    // Counted instead of logged, so initialisation adds no entry to the show and hide sequence,
    // and a repeated initialisation shows as a value above 1.
    int inits = 0;

protected:
    void onLogicInit() override { ++inits; }
    void onLogicShowStarted() override { put("onLogicShowStarted"); }
    void onLogicPostShowStarted() override { put("onLogicPostShowStarted"); }
    void onLogicShowEnded() override { put("onLogicShowEnded"); }
    void onLogicHideStarted() override { put("onLogicHideStarted"); }
    void onLogicHideEnded() override { put("onLogicHideEnded"); }

private:
    // An entry is the window ID, a space and the hook name, such as "W onLogicShowEnded". The ID
    // keeps entries apart when several windows share one log.
    void put(const std::string& what) { log_->push_back(getWindowID() + " " + what); }
    std::vector<std::string>* log_;
};

// A block that logs the window's calls into it.
class LoggingBlock final : public Game::UI::UniversalWindow::UniversalWindowBlock {
public:
    // Only the height share is chosen by the caller; the width share is the base class default. As
    // with LoggingLogic, the log must outlive the block, and giving both the same log shows the
    // order between block and window calls.
    LoggingBlock(std::string name, std::vector<std::string>* log, float heightPercent)
        : UniversalWindowBlock(Settings{nullptr, defaultWidthPercent, heightPercent}), name_(std::move(name)), log_(log) {}
    // The base version runs first, so the entry is written once its work is done. The other three
    // overrides replace the base versions without calling them.
    void preInit() override {
        UniversalWindowBlock::preInit();
        log_->push_back(name_ + " preInit");
    }
    void postInit() override { log_->push_back(name_ + " postInit"); }
    void initShow() override { log_->push_back(name_ + " initShow"); }
    void postShow() override { log_->push_back(name_ + " postShow"); }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// The frame and the logic sit on the same root object. The plain pointers are null until
// makeWindow fills them, and they point to rectangles below that root.
struct Window {
    std::shared_ptr<Game::UI::UniversalWindow::UniversalWindow> frame;
    std::shared_ptr<LoggingLogic> logic;
    RectTransform* content = nullptr;
    RectTransform* closeButton = nullptr;
    RectTransform* lock = nullptr;
    RectTransform* titlePlace = nullptr;
};

// An opaque, slightly warm white for the window's background.
inline const Color frameColor{0.98f, 0.96f, 0.93f, 1.0f};

// A hidden window in the middle of the screen: a 200 x 200 title place, a 100 x 100 close
// button, a content column and the lock overlay. Blocks go under content before the first step.
inline Window makeWindow(const std::shared_ptr<Engine::Object>& canvas, const std::string& id, std::vector<std::string>* log,
                         bool isInitOnStart = true, float showTime = 0.0f) {
    // Centred on the canvas, so relative to the canvas centre the window covers -400 to 400 on
    // both axes. The positions below build on this.
    auto& root = rect(id, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800});
    image(root, frameColor);
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(Game::UI::StockClips::elementController());
    Window w;
    // Anchor and pivot are both at the top centre, so the place hangs down from the window's top
    // edge and covers the upper 200 units.
    auto& titlePlace = rect("PlaceTitleIcon", root.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 200});
    auto& icon = rect("TitleIcon", titlePlace.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& iconImage = image(icon, Color::white());
    auto iconFitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    // The icon's height follows its place and its width is worked out from the aspect ratio. With
    // a ratio of 2, a height of 200 gives a width of 400.
    iconFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    // The pivot is the bottom left corner and the anchor is the window's top right corner, so the
    // square lies outside the frame: from the canvas centre it covers 400 to 500 on both axes.
    auto& closePlace = rect("PlaceButtonClose", root.getObject(), {1, 1}, {1, 1}, {0, 0}, {0, 0}, {100, 100});
    auto& close = rect("ButtonClose", closePlace.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(close, Color::white(), "Sprites/UI/ButtonClose");
    auto closeButton = close.getObject()->addComponent<Engine::UI::Button>();
    // The height starts at 0 and the fitter below sets it to the column's preferred height. With
    // the pivot on the top edge, the content grows downwards as blocks are added.
    auto& content = rect("Content", root.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {700, 0});
    auto column = content.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    content.getObject()->addComponent<Engine::UI::ContentSizeFitter>()->setVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    // Created as the last child of the root, so it lies over the content, the title and the close
    // button. Its clear image is invisible but still gives the pointer something to hit.
    auto& lock = rect("Lock", root.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(lock, Color::clear());

    // Plain pointers only: the local shared pointers end with this function, while the components
    // live on in their objects.
    Game::UI::UniversalWindow::UniversalWindow::Parts parts;
    parts.uiRectTransformPlaceTitleIcon = &titlePlace;
    parts.uiImageTitleIcon = &iconImage;
    parts.uiAspectRatioFitterTitleIcon = iconFitter.get();
    parts.uiRectTransformPlaceButtonClose = &closePlace;
    parts.uiButtonClose = closeButton.get();
    parts.uiRectTransformContent = &content;
    parts.uiVerticalLayoutGroupContent = column.get();
    parts.uiRectTransformLock = &lock;
    parts.isInitOnStart = isInitOnStart;
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    // Zero or less keeps the stock time. A positive value replaces the time of the entry at index
    // 2 only, so the list needs at least three entries.
    if (showTime > 0.0f) settings.animations[2].time = showTime;
    // The window starts in the hidden state, so a test has to run the show animation before it can
    // expect a visible window.
    settings.animVisibilityState = Game::Enums::UI::Anim::VisibilityState::hidden;
    w.frame = root.getObject()->addComponent<Game::UI::UniversalWindow::UniversalWindow>(parts, settings);
    // The logic is given no pointer to the frame; being on the same object is the only link made
    // between them here. The id is both the object's name and the logic's window ID.
    w.logic = root.getObject()->addComponent<LoggingLogic>(id, log);
    w.content = &content;
    w.closeButton = &close;
    w.lock = &lock;
    w.titlePlace = &titlePlace;
    return w;
}

// The common start for the add functions: a rectangle at the top centre of the content. The 100 x
// 100 is just a starting size, since the block settings carry shares for width and height and the
// content's column places its children.
inline RectTransform& blockRect(RectTransform& content, const std::string& name) {
    return rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
}

// Taken from the toolkit, so texts built here keep the same colour as those the toolkit's users
// build.
inline constexpr Color textColor = BuildToolkit::textColor;

// An empty textForSet turns isSetText off, so the label is not told to set a text at all, which
// differs from setting an empty one.
inline std::shared_ptr<Game::UI::UniversalLabel::UniversalLabel> addLabel(RectTransform& content, const std::string& textForSet,
                                                                         float heightPercent = 10.0f) {
    auto& block = blockRect(content, "Label");
    auto& label = rect("Text", block.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Game::UI::UniversalLabel::UniversalLabel::Parts parts;
    parts.uiText = &text(label, textColor);
    // The font size adapts to the rectangle here, whereas addAdjustableLabel gives a fixed font
    // size and lets the text wrap.
    parts.uiText->setIsAutoSizing(true);
    parts.isSetText = !textForSet.empty();
    parts.textForSet = textForSet;
    return block.getObject()->addComponent<Game::UI::UniversalLabel::UniversalLabel>(
        parts, Game::UI::UniversalWindow::UniversalWindowBlock::Settings{nullptr, 76.59f, heightPercent});
}

// Unlike addLabel, this sets the text even when it is empty, and it uses the default block
// settings.
inline std::shared_ptr<Game::UI::UniversalLabel::UniversalAdjustableLabel> addAdjustableLabel(RectTransform& content,
                                                                                             const std::string& textForSet) {
    auto& block = blockRect(content, "AdjustableLabel");
    auto& label = rect("Text", block.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Game::UI::UniversalLabel::UniversalAdjustableLabel::Parts parts;
    parts.uiText = &text(label, textColor);
    parts.uiText->setIsWordWrapping(true);
    // With the size fixed and wrapping on, a longer text takes more lines instead of a smaller
    // font.
    parts.fontSize = 50.0f;
    parts.isSetText = true;
    parts.textForSet = textForSet;
    return block.getObject()->addComponent<Game::UI::UniversalLabel::UniversalAdjustableLabel>(
        parts, Game::UI::UniversalWindow::UniversalWindowBlock::Settings{});
}

// The toggle is the component on the switch object; the three rectangles are its children, exposed
// so that a test can look at the lever's position and at which face is shown.
struct CheckBox {
    std::shared_ptr<Game::UI::UniversalCheckBox::UniversalCheckBox> box;
    std::shared_ptr<Game::UI::UniversalCheckBox::UniversalCheckBoxSwitch> toggle;
    RectTransform* lever = nullptr;
    RectTransform* on = nullptr;
    RectTransform* off = nullptr;
};

// Icon at the left, text after it, a 160 x 80 switch at the right.
inline CheckBox addCheckBox(RectTransform& content, const std::string& id, const std::string& label) {
    // The id becomes part of the object's name and is also the check box's own id, so two boxes in
    // one window need different ids to be told apart.
    auto& block = blockRect(content, "CheckBox" + id);
    // Stretched over the block's height less 20 and set 20 in from the left edge. In a block 100
    // high the icon is 80 high, and the fitter replaces the zero width with one derived from that
    // height.
    auto& icon = rect("Icon", block.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {0, -20});
    auto& iconImage = image(icon, Color::white(), "Sprites/UI/Counter");
    auto fitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    auto& caption = rect("Text", block.getObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {360, 40});
    auto& captionText = text(caption, textColor);
    captionText.setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::left);
    captionText.setText(label);
    // Anchor and pivot are both on the right, so the switch's right edge stays 10 units inside the
    // block at any block width.
    auto& sw = rect("Switch", block.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {160, 80});
    // The creation order matters: later siblings are drawn on top, so the On face covers the Off
    // face and the lever lies above both.
    auto& off = rect("Off", sw.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(off, Color::white(), "Sprites/UI/CheckBoxOff");
    auto& on = rect("On", sw.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(on, Color::white(), "Sprites/UI/CheckBoxOn");
    // A side of 72 in a switch 80 high leaves 4 units above and below the lever.
    auto& lever = rect("Lever", sw.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    image(lever, Color::white(), "Sprites/UI/CheckBoxLever");
    CheckBox result;
    // The values are matched by position: off, on, lever. All three have the same type, so
    // swapping two of them would still compile and would mix up the faces.
    result.toggle = sw.getObject()->addComponent<Game::UI::UniversalCheckBox::UniversalCheckBoxSwitch>(
        Game::UI::UniversalCheckBox::UniversalCheckBoxSwitch::Parts{&off, &on, &lever});
    auto leverComponent = lever.getObject()->addComponent<Game::UI::UniversalCheckBox::UniversalCheckBoxLever>();
    Game::UI::UniversalCheckBox::UniversalCheckBox::Parts parts;
    parts.uiImageIcon = &iconImage;
    parts.uiAspectRatioFitterIcon = fitter.get();
    parts.uiText = &captionText;
    parts.uiSwitch = result.toggle.get();
    parts.uiLever = leverComponent.get();
    parts.id = id;
    // Added last, because its parts point to the switch and lever components created above.
    result.box = block.getObject()->addComponent<Game::UI::UniversalCheckBox::UniversalCheckBox>(
        parts, Game::UI::UniversalWindow::UniversalWindowBlock::Settings{});
    result.lever = &lever;
    result.on = &on;
    result.off = &off;
    return result;
}

// The caption and digits are the texts the timer component writes to, and the background is the
// rectangle around the digits.
struct Timer {
    std::shared_ptr<Game::UI::UniversalTimer::UniversalTimer> timer;
    Engine::UI::Text* caption = nullptr;
    Engine::UI::Text* digits = nullptr;
    RectTransform* background = nullptr;
};

// The flag chooses one of two caption sources. False sets the fixed text "Ends in"; true uses
// captionLocalizationID, which the caller should then supply, as its default is empty.
inline Timer addTimer(RectTransform& content, bool isCaptionLocalization, const std::string& captionLocalizationID = {}) {
    auto& block = blockRect(content, "Timer");
    // The column stacks the block's direct children, caption first and digit background below it.
    // The digits are a child of the background, so they are not a column entry and simply fill it.
    auto column = block.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    auto& caption = rect("Caption", block.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto& background = rect("TimerBackground", block.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto& backgroundImage = image(background, Color::white(), "Sprites/UI/TimerBackground");
    auto& digits = rect("Digits", background.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Timer t;
    Game::UI::UniversalTimer::UniversalTimer::Parts parts;
    parts.uiVerticalLayoutGroup = column.get();
    parts.uiTextCaption = &text(caption, textColor);
    parts.uiImageTimerBackground = &backgroundImage;
    parts.uiTextTimer = &text(digits, Color::white());
    parts.isSetCaptionText = !isCaptionLocalization;
    parts.captionTextForSet = "Ends in";
    parts.isCaptionLocalization = isCaptionLocalization;
    parts.captionLocalizationID = captionLocalizationID;
    t.timer = block.getObject()->addComponent<Game::UI::UniversalTimer::UniversalTimer>(
        parts, Game::UI::UniversalWindow::UniversalWindowBlock::Settings{});
    // The parts were passed as a named value and not moved from, so their pointers can still be
    // read after the component is added.
    t.caption = parts.uiTextCaption;
    t.digits = parts.uiTextTimer;
    t.background = &background;
    return t;
}

// Both button components sit on the same root object: the engine's button is passed to the game's
// one as a part. The rest points to children that a test can measure.
struct Button {
    std::shared_ptr<Game::UI::UniversalButton> button;
    std::shared_ptr<Engine::UI::Button> engineButton;
    RectTransform* area = nullptr;
    RectTransform* caption = nullptr;
    RectTransform* icon = nullptr;
    Engine::UI::Image* middle = nullptr;
};

// A button of the given size at position under parent: caps 48 wide, caption box from the
// area's left edge, icon after it.
inline Button makeButton(const std::shared_ptr<Engine::Object>& parent, Vector2 position, Vector2 size,
                         Game::UI::UniversalButton::Parts parts = {}) {
    // The caller's parts are a copy that may carry other settings; the pointers filled in below
    // overwrite whatever it held for them.
    auto& root = rect("UniversalButton", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(Game::UI::StockClips::elementController());
    // A clear face under everything, so the pointer hits the button's own object.
    image(root, Color::clear());
    // Created before the body, so it is drawn beneath it. It has a fixed size instead of stretched
    // anchors, so it does not follow a later change of the root's size by itself.
    auto& shadow = rect("Shadow", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    const Color shadowColor{0.0f, 0.0f, 0.0f, 0.25f};
    // Makes a strip as high as its parent and of a fixed width; only the x of the anchor is used.
    // In a button 300 wide the caps cover 0 to 48 and 252 to 300, and the middle is created 8 wide
    // at the centre.
    auto part = [&](RectTransform& parentRect, const char* name, Vector2 anchor, Vector2 pivot, float width, const char* sprite,
                    Color color) -> Engine::UI::Image& {
        auto& r = rect(name, parentRect.getObject(), {anchor.x, 0}, {anchor.x, 1}, pivot, {0, 0}, {width, 0});
        return image(r, color, sprite);
    };
    Button b;
    parts.uiImageShadowLeft = &part(shadow, "Left", {0, 0}, {0, 0.5f}, 48, "Sprites/UI/ButtonLeft", shadowColor);
    parts.uiImageShadowMiddle = &part(shadow, "Middle", {0.5f, 0}, {0.5f, 0.5f}, 8, "Sprites/UI/ButtonMiddle", shadowColor);
    parts.uiImageShadowRight = &part(shadow, "Right", {1, 0}, {1, 0.5f}, 48, "Sprites/UI/ButtonRight", shadowColor);
    auto& body = rect("Body", root.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.uiImageLeft = &part(body, "Left", {0, 0}, {0, 0.5f}, 48, "Sprites/UI/ButtonLeft", Color::white());
    parts.uiImageMiddle = &part(body, "Middle", {0.5f, 0}, {0.5f, 0.5f}, 8, "Sprites/UI/ButtonMiddle", Color::white());
    parts.uiImageRight = &part(body, "Right", {1, 0}, {1, 0.5f}, 48, "Sprites/UI/ButtonRight", Color::white());
    // The margins match the caps: a 300 x 100 button leaves an area of 204 x 60, which is 48 free
    // on each side and 20 above and below.
    auto& area = rect("PlaceTextAndIcon", root.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-96, -40});
    auto& caption = rect("Caption", area.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& captionText = text(caption, Color::white());
    // Without wrapping, the text's preferred width is that of the whole line, and the fitter makes
    // the caption exactly that wide.
    captionText.setIsWordWrapping(false);
    auto fitter = caption.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    // On the same object as the fitter, so a preferred width set here can take the place of the
    // text's own and limit the caption.
    auto limit = caption.getObject()->addComponent<Engine::UI::LayoutElement>();
    auto& icon = rect("Icon", area.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& iconImage = image(icon, Color::white());
    auto iconFitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    iconFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    b.engineButton = root.getObject()->addComponent<Engine::UI::Button>();
    // The target graphic is the clear image on the root, not the visible strips. It is looked up
    // here, so that image must already have been added.
    b.engineButton->setTargetGraphic(std::dynamic_pointer_cast<Engine::UI::Graphic>(root.getObject()->getComponent<Engine::UI::Image>()));
    parts.uiButton = b.engineButton.get();
    parts.uiRectTransformShadow = &shadow;
    parts.uiRectTransformPlaceTextAndIcon = &area;
    parts.uiText = &captionText;
    parts.uiRectTransformMaxTextWidth = &caption;
    parts.uiLayoutElementMaxTextWidth = limit.get();
    parts.uiImage = &iconImage;
    parts.uiAspectRatioFitter = iconFitter.get();
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    Game::UI::Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Game::Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    // Comes after all the parts, the animator and the engine button are in place, since it
    // receives pointers to them.
    b.button = root.getObject()->addComponent<Game::UI::UniversalButton>(parts, effect, settings);
    b.area = &area;
    b.caption = &caption;
    b.icon = &icon;
    b.middle = parts.uiImageMiddle;
    return b;
}

// The parts of one standings row, built under root (a row object or the pinned row).
inline void buildRow(const std::shared_ptr<Engine::Object>& root, float width) {
    // A row object may come without a rectangle, while the pinned row is created with one. Adding
    // it only when absent lets both take the same path.
    if (!RectTransform::of(root)) root->addComponent<RectTransform>();
    auto& r = *RectTransform::of(root);
    // Anchored to the top centre for use in the column. The pinned row gets other anchors after
    // this function returns.
    r.setAnchors({0.5f, 1}, {0.5f, 1});
    r.setSizeDelta({width, 70});
    Game::UI::UniversalTable::UniversalTableRow::Parts parts;
    auto& shadow = rect("Shadow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 70});
    const Color shadowColor{0.0f, 0.0f, 0.0f, 0.2f};
    // Like the strips of the button, but plain coloured and with a single number for anchor and
    // pivot. In a row 620 wide the ends cover 0 to 20 and 600 to 620.
    auto strip = [&](RectTransform& parent, const char* name, float anchor, float pivot, float w, Color c) -> Engine::UI::Image& {
        auto& s = rect(name, parent.getObject(), {anchor, 0}, {anchor, 1}, {pivot, 0.5f}, {0, 0}, {w, 0});
        return image(s, c);
    };
    parts.uiRectTransformShadow = &shadow;
    parts.uiImageShadowLeft = &strip(shadow, "Left", 0, 0, 20, shadowColor);
    parts.uiImageShadowMiddle = &strip(shadow, "Middle", 0.5f, 0.5f, 10, shadowColor);
    parts.uiImageShadowRight = &strip(shadow, "Right", 1, 1, 20, shadowColor);
    auto& body = rect("Body", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.uiImageLeft = &strip(body, "Left", 0, 0, 20, Color::white());
    parts.uiImageMiddle = &strip(body, "Middle", 0.5f, 0.5f, 10, Color::white());
    parts.uiImageRight = &strip(body, "Right", 1, 1, 20, Color::white());
    auto& place = rect("Place", root, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {60, 30});
    parts.uiTextPlace = &text(place, textColor);
    auto& name = rect("Name", root, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, 0}, {300, 30});
    parts.uiTextName = &text(name, textColor);
    // Positions from here on count from the right edge, so they move with the row's width. At 620
    // the prize area covers 380 to 440 and the counter background 460 to 600.
    auto& prizeArea = rect("PrizeArea", root, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-180, 0}, {60, 60});
    parts.uiRectTransformPrizeArea = &prizeArea;
    auto& prize = rect("Prize", prizeArea.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.uiImagePrize = &image(prize, Color::white(), "Sprites/UI/Prize");
    // The chest shares the prize area with the prize image. Both are left active here and both are
    // handed to the row.
    auto& chest = rect("TournamentChest", prizeArea.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 100});
    auto skeleton = chest.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load("Skeletons/TournamentChest"));
    skeleton->setStartingAnimation("idle", true);
    // The shared pointer is a temporary, but the chest object holds the component, so the plain
    // pointer stays valid.
    parts.uiTournamentChest = chest.getObject()->addComponent<Game::UI::MainMenu::TournamentChest>().get();
    auto& counterBack = rect("CounterBackground", root, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {140, 40});
    parts.uiImageCounterBackground = &image(counterBack, {0.9f, 0.9f, 0.9f, 1.0f});
    // Inside the 140 wide background the score covers 6 to 102 and the counter icon 105 to 135,
    // leaving 3 units between them.
    auto& score = rect("Score", counterBack.getObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {96, 30});
    parts.uiTextCounterScore = &text(score, textColor);
    parts.uiTextCounterScore->setIsWordWrapping(false);
    auto& counter = rect("Counter", counterBack.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {30, 30});
    parts.uiImageCounter = &image(counter, Color::white());
    auto counterFitter = counter.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    counterFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    parts.uiAspectRatioFitterCounter = counterFitter.get();
    // The component is not returned; a caller that needs it asks the object for it, as addTable
    // does for the pinned row.
    root->addComponent<Game::UI::UniversalTable::UniversalTableRow>(parts);
}

// The pinned row is a plain pointer into the block's children, and the rows rectangle is what
// moves when the table scrolls.
struct Table {
    std::shared_ptr<Game::UI::UniversalTable::UniversalTable> table;
    Engine::UI::ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* rows = nullptr;
    Game::UI::UniversalTable::UniversalTableRow* pinned = nullptr;
};

// A table block heightPercent of the pseudo height tall: a masked viewport over a column of
// rows, the pinned row at the bottom and the loading indicator in the middle.
inline Table addTable(RectTransform& content, float heightPercent, float rowWidth = 620.0f) {
    auto& block = blockRect(content, "Table");
    // Only the rows go under the viewport and its mask. The pinned row and the loading indicator
    // are children of the block itself, so they are neither clipped by the mask nor moved by
    // scrolling.
    auto& viewport = rect("Viewport", block.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(viewport, {0.93f, 0.93f, 0.95f, 1.0f});
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // As wide as the viewport, with the pivot on the top edge: the first row stays at the top and
    // the fitter lets the height grow downwards with the rows.
    auto& rows = rect("Rows", viewport.getObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto column = rows.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    auto fitter = rows.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    auto scroll = block.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&rows);
    scroll->setHorizontal(false);
    auto pinnedObject = RectTransform::createObject("RowPlayer", block.getObject());
    buildRow(pinnedObject, rowWidth);
    // Has to follow buildRow, which anchors a row to the top. With anchor and pivot both at the
    // bottom, the row's lower edge rests on the block's lower edge.
    RectTransform::of(pinnedObject)->setAnchors({0.5f, 0}, {0.5f, 0});
    RectTransform::of(pinnedObject)->setPivot({0.5f, 0});
    pinnedObject->setActive(false);
    auto& loading = rect("Loading", block.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto loadingSkeleton = loading.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    loadingSkeleton->setSkeletonData(Engine::Anim::SkeletonData::load("Skeletons/TableLoading"));
    // The name comes from the loading component itself, so the builder and the component agree on
    // the looping animation.
    loadingSkeleton->setStartingAnimation(Game::UI::UniversalTable::UniversalTableLoading::loopAnimation, true);
    auto loadingComponent = loading.getObject()->addComponent<Game::UI::UniversalTable::UniversalTableLoading>();
    loading.getObject()->setActive(false);
    Game::UI::UniversalTable::UniversalTable::Parts parts;
    parts.uiVerticalLayoutGroup = column.get();
    parts.uiContentSizeFitter = fitter.get();
    parts.uiScrollRect = scroll.get();
    // The width is captured by value because the table keeps this function and may call it after
    // addTable has returned, when a reference to the parameter would dangle.
    parts.uiRowTemplate = [rowWidth](const std::shared_ptr<Engine::Object>& o) { buildRow(o, rowWidth); };
    parts.uiRowTemplateName = "Row";
    parts.uiRectTransformRowContainer = &rows;
    parts.uiRowPlayer = pinnedObject->getComponent<Game::UI::UniversalTable::UniversalTableRow>().get();
    parts.uiLoading = loadingComponent.get();
    Table t;
    // The settings are positional: no pointer, the width share, then the height share chosen by
    // the caller.
    t.table = block.getObject()->addComponent<Game::UI::UniversalTable::UniversalTable>(
        parts, Game::UI::UniversalWindow::UniversalWindowBlock::Settings{nullptr, 76.59f, heightPercent});
    t.scroll = scroll.get();
    t.viewport = &viewport;
    t.rows = &rows;
    t.pinned = parts.uiRowPlayer;
    return t;
}

} // namespace TestSupport::UniversalWindowScene
