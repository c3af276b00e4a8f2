/*
 * Drives pointer input through a UiScene and checks which object the event system hits and which
 * handlers hear of it, in what order. Small recording components append a line to a shared log for
 * each event they get, and most tests compare that log as a whole, so a missing, extra or
 * reordered event fails them. The cases cover drawing order and canvas order, masks and groups,
 * bubbling to a parent, clicks against drags, scaled and letterboxed screens, selection, and an
 * element destroyed while pressed.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DeselectHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SelectHandler.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::Object;
using Engine::Vector2;
using Engine::UI::EventSystem;
using Engine::UI::PointerEvent;
using Engine::UI::RectTransform;
using TestSupport::UiScene;

// The pointer may be over nothing, and a null object then reads as "none" in the log.
std::string nameOf(const Object* o) { return o ? o->getName() : "none"; }

// Writes "<object>:<event>" for every event it gets; drag events also name what is under the pointer.
class Recorder final : public Engine::Component,
                       public Engine::UI::PointerEnterHandler,
                       public Engine::UI::PointerExitHandler,
                       public Engine::UI::PointerDownHandler,
                       public Engine::UI::PointerUpHandler,
                       public Engine::UI::PointerClickHandler,
                       public Engine::UI::BeginDragHandler,
                       public Engine::UI::DragHandler,
                       public Engine::UI::EndDragHandler {
public:
    // The log is kept by reference, so it has to outlive the events sent to this component. With
    // acceptsDrag false the recorder still notes that it was asked, but turns the drag down.
    Recorder(std::vector<std::string>& log, bool acceptsDrag = true) : log_(log), acceptsDrag_(acceptsDrag) {}
    void onPointerEnter(const PointerEvent&) override { write("enter"); }
    void onPointerExit(const PointerEvent&) override { write("exit"); }
    void onPointerDown(const PointerEvent&) override { write("down"); }
    void onPointerUp(const PointerEvent&) override { write("up"); }
    void onPointerClick(const PointerEvent&) override { write("click"); }
    // The return value decides whether the drag goes on: after false, neither onDrag nor onEndDrag
    // is expected.
    bool onBeginDrag(const PointerEvent&) override {
        write(acceptsDrag_ ? "begin-drag" : "refuse-drag");
        return acceptsDrag_;
    }
    // The text before the colon is the receiver and the text after the @ is the event's
    // currentTarget; in a drag the two differ once the pointer leaves the origin, as in
    // "Cell0:drag@Cell1".
    void onDrag(const PointerEvent& e) override { write("drag@" + nameOf(e.currentTarget)); }
    void onEndDrag(const PointerEvent& e) override { write("end-drag@" + nameOf(e.currentTarget)); }

private:
    void write(const std::string& what) { log_.push_back(object()->getName() + ":" + what); }
    std::vector<std::string>& log_;
    bool acceptsDrag_;
};

// Hears clicks alone, which keeps enter, exit, down and up out of the logs of tests that ask only
// who was clicked.
class Clicks final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    explicit Clicks(std::vector<std::string>& log) : log_(log) {}
    void onPointerClick(const PointerEvent& e) override { log_.push_back(object()->getName() + ":click@" + nameOf(e.currentTarget)); }

private:
    std::vector<std::string>& log_;
};

// Gives each test a fresh scene and an empty log. The event system is looked up through current()
// on each use, and at() turns an element into the screen point of its centre.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystem& events() { return *EventSystem::current(); }
    Vector2 at(const RectTransform& rect) { return Engine::UI::Driver::centreOf(rect); }

    UiScene scene_;
    std::vector<std::string> log_;
};

TEST_F(EventSystemTest, TheTopmostTargetInDrawingOrderIsHit) {
    auto& back = scene_.target("Back", {0, 0}, {400, 400});
    auto& front = scene_.target("Front", {250, 0}, {400, 400});
    auto& child = scene_.target("Child", {-100, 0}, {100, 100}, back.getObject());
    // Plain lies over Back but has no graphic to hit, so a ray at its centre falls through to
    // Back.
    auto& plain = scene_.element("Plain", {-150, 120}, {60, 60});
    EXPECT_EQ(events().raycast(at(front)), front.getObject().get());
    EXPECT_EQ(events().raycast(at(child)), child.getObject().get());
    EXPECT_EQ(events().raycast(at(plain)), back.getObject().get());
    // This point is in the screen's corner, away from the elements above.
    EXPECT_EQ(events().raycast({5, 5}), nullptr);

    // Back spans -200 to 200 and Front 50 to 450 across, so 100 units right of Back's centre lies
    // in both. Front was added later and wins until it is inactive.
    Vector2 overlap = at(back) + Vector2{100, 0};
    EXPECT_EQ(events().raycast(overlap), front.getObject().get());
    front.getObject()->setActive(false);
    EXPECT_EQ(events().raycast(overlap), back.getObject().get());
    // A graphic that is no raycast target stays visible but lets the ray pass to its parent's
    // graphic.
    child.getObject()->getComponent<Engine::UI::Image>()->setRaycastTarget(false);
    EXPECT_EQ(events().raycast(at(child)), back.getObject().get());

    // A canvas of a higher order lies above the first whatever the root order.
    auto overlay = Engine::UI::Canvas::create("Overlay", 5);
    // Under is created last, yet its order of -1 puts it below the scene's canvas, so creation
    // order alone does not decide.
    auto under = Engine::UI::Canvas::create("Under", -1);
    // Anchors from (0, 0) to (1, 1) with no size of its own stretch the element over its whole
    // canvas.
    auto& cover = UiScene::element("Cover", overlay, {0, 0}, {1, 1}, {}, {});
    cover.getObject()->addComponent<Engine::UI::Image>();
    UiScene::element("Floor", under, {0, 0}, {1, 1}, {}, {}).getObject()->addComponent<Engine::UI::Image>();
    EXPECT_EQ(events().raycast(at(back)), cover.getObject().get());
    overlay->setActive(false);
    EXPECT_EQ(events().raycast(at(back)), back.getObject().get());
}

TEST_F(EventSystemTest, AMaskedElementOutsideItsViewportTakesNoClick) {
    auto& viewport = scene_.element("Viewport", {0, 0}, {400, 200});
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    auto& inside = scene_.target("Inside", {0, 0}, {300, 100}, viewport.getObject());
    // Its centre is 300 units above the viewport's, whose mask ends at 100, so the element is
    // clipped away entirely.
    auto& outside = scene_.target("Outside", {0, 300}, {300, 100}, viewport.getObject());
    auto& behind = scene_.target("Behind", {0, 300}, {300, 100});
    // Behind has the same place as Outside and is moved below the viewport in drawing order. It
    // can get the click only because the masked element above it is skipped.
    behind.getObject()->setSiblingIndex(0);
    inside.getObject()->addComponent<Clicks>(log_);
    outside.getObject()->addComponent<Clicks>(log_);
    behind.getObject()->addComponent<Clicks>(log_);

    scene_.driver().clickAt(at(outside));
    scene_.driver().clickAt(at(inside));
    EXPECT_EQ(log_, (std::vector<std::string>{"Behind:click@Behind", "Inside:click@Inside"}));
}

TEST_F(EventSystemTest, AGroupThatPassesRaycastsLetsThePointerThroughAndCanTakeItBack) {
    auto& button = scene_.target("Button", {0, 0}, {200, 200});
    button.getObject()->addComponent<Clicks>(log_);
    // Capture fills the canvas and comes after Button, so it takes the first click at the button's
    // centre.
    auto& capture = UiScene::element("Capture", scene_.canvasObject(), {0, 0}, {1, 1}, {}, {});
    capture.getObject()->addComponent<Engine::UI::Image>();
    capture.getObject()->addComponent<Clicks>(log_);
    auto group = capture.getObject()->addComponent<Engine::UI::CanvasGroup>();

    scene_.driver().clickAt(at(button));
    // The group makes Capture transparent to rays though its image and click handler remain, and
    // the same point now reaches Button.
    group->setBlocksRaycasts(false);
    scene_.driver().clickAt(at(button));
    EXPECT_EQ(log_, (std::vector<std::string>{"Capture:click@Capture", "Button:click@Button"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndAClickNeedsTheSameRelease) {
    auto& card = scene_.target("Card", {0, 0}, {400, 400});
    card.getObject()->addComponent<Recorder>(log_);
    // Label is hit but handles nothing, so its events go up to Card and are logged under Card's
    // name.
    auto& label = scene_.target("Label", {0, 100}, {200, 50}, card.getObject());
    auto& elsewhere = scene_.target("Elsewhere", {0, -600}, {200, 50});

    scene_.driver().clickAt(at(label));
    EXPECT_EQ(log_, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click"}));
    log_.clear();
    // Released elsewhere: up but no click (the press moved far, so a drag was asked for too).
    scene_.driver().press(at(label));
    scene_.driver().release(at(elsewhere));
    // There is no second "Card:enter", because the pointer never left the card after the first
    // click. Card still gets the up, as the object that was pressed, but no click, as the release
    // hit something else.
    EXPECT_EQ(log_, (std::vector<std::string>{"Card:down", "Card:exit", "Card:up"}));
}

TEST_F(EventSystemTest, ADragAcrossThreeElementsStaysWithItsOrigin) {
    std::vector<RectTransform*> row;
    for (int i = 0; i < 3; ++i) {
        // The cells are 200 wide with centres 300 apart, so each move leaves one cell, enters the
        // next and goes far beyond the drag threshold.
        auto& cell = scene_.target("Cell" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 200});
        cell.getObject()->addComponent<Recorder>(log_);
        row.push_back(&cell);
    }
    auto& d = scene_.driver();
    d.press(at(*row[0]));
    d.move(at(*row[1]));
    d.move(at(*row[2]));
    d.release(at(*row[2]));
    // Enter and exit follow the pointer, while the drag events and the final up stay with Cell0.
    // Within one move the exit and enter come before the drag, and on release the up comes before
    // the end of the drag.
    EXPECT_EQ(log_, (std::vector<std::string>{"Cell0:enter", "Cell0:down", "Cell0:exit", "Cell1:enter", "Cell0:begin-drag",
                                              "Cell0:drag@Cell1", "Cell1:exit", "Cell2:enter", "Cell0:drag@Cell2", "Cell0:up",
                                              "Cell0:end-drag@Cell2"}));
}

TEST_F(EventSystemTest, ARefusedDragDeliversNoDragEventsAndNoClick) {
    auto& cell = scene_.target("Cell", {0, 0}, {600, 200});
    // False makes the recorder refuse the drag it is offered.
    cell.getObject()->addComponent<Recorder>(log_, false);
    auto& d = scene_.driver();
    Vector2 start = at(cell);
    d.press(start);
    // 40 units pass the threshold of 10, so the drag is offered here. The further move must not
    // offer it again.
    d.move(start + Vector2{40, 0});
    d.move(start + Vector2{80, 0});
    // The pointer is back at the point of the press and over the same cell, yet the refused drag
    // has already ruled out a click.
    d.release(start);
    EXPECT_EQ(log_, (std::vector<std::string>{"Cell:enter", "Cell:down", "Cell:refuse-drag", "Cell:up"}));
}

TEST_F(EventSystemTest, TheDragThresholdIsTenReferenceUnits) {
    struct Case {
        int screenWidth;
        float moveUnits;
        bool isDrag;
    };
    // Each width is tried just below and just above the threshold. A threshold fixed at 10 pixels
    // would fail at 720, where 10.5 units are only 7 pixels.
    for (const Case c : {Case{1080, 9.5f, false}, Case{1080, 10.5f, true}, Case{720, 9.5f, false}, Case{720, 10.5f, true}}) {
        std::vector<std::string> log;
        // A 16:9 portrait screen keeps the layout's proportions: 720 * 16 / 9 = 1280. Scene and
        // log are made anew for each case.
        UiScene scene(c.screenWidth, c.screenWidth * 16 / 9);
        auto& cell = scene.target("Cell", {0, 0}, {600, 600});
        cell.getObject()->addComponent<Recorder>(log);
        Vector2 start = Engine::UI::Driver::centreOf(cell);
        // The driver takes pixels, so the distance is scaled: at 720 the factor is 720 / 1080 =
        // 0.667, and 9.5 units become 6.3 pixels.
        float pixels = c.moveUnits * scene.canvas().getScaleFactor();
        scene.driver().press(start);
        scene.driver().move(start + Vector2{pixels, 0});
        scene.driver().release(start + Vector2{pixels, 0});
        bool clicked = std::find(log.begin(), log.end(), "Cell:click") != log.end();
        bool dragged = std::find(log.begin(), log.end(), "Cell:begin-drag") != log.end();
        EXPECT_EQ(dragged, c.isDrag) << c.screenWidth << " " << c.moveUnits;
        // A press ends either as a click or as a drag, never as both or neither.
        EXPECT_EQ(clicked, !c.isDrag) << c.screenWidth << " " << c.moveUnits;
    }
}

// In a window wider than the layout, a pointer reaches an element where the centred, scaled
// layout draws it, and a press in the band beside the layout reaches none of it.
TEST_F(EventSystemTest, InputFollowsTheLetterboxedLayout) {
    // A log and a scene of this test's own, because the fixture's scene has another screen size.
    std::vector<std::string> log;
    UiScene scene(1920, 1080);
    // The lower-left corner of the layout, 200 units square.
    auto& corner = UiScene::element("Corner", scene.canvasObject(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    corner.getObject()->addComponent<Engine::UI::Image>();
    corner.getObject()->addComponent<Recorder>(log);
    // The height limits the scale to 0.5625, so the layout is 1080 * 0.5625 = 607.5 pixels wide
    // and starts at (1920 - 607.5) / 2 = 656.25.
    const float scale = 1080.0f / 1920.0f;
    const float left = (1920.0f - 1080.0f * scale) * 0.5f;
    // The centre of Corner, 100 units in and up, is at (656.25 + 56.25, 56.25) = (712.5, 56.25) in
    // pixels.
    scene.driver().clickAt(Vector2{left + 100.0f * scale, 100.0f * scale});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Corner:click"), 1);
    auto* events = Engine::UI::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Ten pixels left of the layout's edge is in the band; ten pixels right of it is inside
    // Corner.
    EXPECT_EQ(events->raycast({left - 10.0f, 100.0f * scale}), nullptr);
    EXPECT_EQ(events->raycast({left + 10.0f, 10.0f}), corner.getObject().get());
}

TEST_F(EventSystemTest, MovingBetweenPartsOfOneElementRaisesNoExit) {
    // Button has the handlers but no graphic; its two halves, Left and Right, are what the pointer
    // hits.
    auto& button = scene_.element("Button", {0, 0}, {400, 100});
    button.getObject()->addComponent<Recorder>(log_);
    auto& left = scene_.target("Left", {-100, 0}, {200, 100}, button.getObject());
    auto& right = scene_.target("Right", {100, 0}, {200, 100}, button.getObject());
    scene_.driver().move(at(left));
    scene_.driver().move(at(right));
    scene_.driver().move({1, 1});
    // Going from Left to Right changes the object hit but not the handler found above it, so the
    // one exit comes when the pointer leaves both halves.
    EXPECT_EQ(log_, (std::vector<std::string>{"Button:enter", "Button:exit"}));
}

// Logs which object was hit by the press that took its selection away.
class Strip final : public Engine::Component, public Engine::UI::DeselectHandler {
public:
    explicit Strip(std::vector<std::string>& log) : log_(log) {}
    void onDeselect(const PointerEvent& e) override { log_.push_back("deselect@" + nameOf(e.currentTarget)); }

private:
    std::vector<std::string>& log_;
};

// Can take the selection by a press, because it handles select events; it has no deselect handler,
// so losing the selection writes nothing.
class Selectable final : public Engine::Component, public Engine::UI::SelectHandler {
public:
    explicit Selectable(std::vector<std::string>& log) : log_(log) {}
    void onSelect(const PointerEvent&) override { log_.push_back(object()->getName() + ":select"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(EventSystemTest, ThePressThatMovesTheSelectionTellsTheOldOneWhatItHit) {
    auto& strip = scene_.target("Strip", {0, 0}, {100, 100});
    strip.getObject()->addComponent<Strip>(log_);
    auto& other = scene_.target("Other", {0, 300}, {100, 100});
    other.getObject()->addComponent<Selectable>(log_);
    auto& face = scene_.target("Face", {0, 0}, {50, 50}, other.getObject());

    // The selection is set directly, as Strip has no select handler through which a press could
    // give it.
    events().setSelected(strip.getObject().get());
    scene_.driver().clickAt(at(strip));
    // Even a press on Strip itself ends its selection, and with no select handler there, nothing
    // replaces it.
    EXPECT_EQ(events().getSelected(), nullptr);
    events().setSelected(strip.getObject().get());
    scene_.driver().clickAt(at(face));
    // Face was hit, but the selection goes to Other, the nearest parent that handles it.
    EXPECT_EQ(events().getSelected(), other.getObject().get());
    events().setSelected(nullptr);
    // The old selection is told first and gets the object actually hit, Face, not the one
    // selected. The last setSelected(nullptr) adds no line.
    EXPECT_EQ(log_, (std::vector<std::string>{"deselect@Strip", "deselect@Face", "Other:select"}));
}

TEST_F(EventSystemTest, ADestroyedElementGetsNoFurtherEvents) {
    auto& cell = scene_.target("Cell", {0, 0}, {200, 200});
    cell.getObject()->addComponent<Recorder>(log_);
    // The point is taken now, since the cell must not be read once it is destroyed.
    Vector2 point = at(cell);
    scene_.driver().press(point);
    // The cell goes away while it holds the press. The later move is long enough for a drag and
    // the release would bring an up, so a stale reference to the cell would show in the log.
    Engine::Object::destroy(cell.getObject());
    scene_.step();
    scene_.driver().move(point + Vector2{100, 0});
    scene_.driver().release(point);
    EXPECT_EQ(log_, (std::vector<std::string>{"Cell:enter", "Cell:down"}));
}

} // namespace
