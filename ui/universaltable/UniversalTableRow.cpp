/*
 * Lays out a row and fills in its content. init sets the row's height first, then measures the row
 * and derives the shadow, the body's middle piece, the text sizes, the chest and the counter from
 * it and from the window's height. The setters then write the content, with setIsCurrentPlayer
 * ahead of setPlace because the chest depends on it. Parts that are null are passed over, so a row
 * template may leave some out.
 */
#include "ui/universaltable/UniversalTableRow.h"

#include "data/utils/ColorUtils.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "ui/mainmenu/TournamentChest.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

using Axis = Engine::UI::RectTransform::Axis;

namespace {

constexpr float shadowScale = 1.1f;
constexpr float shadowOffsetY = 0.55f;

// A missing end piece counts as 0 wide, so the middle piece takes up its room.
float widthOf(const Engine::UI::Image* image) { return image ? image->rectTransform()->getSize().x : 0.0f; }

void setHeight(Engine::UI::RectTransform* rect, float height) {
    if (rect) rect->setSizeWithCurrentAnchors(Axis::vertical, height);
}

void setTextHeight(Engine::UI::Text* text, float height) {
    if (!text) return;
    setHeight(text->rectTransform(), height);
    // As large as the line the row gives it; a long name shrinks no further than its role allows.
    const float fill = UI::Style::lineFillSize(height);
    text->setFontSizeMax(fill);
    text->setFontSizeMin(std::min(fill, UI::Style::minTextSizeFor(fill)));
}

} // namespace

void UniversalTableRow::onCreate() {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
    if (!uiRectTransform_) throw std::logic_error("UI::UniversalTable::UniversalTableRow: the row's object has no rectangle");
    // Markup typed into a name is then drawn as plain characters instead of changing the text's
    // look.
    if (parts_.uiTextName) parts_.uiTextName->setIsRichText(false);
}

void UniversalTableRow::init(float pseudoWindowHeight, float rowHeight) {
    pseudoWindowHeight_ = pseudoWindowHeight;
    rowHeight_ = rowHeight;
    const float p = pseudoWindowHeight;
    uiRectTransform_->setSizeWithCurrentAnchors(Axis::vertical, rowHeight);
    // Brings the layout up to date before the size is read; the shadow and the body are both
    // computed from that size.
    uiRectTransform_->forceRebuildLayoutImmediate();
    Engine::Vector2 size = uiRectTransform_->getSize();
    if (auto* shadow = parts_.uiRectTransformShadow) {
        shadow->setSize({size.x * shadowScale, size.y * shadowScale});
        shadow->forceRebuildLayoutImmediate();
        if (parts_.uiImageShadowMiddle) {
            // The middle fills what the end pieces leave: a row 1000 wide has a shadow of 1100,
            // and with ends of 50 each the middle gets 1000.
            parts_.uiImageShadowMiddle->rectTransform()->setSizeWithCurrentAnchors(
                Axis::horizontal, shadow->getSize().x - widthOf(parts_.uiImageShadowLeft) - widthOf(parts_.uiImageShadowRight));
        }
        float h = shadow->getSize().y;
        // Comes to -0.05 * h: a row 100 high has a shadow 110 high, which is set at -5.5.
        shadow->setAnchoredPosition({shadow->getAnchoredPosition().x, -(-0.5f * h + h * shadowOffsetY)});
    }
    if (parts_.uiImageMiddle) {
        parts_.uiImageMiddle->rectTransform()->setSizeWithCurrentAnchors(Axis::horizontal,
                                                                          size.x - widthOf(parts_.uiImageLeft) - widthOf(parts_.uiImageRight));
    }
    // The content is sized from the window's height, not from rowHeight: for a height of 1000 the
    // texts get 40, the counter's background 47 and its icon 35.
    setTextHeight(parts_.uiTextPlace, p * 0.04f);
    setTextHeight(parts_.uiTextName, p * 0.04f);
    if (parts_.uiRectTransformPrizeArea) {
        // The chest is sized by this area's width, so the area is laid out before it is measured.
        parts_.uiRectTransformPrizeArea->forceRebuildLayoutImmediate();
        if (parts_.uiTournamentChest) parts_.uiTournamentChest->init(parts_.uiRectTransformPrizeArea->getSize().x);
    }
    if (parts_.uiImageCounterBackground) setHeight(parts_.uiImageCounterBackground->rectTransform(), p * 0.047f);
    setTextHeight(parts_.uiTextCounterScore, p * 0.04f);
    if (parts_.uiImageCounter) setHeight(parts_.uiImageCounter->rectTransform(), p * 0.035f);
}

void UniversalTableRow::setIsCurrentPlayer(bool isCurrentPlayer) {
    // Parsed once, at the first call, and shared by all rows.
    static const Engine::Color current = Utils::ColorUtils::parse(currentPlayerColor);
    static const Engine::Color other = Utils::ColorUtils::parse(otherPlayerColor);
    isCurrentPlayer_ = isCurrentPlayer;
    setImageColor(isCurrentPlayer ? current : other);
}

void UniversalTableRow::setPlace(bool isTournamentEnded, int place, bool isChestAvailable) {
    if (parts_.uiTextPlace) parts_.uiTextPlace->setText(std::to_string(place));
    bool isPrize = place <= lastPrizePlace && isChestAvailable;
    // The chest takes the place of the prize mark, so the two never show together. With chests
    // available, place 3 in an ended tournament gives the current player the chest and another
    // player the mark; place 11 gives neither.
    bool isChest = isPrize && isTournamentEnded && isCurrentPlayer_;
    if (parts_.uiTournamentChest) parts_.uiTournamentChest->object()->setActive(isChest);
    if (parts_.uiImagePrize) parts_.uiImagePrize->object()->setActive(isPrize && !isChest);
}

void UniversalTableRow::setName(const std::string& text) {
    if (parts_.uiTextName) parts_.uiTextName->setText(text);
}

void UniversalTableRow::setCounterSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    // The ratio is read before the sprite is moved away in the next statement. A null sprite
    // leaves the ratio as it was.
    if (sprite && parts_.uiAspectRatioFitterCounter) parts_.uiAspectRatioFitterCounter->setAspectRatio(sprite->getAspect());
    if (parts_.uiImageCounter) parts_.uiImageCounter->setSprite(std::move(sprite));
}

void UniversalTableRow::setCounterScore(int score) {
    if (parts_.uiTextCounterScore) parts_.uiTextCounterScore->setText(std::to_string(score));
}

void UniversalTableRow::setImageColor(Engine::Color color) {
    for (Engine::UI::Image* image : {parts_.uiImageLeft, parts_.uiImageMiddle, parts_.uiImageRight}) {
        if (image) image->setColor(color);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable
