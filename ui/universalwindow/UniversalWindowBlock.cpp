/*
 * Gives a content block its rectangle, managers and size, and reports later height changes to the
 * window. calcWidth and calcHeight serve the window's layout and stay silent, because the window
 * measures the whole column afterwards; applyNewBlockHeight is the path for changes after that.
 */
#include "ui/universalwindow/UniversalWindowBlock.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "meta/dailyword/Manager.h"
#include "services/advertisement/Manager.h"
#include "ui/interfaces/universalwindow/IBlockToWindow.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

UniversalWindowBlock::UniversalWindowBlock(const Settings& settings)
    : uiRectTransform_(settings.uiRectTransform), widthPercent_(settings.widthPercent), heightPercent_(settings.heightPercent) {}

// The size methods use the rectangle unchecked, so a block without one fails here.
void UniversalWindowBlock::onCreate() {
    if (!uiRectTransform_) uiRectTransform_ = Engine::UI::RectTransform::of(object());
    if (!uiRectTransform_) throw std::logic_error("UI::UniversalWindow::UniversalWindowBlock: the block's object has no rectangle");
}

// An override has to call this base version, or the manager pointers stay null.
void UniversalWindowBlock::preInit() {
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    advertisementManager_ = Managers::Advertisement::Manager::getInstance();
    dailyWordManager_ = Managers::DailyWord::Manager::getInstance();
}

// The default 76.59 percent of a window 850 wide gives about 651.
void UniversalWindowBlock::calcWidth(float windowWidth) {
    windowWidth_ = windowWidth;
    blockWidth_ = widthPercent_ / 100.0f * windowWidth;
    uiRectTransform_->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::horizontal, blockWidth_);
}

// Ten percent of a pseudo height of 1000 gives 100.
void UniversalWindowBlock::calcHeight(float pseudoWindowHeight) {
    pseudoWindowHeight_ = pseudoWindowHeight;
    blockHeight_ = heightPercent_ / 100.0f * pseudoWindowHeight;
    uiRectTransform_->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, blockHeight_);
}

void UniversalWindowBlock::applyNewBlockHeight(float height) {
    // Kept before the overwrite, since the window needs both values. heightPercent_ does not
    // change, so another calcHeight would return the block to its percentage.
    float oldHeight = blockHeight_;
    blockHeight_ = height;
    uiRectTransform_->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, blockHeight_);
    if (windowInterface_) windowInterface_->onHeightChanged(*this, oldHeight, blockHeight_);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
