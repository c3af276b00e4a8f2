/*
 * Keeps the share choice in step between the check mark, the player model and its own flag, and
 * lays out the block around its translated text. Init reads the stored choice and subscribes to
 * language changes; a click flips the flag through setIsChecked, which updates mark and model
 * together. Each language change runs the layout again, because the text's width decides the
 * block's width.
 */
#include "ui/shareblock/ShareController.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shareblock/CheckBoxBlock.h"

namespace Korvalin::Lumetria::Game::UI::ShareBlock {
namespace {

using Engine::UI::LayoutRebuilder;
using Engine::UI::RectTransform;

void setRectX(RectTransform& rect, float x) { rect.setAnchoredPosition({x, rect.getAnchoredPosition().y}); }

} // namespace

void ShareController::init() {
    EmergenceAndDisappearance::init();
    auto* localization = Managers::Localization::Manager::getInstance();
    // The flag keeps a repeated init from subscribing twice; it stays false while there is no
    // localization, so a later init can still subscribe.
    if (localization && !isLanguageEventAdded_) {
        localization->addUpdateEvent(*this, [this](const std::string&, const std::string&) { updateText(); });
        isLanguageEventAdded_ = true;
    }
    auto* model = Managers::InternalData::Manager::getInstance();
    // Without a model the choice starts as checked, while the reward mark below stays hidden.
    setIsChecked(model ? model->getIsAllowToShare() : true);
    if (parts_.uiRectTransformReward && parts_.uiRectTransformReward->getObject()) {
        parts_.uiRectTransformReward->getObject()->setActive(model && model->getIsNeedShowShareReward());
    }
    updateText();
}

void ShareController::setIsChecked(bool isChecked) {
    isChecked_ = isChecked;
    if (parts_.uiCheckBoxBlock) parts_.uiCheckBoxBlock->setIsChecked(isChecked);
    if (auto* model = Managers::InternalData::Manager::getInstance()) model->setIsAllowToShare(isChecked);
}

void ShareController::updateText() {
    if (!checkAlive("updateText") || !parts_.uiCheckBoxBlock) return;
    auto* localization = Managers::Localization::Manager::getInstance();
    parts_.uiText->setText(localization ? localization->getText("shareBlock.share") : std::string("shareBlock.share"));
    RectTransform& block = *parts_.uiCheckBoxBlock->getUIRectTransform();
    RectTransform& box = *parts_.uiCheckBoxBlock->getUIRectTransformCheckBox();
    RectTransform& textRect = *RectTransform::of(parts_.uiText->getObject());
    LayoutRebuilder::forceRebuildLayoutImmediate(block);
    float h = block.getRect().height;
    // The font size follows the block's height and is set before the text is rebuilt, because the
    // text width read below depends on it.
    parts_.uiText->setFontSize(h * 0.6f / Constants::fontSizeFactor);
    LayoutRebuilder::forceRebuildLayoutImmediate(box);
    LayoutRebuilder::forceRebuildLayoutImmediate(textRect);
    if (parts_.uiRectTransformReward) LayoutRebuilder::forceRebuildLayoutImmediate(*parts_.uiRectTransformReward);
    setRectX(box, 0.0f);
    float boxWidth = box.getRect().width;
    // The gap between box and text is half the height: with h 40 and a box 40 wide, the text
    // starts at 60, and a text 100 wide makes the block 160.
    setRectX(textRect, box.getAnchoredPosition().x + boxWidth + h * 0.5f);
    float blockWidth = h * 0.5f + boxWidth + textRect.getRect().width;
    block.setSizeDelta({blockWidth, block.getSizeDelta().y});
    if (parts_.uiRectTransformReward) {
        // Half the block plus half the reference screen: 160 and 1080 give 80 + 540 = 620.
        setRectX(*parts_.uiRectTransformReward,
                 blockWidth * 0.5f + static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * 0.5f);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::ShareBlock
