/*
 * Runs a button made of two caps and a stretched middle, with an optional shadow, caption and
 * icon. Setup measures the laid-out parts, fits the middles between the caps, sizes the text and
 * then sets the first caption and colour. Later caption and icon calls, and changes of language,
 * centre the contents again. Pointer events and the enabled, locked and off states share the over
 * and down flags and one set of colours, from which the current tint is picked. Clicks pass from
 * the engine button to one stored callback.
 */
#include "ui/UniversalButton.h"

#include "data/localization/Manager.h"
#include "data/utils/ColorUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI {

using Axis = Engine::UI::RectTransform::Axis;

namespace {

// The gap between caption and icon, in parts of the area's height.
constexpr float captionIconGap = 0.25f;
// An off button is the panels' navy: white captions read on it, and it is neither the green of
// a button that acts nor the grey of one that waits.
constexpr Engine::Color offColor = Style::panel;
// These two go with offColor: setIsOff swaps the three in together, so hovering and pressing still
// show on an off button.
constexpr Engine::Color offOverColor = Style::panelEdge;
constexpr Engine::Color offDownColor = Style::background;
// Not clamped: a t outside 0 to 1 carries on past a or b.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// An absent part counts as zero width, so the layout sums work without asking which parts exist.
float widthOf(Engine::UI::RectTransform* rect) { return rect ? rect->getSize().x : 0.0f; }

// Sizes read straight after a change of text or sprite would be the old ones; this brings the
// layout up to date first.
void rebuild(Engine::UI::RectTransform* rect) {
    if (rect) rect->forceRebuildLayoutImmediate();
}

// Moves a part sideways only and keeps the height it was placed at.
void placeX(Engine::UI::RectTransform* rect, float x) {
    if (rect) rect->setAnchoredPosition({x, rect->getAnchoredPosition().y});
}

// The middle spans exactly the room the caps leave, its edges on theirs: a middle that reached
// under a cap would draw the soft top and bottom rows and the translucent shadow twice there, a
// darker seam at each join.
void spanBetweenCaps(Engine::UI::Image* middle, float left, float right) {
    // Only the x values change; the y anchors, pivot and offsets are written back as they were.
    // The offsets come last because they are measured from the anchors: in a parent 200 wide with
    // caps of 40, the middle runs from 40 to 160.
    if (!middle) return;
    auto& rect = *middle->rectTransform();
    rect.setAnchors({0.0f, rect.getAnchorMin().y}, {1.0f, rect.getAnchorMax().y});
    rect.setPivot({0.0f, rect.getPivot().y});
    rect.setOffsetMin({left, rect.getOffsetMin().y});
    rect.setOffsetMax({-right, rect.getOffsetMax().y});
}

} // namespace

