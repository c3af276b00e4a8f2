/*
 * Fills a scroll list with player rows and keeps the current player's row in reach. setData stores
 * what the rows share and may build a pool; add then takes the next pooled row, or makes one when
 * there is no pool, and remembers the current player's row. That remembered row drives both the
 * focus position, which onUpdate applies, and the pinned copy, which is checked on scroll changes.
 * clear forgets it, since the row may be destroyed or reused. initShow has to come before add,
 * because the rows take their height from it.
 */
#include "ui/universaltable/UniversalTable.h"

#include "data/internaldata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/universaltable/UniversalTableLoading.h"
#include "ui/universaltable/UniversalTableRow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

namespace {

// The last rows that focusing leaves at the bottom, the first ones at the top.
constexpr int edgeRows = 5;

// A rectangle's vertical extent in world space, so that a row and the view can be compared
// although their parents differ.
struct Span {
    float bottom;
    float top;
};

// Takes the lowest and highest of the corners, so the result does not depend on their order.
Span verticalSpan(const Engine::UI::RectTransform& rect) {
    auto corners = rect.getWorldCorners();
    float bottom = corners[0].y;
    float top = corners[0].y;
    for (const auto& corner : corners) {
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {bottom, top};
}

} // namespace

UniversalTable::UniversalTable(Parts parts, const UniversalWindowBlock::Settings& settings)
    : UniversalWindowBlock(settings), parts_(std::move(parts)) {
    // These three are used without further checks in the rest of the class; the other parts may be
    // null.
    if (!parts_.uiRowTemplate || !parts_.uiRectTransformRowContainer || !parts_.uiScrollRect) {
        throw std::invalid_argument("UI::UniversalTable::UniversalTable: a row template, a row container and a scroll view are needed");
    }
}

void UniversalTable::preInit() {
    UniversalWindowBlock::preInit();
    parts_.uiScrollRect->addValueChangedListener(Engine::weakCallback(*this, [this](Engine::Vector2) { checkRowPlayerVisibility(); }));
}

void UniversalTable::initShow() {
    spacing_ = pseudoWindowHeight_ * 0.011f;
    // The padding is rounded down to a whole number while the spacing between rows keeps its
    // fraction: a pseudo height of 1920 gives 21.12, so the padding is 21 and the spacing 21.12.
    intSpacing_ = static_cast<int>(std::floor(spacing_));
    if (parts_.uiVerticalLayoutGroup) {
        float inner = static_cast<float>(intSpacing_);
        parts_.uiVerticalLayoutGroup->setPadding({inner, inner, inner, inner});
        parts_.uiVerticalLayoutGroup->setSpacing(spacing_);
    }
    rowHeight_ = pseudoWindowHeight_ * 0.07f;
    if (parts_.uiLoading) parts_.uiLoading->setWidth(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * 0.25f);
}

void UniversalTable::onUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isNeedSetPos_) return;
    // Cleared before the position is applied, so one request scrolls once and the player can
    // scroll freely afterwards.
    isNeedSetPos_ = false;
    parts_.uiScrollRect->setVerticalNormalizedPosition(getFocusPosition());
}

float UniversalTable::getFocusPosition() const {
    // Without the current player's row the list starts at the top.
    if (!uiRectTransformCurrentPlayer_ || totalPlayers_ <= 0) return 1.0f;
    const int n = currentPlayerNumber_;
    const int t = totalPlayers_;
    // Tested before the bottom rule, so in a short list the top wins: row 4 of 7 fits both and
    // gives 1.
    if (n >= 1 && n <= edgeRows) return 1.0f;
    // With 50 players this holds for rows 46 to 50, which is edgeRows rows.
    if (t - (edgeRows - 1) <= n && n <= t) return 0.0f;
    // Row 20 of 50 gives 1 - 19 / 50 = 0.62.
    return 1.0f - static_cast<float>(n - 1) / static_cast<float>(t);
}

void UniversalTable::setData(bool isTournamentEnded, std::shared_ptr<const Engine::Sprite> spriteCounter, int maxPlayersCount,
                             bool isChestAvailable) {
    isTournamentEnded_ = isTournamentEnded;
    spriteCounter_ = std::move(spriteCounter);
    // Zero, or a negative count turned into zero, means no pool: add then makes a row for each
    // player.
    maxPlayersCount_ = std::max(maxPlayersCount, 0);
    isChestAvailable_ = isChestAvailable;
    // An existing set of rows is kept even if the count has changed; a pool of another size needs
    // clear(true) before this call.
    if (maxPlayersCount_ == 0 || !uiRows_.empty()) return;
    uiRows_.reserve(static_cast<std::size_t>(maxPlayersCount_));
    rowObjects_.reserve(static_cast<std::size_t>(maxPlayersCount_));
    for (int i = 0; i < maxPlayersCount_; ++i) {
        UniversalTableRow* row = makeRow();
        // Pooled rows wait hidden until add reaches them.
        row->object()->setActive(false);
    }
}

// Appends the row to uiRows_ and its object to rowObjects_, so equal indices belong together. The
// first holds plain pointers that are good only as long as the second keeps the objects.
UniversalTableRow* UniversalTable::makeRow() {
    auto rowObject = Engine::instantiate(parts_.uiRowTemplate, parts_.uiRowTemplateName, parts_.uiRectTransformRowContainer->getObject());
    auto row = rowObject->getComponent<UniversalTableRow>();
    if (!row) throw std::logic_error("UI::UniversalTable::UniversalTable: the row template makes no row");
    uiRows_.push_back(row.get());
    rowObjects_.push_back(std::move(rowObject));
    return uiRows_.back();
}

