/*
 * Assembles interface objects in code, from single images and texts up to buttons, banners,
 * windows and the blocks inside them. Most pieces come from rect(), which makes and places an
 * object; image() and text() then add graphics to it. The larger builders gather pointers to their
 * pieces and give them to a controlling component, which is therefore added after the pieces
 * exist. universalWindow() returns the content rectangle that checkBox(), labelBlock() and
 * buttonBlock() take as their parent.
 */
#include "ui/ToolkitBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/base/window/DarknessScreen.h"
#include "frame/base/window/Manager.h"
#include "frame/base/window/ScreenCover.h"
#include "ui/StockClips.h"
#include "ui/Style.h"
#include "ui/anim/ElementClips.h"
#include "ui/notification/NotificationController.h"
#include "ui/universalcheckbox/UniversalCheckBox.h"
#include "ui/universalcheckbox/UniversalCheckBoxLever.h"
#include "ui/universalcheckbox/UniversalCheckBoxSwitch.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Korvalin::Lumetria::Game::UI {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr Color frameColor{0.98f, 0.96f, 0.93f, 1.0f};
// Dark enough under white text over the board's white cells and the light ring.
constexpr Color bannerPlateColor{0.12f, 0.13f, 0.2f, 1.0f};
// A cap's width over the button's height: its sprite is half as wide as it is high.
constexpr float capShare = 0.5f;

} // namespace

// The meaning of size depends on the anchors. Where both anchors of an axis are equal it is the
// plain length; where they span the parent it is added to that span, so 0 fills the parent and a
// negative value insets. With anchors 0 and 1 in a parent 100 high, -20 gives 80.
RectTransform& ToolkitBuilder::rect(const std::string& name, const std::shared_ptr<Engine::Object>& parent, Vector2 anchorMin,
                                    Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    // This local pointer is released on return, so the reference handed back is good only while
    // something else, such as the parent, keeps the object.
    auto object = RectTransform::createObject(name, parent);
    auto& r = *RectTransform::of(object);
    r.setAnchors(anchorMin, anchorMax);
    r.setPivot(pivot);
    r.setAnchoredPosition(position);
    r.setSizeDelta(size);
    return r;
}

