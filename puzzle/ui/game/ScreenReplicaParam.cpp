/*
 * Sizes one column of an amount and writes its number. The icon is fitted to the row height first,
 * because the text may only take the width that the icon leaves.
 */
#include "puzzle/ui/game/ScreenReplicaParam.h"

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/hints/HintExperience.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Game {

void ScreenReplicaParam::init(float columnWidth, float rowHeight, int count) {
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setSize({columnWidth, rowHeight});
    if (uiHorizontalLayoutGroup_) uiHorizontalLayoutGroup_->setSpacing(spacingPercent);
    float iconWidth = 0.0f;
    if (uiImage_) {
        // An icon without a sprite counts as square. An aspect of 1.5 in a row 64.8 high gives a
        // width of 97.2.
        float aspect = uiImage_->getSprite() ? uiImage_->getSprite()->getAspect() : 1.0f;
        iconWidth = rowHeight * aspect;
        if (auto* rect = Engine::UI::RectTransform::of(uiImage_->object())) rect->setSize({iconWidth, rowHeight});
    }
    if (uiText_) {
        uiText_->setText(HintExperience::toText(count));
        uiText_->setFontSizeMax(rowHeight / Constants::fontSizeFactor);
        uiText_->setFontSize(rowHeight / Constants::fontSizeFactor);
        // Measured after the text and font size are set, since both affect it. A column of 297
        // with an icon of 64.8 leaves at most 232.2.
        float width = std::min(uiText_->getPreferredWidth(), columnWidth - iconWidth);
        if (auto* rect = Engine::UI::RectTransform::of(uiText_->object())) rect->setSize({width, rowHeight});
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