void UniversalTable::clear(bool isRequiredDestroy) {
    // Without a pool the rows must go, since add would append new ones behind them. With one they
    // are just hidden, unless destruction is asked for; after that add refuses players until
    // setData has built the pool again.
    if (isRequiredDestroy || maxPlayersCount_ == 0) {
        for (const auto& rowObject : rowObjects_) Engine::Object::destroy(rowObject);
        rowObjects_.clear();
        uiRows_.clear();
    } else {
        for (UniversalTableRow* row : uiRows_) row->object()->setActive(false);
    }
    // Also makes add start again at the first pooled row. currentPlayerNumber_ keeps its old
    // value, which getFocusPosition does not read while no current row is set.
    totalPlayers_ = 0;
    // The row may be gone: the next filling names the current player again.
    uiRectTransformCurrentPlayer_ = nullptr;
    currentPlayerRow_ = nullptr;
    if (parts_.uiRowPlayer) parts_.uiRowPlayer->object()->setActive(false);
}

// Keeps the layout group and the size fitter from working while rows are added. Each call needs
// its endAdd, or they stay switched off.
void UniversalTable::beginAdd() {
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setEnabled(false);
    if (parts_.uiContentSizeFitter) parts_.uiContentSizeFitter->setEnabled(false);
}

void UniversalTable::endAdd() {
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setEnabled(true);
    if (parts_.uiContentSizeFitter) parts_.uiContentSizeFitter->setEnabled(true);
}

void UniversalTable::add(bool isCurrentPlayer, int place, const std::string& name, int counterScore) {
    UniversalTableRow* row = nullptr;
    if (maxPlayersCount_ > 0) {
        if (totalPlayers_ >= static_cast<int>(uiRows_.size())) {
            Engine::Log::error("UI::UniversalTable::UniversalTable: the pool of " + std::to_string(uiRows_.size()) +
                               " rows is full; the row of place " + std::to_string(place) + " is left out");
            return;
        }
        // The count of rows in use is also the index of the next free one, so the pool is handed
        // out in list order.
        row = uiRows_[static_cast<std::size_t>(totalPlayers_)];
        row->object()->setActive(true);
    } else {
        row = makeRow();
    }
    fillRow(*row, isCurrentPlayer, place, name, counterScore);
    ++totalPlayers_;
    if (!isCurrentPlayer) return;
    // The row's position in the list, counted from 1, and not the place shown; focusing needs the
    // position.
    currentPlayerNumber_ = totalPlayers_;
    uiRectTransformCurrentPlayer_ = &row->getRectTransform();
    currentPlayerRow_ = row;
    // Only fills the pinned copy; whether it is shown is left to checkRowPlayerVisibility.
    if (parts_.uiRowPlayer) fillRow(*parts_.uiRowPlayer, true, place, name, counterScore);
}

void UniversalTable::fillRow(UniversalTableRow& row, bool isCurrentPlayer, int place, const std::string& name, int counterScore) {
    row.init(pseudoWindowHeight_, rowHeight_);
    // Has to come before setPlace, which reads this flag to choose between the chest and the prize
    // mark.
    row.setIsCurrentPlayer(isCurrentPlayer);
    row.setPlace(isTournamentEnded_, place, isChestAvailable_);
    row.setName(name);
    row.setCounterSprite(spriteCounter_);
    row.setCounterScore(counterScore);
}

void UniversalTable::focusToBegin() {
    // Drops a pending focus on the current player, which would otherwise move the list away at the
    // next update.
    isNeedSetPos_ = false;
    parts_.uiScrollRect->setVerticalNormalizedPosition(1.0f);
}

void UniversalTable::setIsLockScroll(bool isLock) { parts_.uiScrollRect->setIsLocked(isLock); }

MainMenu::TournamentChest* UniversalTable::getTournamentChest() const {
    return currentPlayerRow_ ? currentPlayerRow_->getTournamentChest() : nullptr;
}

float UniversalTable::getCurrentPlayerVisibleFraction() const {
    if (!uiRectTransformCurrentPlayer_) return 0.0f;
    Engine::UI::RectTransform* view = parts_.uiScrollRect->getViewport();
    if (!view) return 0.0f;
    Span row = verticalSpan(*uiRectTransformCurrentPlayer_);
    Span area = verticalSpan(*view);
    // Returns exactly 1 for a row wholly inside, so no rounding in the division below can make it
    // look clipped.
    if (row.bottom >= area.bottom && row.top <= area.top) return 1.0f;
    float height = row.top - row.bottom;
    if (height <= 0.0f) return 0.0f;
    // A row from 90 to 110 in a view from 0 to 100 overlaps by 100 - 90 = 10 of its 20, which
    // gives 0.5. A row outside the view gives a negative overlap and so 0.
    float overlap = std::min(row.top, area.top) - std::max(row.bottom, area.bottom);
    return overlap > 0.0f ? overlap / height : 0.0f;
}

void UniversalTable::checkRowPlayerVisibility() {
    if (!parts_.uiRowPlayer) return;
    bool isShown = false;
    if (!uiRows_.empty() && uiRectTransformCurrentPlayer_) {
        // Without the data manager the whole row is required, so the slightest clipping brings up
        // the pinned copy. A fraction equal to the requirement counts as visible enough.
        float required = internalDataManager_ ? internalDataManager_->getUniversalTableRequiredHeightPercent() : 1.0f;
        isShown = getCurrentPlayerVisibleFraction() < required;
    }
    Engine::Object* pinned = parts_.uiRowPlayer->object();
    // Runs on every scroll change, so the object is touched only when its state differs.
    if (pinned->isActiveSelf() != isShown) pinned->setActive(isShown);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable
