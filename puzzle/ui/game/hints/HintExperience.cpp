/*
 * Builds an amount label and runs it through timed steps on its animation base. init sizes and
 * places the label, then starts the fade-in, the rise and the wait timer; the timer's end starts
 * the fade-out, and the end of that fade destroys the label. Both fades end in the same handler,
 * and isHiding_ tells them apart.
 */
#include "puzzle/ui/game/hints/HintExperience.h"

#include "data/Constants.h"
#include "data/utils/MathUtils.h"
#include "data/utils/ScreenUtils.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "ui/Style.h"
#include "ui/anim/ElementClips.h"

#include <algorithm>
#include <limits>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

constexpr Engine::Color plateColor = Style::panel;
constexpr Engine::Vector2 platePadding{18.0f, 6.0f};

} // namespace

Engine::Template HintExperience::stockTemplate(std::shared_ptr<const Engine::Sprite> icon) {
    return [icon = std::move(icon)](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<Engine::UI::RectTransform>();
        // A dark plate around the amount and its icon: it rises over the grid's white cells.
        auto plate = root->addComponent<Engine::UI::Image>();
        plate->setColor(plateColor);
        plate->setSprite(Engine::ResourceDatabase::loadSprite(Style::plateSprite));
        plate->setBorder({Style::plateSlice, Style::plateSlice, Style::plateSlice, Style::plateSlice});
        // Plate, text and icon all refuse raycasts, so the label does not take taps meant for what
        // lies under it.
        plate->setRaycastTarget(false);
        auto row = root->addComponent<Engine::UI::HorizontalLayoutGroup>();
        row->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleCenter);
        row->setPadding({platePadding.x, platePadding.x, platePadding.y, platePadding.y});
        row->setSpacing(platePadding.y);
        // The plate takes its size from the row's preferred size, so it follows the text and icon
        // sizes that init sets later, plus 18 units of padding left and right and 6 above and
        // below.
        auto fitter = root->addComponent<Engine::UI::ContentSizeFitter>();
        fitter->setHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        // The fades go through the group, so text and icon fade together.
        root->addComponent<Engine::UI::CanvasGroup>();
        auto animator = root->addComponent<Engine::Anim::Animator>();
        animator->setController(Anim::ElementClips::controller());
        auto textObject = Engine::UI::RectTransform::createObject("Text", root);
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor(Engine::Color::white());
        text->setFontStyle(Engine::FontStyle::bold);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        auto iconObject = Engine::UI::RectTransform::createObject("Icon", root);
        auto image = iconObject->addComponent<Engine::UI::Image>();
        image->setRaycastTarget(false);
        image->setSprite(icon);
        Settings settings;
        settings.animations = Anim::ElementClips::animations();
        root->addComponent<HintExperience>(text.get(), image.get(), settings);
    };
}

HintExperience::HintExperience(Engine::UI::Text* uiText, Engine::UI::Image* uiImage, Settings settings)
    : Base(std::move(settings)), uiText_(uiText), uiImage_(uiImage) {}

std::string HintExperience::toText(int count) { return count > 0 ? "+" + std::to_string(count) : std::to_string(count); }

void HintExperience::init(CrosswordCell& uiCell, int count, float ceilingY) {
    if (!checkAlive("init")) return;
    // Half the cell's scaled height, in screen units. It is both the distance of the rise and the
    // step from the cell's position to its top edge.
    const float rise = Utils::MathUtils::localYToScreen(uiCell.getHeight() / 2.0f * uiCell.getParentScale());
    const float rowHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * iconHeightPercent / 100.0f;
    // Half the plate's height: half the row plus one vertical padding. A reference width of 1000
    // gives a row of 60 and so 30 + 6 = 36 units before the conversion to screen units.
    const float halfHeight = Utils::MathUtils::localYToScreen(rowHeight / 2.0f + platePadding.y);
    const Engine::Vector2 pos = uiCell.getGlobalPos();
    // From the cell's top edge up by half a cell, or as far below the ceiling as it takes.
    const float top = std::min(pos.y + 2.0f * rise, ceilingY - halfHeight);
    // The label starts one rise below its end point, so the ceiling shifts the whole path and does
    // not shorten it. With a cell at y 900, a rise of 40 and a half height of 30, it moves from
    // 940 to 980; under a ceiling of 1000 it moves from 930 to 970.
    setGlobalPos({pos.x, top - rise});

    if (uiText_) {
        uiText_->setText(toText(count));
        uiText_->setFontSizeMax(rowHeight / Constants::fontSizeFactor);
        uiText_->setFontSize(rowHeight / Constants::fontSizeFactor);
        if (auto* rect = Engine::UI::RectTransform::of(uiText_->object())) {
            // Asking with infinite width gives the width of the text unwrapped, so the amount
            // stays on one line.
            rect->setSize({uiText_->getPreferredValues(std::numeric_limits<float>::infinity(), rowHeight).x, rowHeight});
        }
    }
    if (uiImage_) {
        // Without a sprite the icon's area falls back to a square.
        float aspect = uiImage_->getSprite() ? uiImage_->getSprite()->getAspect() : 1.0f;
        if (auto* rect = Engine::UI::RectTransform::of(uiImage_->object())) rect->setSize({rowHeight * aspect, rowHeight});
    }

    setAlpha(0.0f);
    alphaAnim(1.0f, showAlphaTime, false);
    globalMoveAnim({0.0f, rise}, moveTime, false);
    // The timer is started alongside the fade and the move, not after them, so its 0.75 s includes
    // their 0.25 s.
    startTimer(waitTime, false);
}

void HintExperience::onTimerEndedEvent(float requiredTime) {
    Base::onTimerEndedEvent(requiredTime);
    // Set before the fade starts, so an end event that came from within alphaAnim would already
    // count as the end of hiding.
    isHiding_ = true;
    alphaAnim(0.0f, hideAlphaTime, false);
}

void HintExperience::onAlphaAnimEndedEvent(float savedAlpha, float requiredAlpha, float requiredTime) {
    Base::onAlphaAnimEndedEvent(savedAlpha, requiredAlpha, requiredTime);
    if (isHiding_) destroy(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