RectTransform& ToolkitBuilder::stretched(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    return rect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

RectTransform& ToolkitBuilder::screenCover(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    return Managers::Window::ScreenCover::create(name, parent);
}

// With a null spritePath no sprite is set. Callers use that with a clear colour to make an
// invisible area that still has a graphic.
Engine::UI::Image& ToolkitBuilder::image(RectTransform& r, Color color, const char* spritePath) {
    auto img = r.getObject()->addComponent<Engine::UI::Image>();
    img->setColor(color);
    if (spritePath) img->setSprite(Engine::ResourceDatabase::loadSprite(spritePath));
    return *img;
}

Engine::UI::Image& ToolkitBuilder::windowFrame(RectTransform& r) {
    auto& frame = image(r, frameColor, "Sprites/UI/WindowFrame");
    frame.setBorder({Style::windowFrameSlice, Style::windowFrameSlice, Style::windowFrameSlice, Style::windowFrameSlice});
    return frame;
}

// Centred on both axes until the caller changes it, as checkBox() does for its left-aligned
// caption. No font size is set here; that is also left to the caller.
Engine::UI::Text& ToolkitBuilder::text(RectTransform& r, Color color) {
    auto t = r.getObject()->addComponent<Engine::UI::Text>();
    t->setColor(color);
    t->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    t->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    return *t;
}

// The root carries the animator, the clickable graphic and the button logic. Its children are made
// from back to front: the shadow, the body, then the area with the caption and icon. Shadow and
// body are each built from a left cap, a middle and a right cap, with the same sprites in
// different colours.
UniversalButton& ToolkitBuilder::universalButton(const std::shared_ptr<Engine::Object>& parent, const std::string& name,
                                                 Vector2 position, Vector2 size, const std::string& captionID,
                                                 bool isLocalization, const char* iconPath) {
    auto& root = rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(StockClips::elementController());
    // Invisible, but needed: it covers the whole button and is the graphic fetched below as the
    // engine button's target, so it has to be added before that lookup.
    image(root, Color::clear());
    auto& shadow = rect("Shadow", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    const Color shadowColor = Style::shadow;
    // The caps keep their sprite's proportions, so the ends stay round at any height.
    const float cap = size.y * capShare;
    // Makes a piece of fixed width and full parent height. The pivot's x equals anchorX, so the
    // left cap extends inward from the left edge and the right cap from the right edge. A button
    // 440 by 110 gets caps 110 * 0.5 = 55 wide.
    auto part = [&](RectTransform& parentRect, const char* partName, float anchorX, Vector2 pivot, float width, const char* sprite,
                    Color color) -> Engine::UI::Image& {
        auto& r = rect(partName, parentRect.getObject(), {anchorX, 0}, {anchorX, 1}, pivot, {0, 0}, {width, 0});
        return image(r, color, sprite);
    };
    UniversalButton::Parts parts;
    parts.uiImageShadowLeft = &part(shadow, "Left", 0.0f, {0, 0.5f}, cap, "Sprites/UI/ButtonLeft", shadowColor);
    parts.uiImageShadowMiddle = &part(shadow, "Middle", 0.5f, {0.5f, 0.5f}, 8, "Sprites/UI/ButtonMiddle", shadowColor);
    parts.uiImageShadowRight = &part(shadow, "Right", 1.0f, {1, 0.5f}, cap, "Sprites/UI/ButtonRight", shadowColor);
    auto& body = rect("Body", root.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.uiImageLeft = &part(body, "Left", 0.0f, {0, 0.5f}, cap, "Sprites/UI/ButtonLeft", Color::white());
    parts.uiImageMiddle = &part(body, "Middle", 0.5f, {0.5f, 0.5f}, 8, "Sprites/UI/ButtonMiddle", Color::white());
    parts.uiImageRight = &part(body, "Right", 1.0f, {1, 0.5f}, cap, "Sprites/UI/ButtonRight", Color::white());
    // Clear of the round caps and of the body's lip, in proportion to the height.
    auto& area = rect("PlaceTextAndIcon", root.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                      {-size.y * buttonAreaInsetX, -size.y * buttonAreaInsetY});
    // Starts with no width, spans the area's height and hangs from its left edge; the size fitter
    // added below supplies the width from the text.
    auto& captionRect = rect("Caption", area.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& captionText = text(captionRect, Color::white());
    captionText.setFontStyle(Engine::FontStyle::bold);
    // One line only, so the preferred width the fitter uses is that of the whole caption, not of a
    // wrapped one.
    captionText.setIsWordWrapping(false);
    // As large as the button's height allows, smaller when the caption is long.
    captionText.setIsAutoSizing(true);
    captionText.setFontSizeMin(Style::minBodyTextSize);
    auto fitter = captionRect.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    // No limit is set here; the element is handed to the button through parts.
    auto limit = captionRect.getObject()->addComponent<Engine::UI::LayoutElement>();
    // The width also starts at zero: the aspect fitter derives it from the height, so the icon
    // follows the button's size.
    auto& icon = rect("Icon", area.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& iconImage = image(icon, Color::white());
    auto iconFitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    iconFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    auto engineButton = root.getObject()->addComponent<Engine::UI::Button>();
    engineButton->setTargetGraphic(std::dynamic_pointer_cast<Engine::UI::Graphic>(root.getObject()->getComponent<Engine::UI::Image>()));
    parts.uiButton = engineButton.get();
    parts.uiRectTransformShadow = &shadow;
    parts.uiRectTransformPlaceTextAndIcon = &area;
    parts.uiText = &captionText;
    parts.uiRectTransformMaxTextWidth = &captionRect;
    parts.uiLayoutElementMaxTextWidth = limit.get();
    parts.uiImage = &iconImage;
    parts.uiAspectRatioFitter = iconFitter.get();
    // The icon object exists either way; without a path only its sprite is left unset in parts.
    if (iconPath) parts.uiSpriteIcon = Engine::ResourceDatabase::loadSprite(iconPath);
    // The shadow is the button's own shape a few units lower, not a larger plate around it.
    parts.shadowScaleX = 1.0f;
    parts.shadowScaleY = 1.0f;
    // Despite its name this is a fraction of the height: for 110 it is 0.5 + 6 / 110, about 0.555.
    // Dividing by the height keeps the offset at the same number of canvas units on every button,
    // so size.y must not be zero.
    parts.shadowOffsetYPercent = 0.5f + Style::shadowOffset / size.y;
    parts.isLocalization = isLocalization;
    // captionID has two roles: a localization key when isLocalization is true, otherwise the
    // literal caption. Only one of the two fields is filled.
    if (isLocalization) parts.localizationID = captionID;
    else parts.caption = captionID;
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return *root.getObject()->addComponent<UniversalButton>(parts, effect, settings);
}

// Only the width is fixed here. The root, plate and text all start with zero height, and the
// controller receives the caption and the plate along with a hidden starting state.
Notification::NotificationController& ToolkitBuilder::banner(const std::shared_ptr<Engine::Object>& parent, Vector2 position,
                                                             float width) {
    auto& root = rect("Banner", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, 0.0f});
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(Anim::ElementClips::controller());
    auto& plate = rect("Plate", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 0.0f});
    auto& plateImage = image(plate, bannerPlateColor, Style::plateSprite);
    plateImage.setBorder({Style::plateSlice, Style::plateSlice, Style::plateSlice, Style::plateSlice});
    // Opaque, it hides what lies beneath it, and so takes the taps there while it is up.
    auto& captionRect = rect("Text", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 0.0f});
    auto& caption = text(captionRect, Color::white());
    caption.setIsWordWrapping(true);
    // Leaves taps to the plate behind it, so the caption is not a tap target of its own.
    caption.setRaycastTarget(false);
    Notification::NotificationController::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return *root.getObject()->addComponent<Notification::NotificationController>(&caption, settings, &plate);
}

// The darkness is made first because the manager is constructed with its address, and it must live
// as long as the manager uses it. It belongs to the canvas, while the manager's object is created
// without a parent.
Managers::Window::Manager& ToolkitBuilder::windowStack(const std::shared_ptr<Engine::Object>& canvas) {
    auto& darkness = Managers::Window::DarknessScreen::create(canvas, "Darkness");
    auto managerObject = Engine::Object::create("WindowManager");
    return *managerObject->addComponent<Managers::Window::Manager>(&darkness);
}

ToolkitBuilder::WindowFrame ToolkitBuilder::universalWindow(const std::shared_ptr<Engine::Object>& canvas, const std::string& id,
                                                            float width) {
    auto& root = rect(id, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, width});
    windowFrame(root);
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(StockClips::elementController());
    auto& titlePlace = rect("PlaceTitleIcon", root.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 200});
    auto& icon = rect("TitleIcon", titlePlace.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& iconImage = image(icon, Color::white(), "Sprites/UI/TitleIcon");
    auto iconFitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    iconFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    // The anchor is the frame's top right corner and the pivot is this place's own lower left one,
    // so at offset zero it touches the frame only at that corner.
    auto& closePlace = rect("PlaceButtonClose", root.getObject(), {1, 1}, {1, 1}, {0, 0}, {0, 0}, {100, 100});
    auto& close = rect("ButtonClose", closePlace.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image(close, Color::white(), "Sprites/UI/ButtonClose");
    auto closeButton = close.getObject()->addComponent<Engine::UI::Button>();
    // Leaves 50 units on each side: a window 800 wide gets a column of 700. Both x anchors are
    // equal, so the size delta is the real width, which labelBlock() and buttonBlock() read for
    // their own; stretching this rectangle would break them.
    auto& content = rect("Content", root.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {width - 100, 0});
    // The column's height starts at 0 and follows the preferred heights of its blocks. The pivot
    // is at the top, so added blocks extend it downward.
    auto column = content.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    content.getObject()->addComponent<Engine::UI::ContentSizeFitter>()->setVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    // Made after the other children and stretched over the whole frame, so it lies above them. It
    // is clear and shows nothing, yet it has a graphic that can receive taps, like the root of a
    // button. The window gets its rectangle through parts.
    auto& lock = stretched("Lock", root.getObject());
    image(lock, Color::clear());

    UniversalWindow::UniversalWindow::Parts parts;
    parts.uiRectTransformPlaceTitleIcon = &titlePlace;
    parts.uiImageTitleIcon = &iconImage;
    parts.uiAspectRatioFitterTitleIcon = iconFitter.get();
    parts.uiRectTransformPlaceButtonClose = &closePlace;
    parts.uiButtonClose = closeButton.get();
    parts.uiRectTransformContent = &content;
    parts.uiVerticalLayoutGroupContent = column.get();
    parts.uiRectTransformLock = &lock;
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    WindowFrame result;
    result.frame = root.getObject()->addComponent<UniversalWindow::UniversalWindow>(parts, settings).get();
    result.content = &content;
    return result;
}

UniversalCheckBox::UniversalCheckBox& ToolkitBuilder::checkBox(RectTransform& content, const std::string& id,
                                                               const std::string& caption, const char* iconPath) {
    auto& block = rect("CheckBox" + id, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Spans the block's height less 20, so 80 in a block of 100, and sits 20 in from the left. The
    // fitter sets the width from that height.
    auto& icon = rect("Icon", block.getObject(), {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {0, -20});
    auto& iconImage = image(icon, Color::white(), iconPath);
    auto fitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    auto& captionRect = rect("Text", block.getObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {360, 40});
    auto& captionText = text(captionRect, textColor);
    captionText.setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::left);
    captionText.setText(caption);
    // The right pivot and the offset of -10 keep the switch 10 units inside the block's right
    // edge. Its 72-unit lever leaves (80 - 72) / 2 = 4 units above and below within the 80-unit
    // height.
    auto& sw = rect("Switch", block.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {160, 80});
    auto& off = stretched("Off", sw.getObject());
    image(off, Color::white(), "Sprites/UI/CheckBoxOff");
    auto& on = stretched("On", sw.getObject());
    image(on, Color::white(), "Sprites/UI/CheckBoxOn");
    auto& lever = rect("Lever", sw.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    image(lever, Color::white(), "Sprites/UI/CheckBoxLever");
    // The switch gets the two looks and the lever's rectangle, while the lever carries a component
    // of its own. The check box is given both components through parts.
    auto toggle = sw.getObject()->addComponent<UniversalCheckBox::UniversalCheckBoxSwitch>(
        UniversalCheckBox::UniversalCheckBoxSwitch::Parts{&off, &on, &lever});
    auto leverComponent = lever.getObject()->addComponent<UniversalCheckBox::UniversalCheckBoxLever>();
    UniversalCheckBox::UniversalCheckBox::Parts parts;
    parts.uiImageIcon = &iconImage;
    parts.uiAspectRatioFitterIcon = fitter.get();
    parts.uiText = &captionText;
    parts.uiSwitch = toggle.get();
    parts.uiLever = leverComponent.get();
    parts.id = id;
    return *block.getObject()->addComponent<UniversalCheckBox::UniversalCheckBox>(parts, UniversalWindow::UniversalWindowBlock::Settings{});
}

// The text sits on the block itself and fills it. fontSize must not be below
// Style::minBodyTextSize, or the minimum set for automatic sizing would exceed the maximum. At a
// layout width of 1080, a size of 43.2 is bold and may shrink to 30.24, while 25.92 stays regular
// and stops at 23.76.
Engine::UI::Text& ToolkitBuilder::labelBlock(RectTransform& content, const std::string& name, float height, float fontSize) {
    auto& block = rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {content.getSizeDelta().x, height});
    auto layout = block.getObject()->addComponent<Engine::UI::LayoutElement>();
    // The column takes its blocks' heights from their preferred heights, so the height is given
    // here as well as in the rectangle.
    layout->setPreferredHeight(height);
    auto& label = text(block, textColor);
    label.setFontSize(fontSize);
    // A long translation shrinks within its role rather than leaving the block.
    label.setIsAutoSizing(true);
    label.setFontSizeMax(fontSize);
    label.setFontSizeMin(Style::minTextSizeFor(fontSize));
    if (fontSize >= Style::captionTextSize) label.setFontStyle(Engine::FontStyle::bold);
    return label;
}

// The button, 110 high, is centred in a block of 130, which leaves 10 units above and below it.
// The block takes the column's width, but the button stays 440 wide.
UniversalButton& ToolkitBuilder::buttonBlock(RectTransform& content, const std::string& name, const std::string& captionID) {
    auto& block = rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {content.getSizeDelta().x, 130});
    block.getObject()->addComponent<Engine::UI::LayoutElement>()->setPreferredHeight(130);
    return universalButton(block.getObject(), "Button", {0, 0}, {440, 110}, captionID);
}

} // namespace Korvalin::Lumetria::Game::UI