UniversalButton::UniversalButton(Parts parts, Effect effect, Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(std::move(parts)) {
    // Clicks and the interactable state use uiButton without a null check, so a button without one
    // is refused here. The test reads parts_, as the parameter has been moved from.
    if (!parts_.uiButton) throw std::invalid_argument("UI::UniversalButton: no engine button is set");
}

void UniversalButton::init() {
    EmergenceAndDisappearance::init();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    if (parts_.isLocalization) {
        if (localizationManager_) {
            localizationManager_->addUpdateEvent(*this, [this](const std::string&, const std::string&) { onLanguageChanged(); });
        } else {
            Engine::Log::error("UI::UniversalButton: no interface texts for \"" + parts_.localizationID + "\"");
        }
    }
    // The steps from here on read real sizes, so the button's own layout has to be settled first.
    uiRectTransform_->forceRebuildLayoutImmediate();
    Engine::Vector2 size = uiRectTransform_->getSize();
    if (auto* shadow = parts_.uiRectTransformShadow) {
        shadow->forceRebuildLayoutImmediate();
        // The shadow gets its size before its caps are measured, so that the middle is fitted to
        // the final width.
        shadow->setSize({size.x * parts_.shadowScaleX, size.y * parts_.shadowScaleY});
        float left = parts_.uiImageShadowLeft ? (rebuild(parts_.uiImageShadowLeft->rectTransform()), widthOf(parts_.uiImageShadowLeft->rectTransform())) : 0.0f;
        float right = parts_.uiImageShadowRight ? (rebuild(parts_.uiImageShadowRight->rectTransform()), widthOf(parts_.uiImageShadowRight->rectTransform())) : 0.0f;
        spanBetweenCaps(parts_.uiImageShadowMiddle, left, right);
        float h = shadow->getSize().y;
        // An offset of 0.5 leaves the shadow at y 0, and larger values lower it: with a height of
        // 100, 0.6 gives -10 and 1 gives -50.
        shadow->setAnchoredPosition({shadow->getAnchoredPosition().x, -lerp(-0.5f * h, 0.5f * h, parts_.shadowOffsetYPercent)});
    }
    // The cap is rebuilt and then measured; without a cap the width is 0 and the middle reaches
    // the button's edge on that side.
    float left = parts_.uiImageLeft ? (rebuild(parts_.uiImageLeft->rectTransform()), widthOf(parts_.uiImageLeft->rectTransform())) : 0.0f;
    float right = parts_.uiImageRight ? (rebuild(parts_.uiImageRight->rectTransform()), widthOf(parts_.uiImageRight->rectTransform())) : 0.0f;
    spanBetweenCaps(parts_.uiImageMiddle, left, right);
    if (auto* area = parts_.uiRectTransformPlaceTextAndIcon) {
        area->forceRebuildLayoutImmediate();
        // Scales the height it finds, so running this step again would scale the area again. It
        // comes before the font sizes, which are taken from the new height.
        area->setSizeWithCurrentAnchors(Axis::vertical, area->getSize().y * parts_.textAndIconHeightFactor);
        if (parts_.uiText) {
            // As large as a line the area's height holds; a long caption shrinks no further
            // than that size's role allows.
            const float fill = Style::lineFillSize(area->getSize().y);
            parts_.uiText->setFontSizeMax(fill);
            // The smaller of the two keeps the minimum from passing the maximum on a low button: a
            // fill of 14 with a role minimum of 18 gives 14.
            parts_.uiText->setFontSizeMin(std::min(fill, Style::minTextSizeFor(fill)));
        }
        if (parts_.uiLayoutElementMaxTextWidth) parts_.uiLayoutElementMaxTextWidth->setMaxWidth(area->getSize().x);
    }
    if (parts_.isSetCaption) {
        if (parts_.uiSpriteIcon) setCaptionAndIcon(parts_.caption, parts_.uiSpriteIcon);
        else setCaption(parts_.caption);
    }
    // Runs after the fixed caption, so when both are asked for, the interface text is the one that
    // stays.
    if (parts_.isLocalization && localizationManager_) {
        const std::string& text = localizationManager_->getText(parts_.localizationID);
        if (parts_.uiSpriteIcon) setCaptionAndIcon(text, parts_.uiSpriteIcon);
        else setCaption(text);
    }
    // Colours given as strings replace the ones in parts_, and must be parsed before the first
    // tint below.
    if (parts_.isStrColor) {
        parts_.outColor = Utils::ColorUtils::parse(parts_.strOutColor);
        parts_.overColor = Utils::ColorUtils::parse(parts_.strOverColor);
        parts_.downColor = Utils::ColorUtils::parse(parts_.strDownColor);
        parts_.disableColor = Utils::ColorUtils::parse(parts_.strDisableColor);
    }
    setImageColor(isEnable_ ? parts_.outColor : parts_.disableColor);
}

void UniversalButton::setClickedEvent(ClickedEvent callback) {
    clickedEvent_ = std::move(callback);
    // The engine event calls onClicked, which looks up the stored callback at the time of the
    // click. The token is kept so that unsetClickedEvent can end the subscription.
    clickTokens_.push_back(parts_.uiButton->getClickEvent().subscribe(*this, [this] { onClicked(); }));
}

void UniversalButton::unsetClickedEvent() {
    clickedEvent_ = nullptr;
    for (auto token : clickTokens_) parts_.uiButton->getClickEvent().unsubscribe(token);
    clickTokens_.clear();
}

void UniversalButton::onClicked() {
    if (!clickedEvent_) return;
    // Runs a copy, because the callback may set or unset the button's click event, which would
    // otherwise destroy the function while it is running.
    ClickedEvent running = clickedEvent_;
    running(*this);
}

void UniversalButton::onLanguageChanged() {
    // The manager needs no null check: this is called only from the subscription, which init makes
    // only when there is a manager.
    const std::string& text = localizationManager_->getText(parts_.localizationID);
    if (parts_.uiSpriteIcon) setCaptionAndIcon(text, parts_.uiSpriteIcon);
    else setCaption(text);
}

std::string UniversalButton::getCaption() const { return parts_.uiText ? parts_.uiText->getText() : std::string(); }

// Shows the caption alone, centred. The layout is rebuilt from the area inwards before measuring;
// in an area 200 wide a text of 80 is placed at 60 and ends at 140.
void UniversalButton::setCaption(const std::string& text) {
    if (parts_.uiImage) parts_.uiImage->object()->setActive(false);
    if (!parts_.uiText) return;
    parts_.uiText->object()->setActive(true);
    parts_.uiText->setText(text);
    rebuild(parts_.uiRectTransformPlaceTextAndIcon);
    rebuild(parts_.uiRectTransformMaxTextWidth);
    rebuild(parts_.uiText->rectTransform());
    placeX(parts_.uiRectTransformMaxTextWidth,
         widthOf(parts_.uiRectTransformPlaceTextAndIcon) * 0.5f - widthOf(parts_.uiText->rectTransform()) * 0.5f);
}

// The sprite is taken by value, so callers can pass parts_.uiSpriteIcon itself and the move below
// still has its own copy to take from.
void UniversalButton::setCaptionAndIcon(const std::string& text, std::shared_ptr<const Engine::Sprite> sprite) {
    parts_.uiSpriteIcon = std::move(sprite);
    if (parts_.uiImage) {
        parts_.uiImage->object()->setActive(true);
        parts_.uiImage->setSprite(parts_.uiSpriteIcon);
    }
    // Set before the rebuilds, since the icon's width follows from this ratio and is measured
    // further down.
    if (parts_.uiSpriteIcon && parts_.uiAspectRatioFitter) parts_.uiAspectRatioFitter->setAspectRatio(parts_.uiSpriteIcon->getAspect());
    if (parts_.uiText) {
        parts_.uiText->object()->setActive(true);
        parts_.uiText->setText(text);
    }
    auto* area = parts_.uiRectTransformPlaceTextAndIcon;
    rebuild(area);
    rebuild(parts_.uiRectTransformMaxTextWidth);
    if (parts_.uiText) rebuild(parts_.uiText->rectTransform());
    if (parts_.uiImage) rebuild(parts_.uiImage->rectTransform());
    // An empty caption counts as no width and no gap, whatever its rectangle measures, which
    // leaves the icon centred alone.
    float captionWidth = text.empty() || !parts_.uiText ? 0.0f : widthOf(parts_.uiText->rectTransform());
    float iconWidth = parts_.uiImage ? widthOf(parts_.uiImage->rectTransform()) : 0.0f;
    float gap = text.empty() ? 0.0f : (area ? area->getSize().y : 0.0f) * captionIconGap;
    // Centres caption, gap and icon as one group. In an area 200 by 40 with a caption of 80 and an
    // icon of 30, the gap is 10 and the group 120: the caption starts at 40, the icon at 130, and
    // 40 is left free on either side.
    float x0 = widthOf(area) * 0.5f - (gap + captionWidth + iconWidth) * 0.5f;
    placeX(parts_.uiRectTransformMaxTextWidth, x0);
    if (parts_.uiImage) placeX(parts_.uiImage->rectTransform(), x0 + captionWidth + gap);
}

void UniversalButton::setCaptionAndIcon(const std::string& text) { setCaptionAndIcon(text, parts_.uiSpriteIcon); }

void UniversalButton::setIcon(std::shared_ptr<const Engine::Sprite> sprite) {
    // Keeps the current caption and lays it out again with the new icon.
    setCaptionAndIcon(parts_.uiText ? parts_.uiText->getText() : std::string(), std::move(sprite));
}

// Despite its name, widthPercent is a fraction of the area's width. It only places the icon and
// does not resize it: in an area 200 wide, 0.5 puts the icon at 50, which centres one that is 100
// wide.
void UniversalButton::setOnlyIcon(std::shared_ptr<const Engine::Sprite> sprite, float widthPercent) {
    parts_.uiSpriteIcon = std::move(sprite);
    if (parts_.uiText) {
        // Emptied as well as hidden, so getCaption returns nothing and a later setIcon still
        // centres the icon alone.
        parts_.uiText->setText(std::string());
        parts_.uiText->object()->setActive(false);
    }
    if (parts_.uiImage) {
        parts_.uiImage->object()->setActive(true);
        parts_.uiImage->setSprite(parts_.uiSpriteIcon);
    }
    if (parts_.uiSpriteIcon && parts_.uiAspectRatioFitter) parts_.uiAspectRatioFitter->setAspectRatio(parts_.uiSpriteIcon->getAspect());
    auto* area = parts_.uiRectTransformPlaceTextAndIcon;
    rebuild(area);
    if (parts_.uiImage) placeX(parts_.uiImage->rectTransform(), widthOf(area) * 0.5f - widthOf(area) * widthPercent * 0.5f);
}

void UniversalButton::setImageColor(Engine::Color color) {
    // Tints the body only; the shadow pictures keep their colour.
    for (Engine::UI::Image* image : {parts_.uiImageLeft, parts_.uiImageMiddle, parts_.uiImageRight}) {
        if (image) image->setColor(color);
    }
}

void UniversalButton::resetStates() {
    setImageColor(parts_.outColor);
    isOver_ = false;
    isDown_ = false;
}

// Enabled and locked are separate flags, and the button takes clicks only when it is enabled and
// not locked. Unlocking a disabled button therefore does not make it clickable.
void UniversalButton::updateInteractable() { parts_.uiButton->setInteractable(isEnable_ && !isLock_); }

void UniversalButton::setIsLock(bool isLock) {
    isLock_ = isLock;
    updateInteractable();
    resetStates();
}

void UniversalButton::setIsEnable(bool isEnable) {
    if (isEnable) enable();
    else disable();
}

void UniversalButton::enable() {
    // A repeated call changes nothing, so it does not wipe the over or down colour from a button
    // in use.
    if (isEnable_) return;
    isEnable_ = true;
    updateInteractable();
    setImageColor(parts_.outColor);
}

void UniversalButton::disable() {
    if (!isEnable_) return;
    isEnable_ = false;
    updateInteractable();
    setImageColor(parts_.disableColor);
}

void UniversalButton::setIsOff(bool isOff) {
    // Without this return, a second setIsOff(true) would save the off colours as the on colours
    // and lose the real ones.
    if (isOff == isOff_) return;
    isOff_ = isOff;
    if (isOff) {
        onColors_[0] = parts_.outColor;
        onColors_[1] = parts_.overColor;
        onColors_[2] = parts_.downColor;
        parts_.outColor = offColor;
        parts_.overColor = offOverColor;
        parts_.downColor = offDownColor;
        // An off button still acts, so switching off also enables it. Switching back on only
        // restores the colours and leaves the enabled state alone.
        enable();
    } else {
        parts_.outColor = onColors_[0];
        parts_.overColor = onColors_[1];
        parts_.downColor = onColors_[2];
    }
    // Picks the shade for where the pointer is now, so a switch made under a finger or a cursor
    // shows at once.
    if (isEnable_) setImageColor(isDown_ ? parts_.downColor : isOver_ ? parts_.overColor : parts_.outColor);
}

void UniversalButton::onPointerEnter(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (isIgnoringPointer()) return;
    isOver_ = true;
    // Down wins over over: during a press only the flag is kept, and the release reads it.
    if (!isDown_) setImageColor(parts_.overColor);
}

void UniversalButton::onPointerDown(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (isIgnoringPointer()) return;
    isDown_ = true;
    setImageColor(parts_.downColor);
}

void UniversalButton::onPointerUp(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (isIgnoringPointer()) return;
    isDown_ = false;
    // A press released outside the button finds isOver_ false and goes back to the out colour.
    setImageColor(isOver_ ? parts_.overColor : parts_.outColor);
}

void UniversalButton::onPointerExit(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (isIgnoringPointer()) return;
    isOver_ = false;
    // Leaving while pressed keeps the down colour until the release.
    if (!isDown_) setImageColor(parts_.outColor);
}

} // namespace Korvalin::Lumetria::Game::UI
