/*
 * Builds the scene shown after a won level and runs it from entrance to exit. onCreate makes the
 * objects, startController sizes, fills and hides them, and showSceneAsync plays the star
 * animation, whose completion reveals the title text, the experience and Next. A timer in onUpdate
 * reveals Next by itself if that completion is late. The line layout is computed from the prizes
 * and the screen height before anything is filled, and linesLayout_ carries its factors to the
 * later fitting of the experience and the tiles. A tap on Next plays the exit, may show an
 * advertisement and loads the following scene.
 */
#include "puzzle/scenecontrollers/Victory.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "data/utils/StrUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/base/HeldFlow.h"
#include "frame/base/sceneinit/WaitObject.h"
#include "services/advertisement/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/utils/AdvertisementUtils.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/background/Controller.h"
#include "ui/notification/NotificationController.h"
#include "ui/victory/VictoryPrize.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Builder = UI::ToolkitBuilder;
using UI::Anim::EmergenceAndDisappearance;

// One size serves both the tiles addPrize makes and the row height applyLinesLayout reserves
// before any tile exists; if the two differed, the row would not match its place.
constexpr Vector2 prizeTileSize{240.0f, 290.0f};
constexpr Vector2 titlePlaceSize{900.0f, 330.0f};
constexpr Vector2 textTitleSize{1000.0f, 130.0f};
// As high as the gift screen's button, so its caption is set as large as the other green
// buttons' and holds "Продолжить" at that size.
constexpr Vector2 nextButtonSize{560.0f, 140.0f};
// The smallest room between two lines, and the shares of what room is left over that go above
// the title, between the lines and below Next: the title keeps its text close.
constexpr float linesMinGap = 16.0f;
// Entry i is the share above line i and the last entry the share below Next, so there is one more
// entry than lines. They sum to 5: of 500 spare units, 100 go above the title and 30 between it
// and its text.
constexpr float linesGapWeights[] = {1.0f, 0.3f, 0.6f, 0.6f, 1.5f, 1.0f};
// Below this the scene's own lines would be too small to read: every line shrinks instead.
constexpr float ownLinesMinFactor = 0.5f;
constexpr Engine::Color titleColor{1.0f, 0.95f, 0.8f, 1.0f};
constexpr float titleFontSize = 64.0f;
constexpr float titleOutlineWidth = 0.05f;
// The title's ribbon: wider and higher than the title's place by its tails, its band holding
// the title's text within the inset.
constexpr Vector2 ribbonExtent{60.0f, 50.0f};
// Fixed units on each side, not scaled with the line: a title 1000 wide leaves 740 for its text,
// and one shrunk to 900 leaves 640.
constexpr float titleInset = 130.0f;
// Under the light lines and behind the cards: the player's background picture may be light.
constexpr Engine::Color linePlateColor{0.12f, 0.13f, 0.2f, 1.0f};
constexpr const char* cardSprite = "Sprites/Victory/Card";
constexpr float cardSlice = 48.0f;

EmergenceAndDisappearance::Effect popEffect() {
    EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return effect;
}

UI::Anim::Base::Settings elementSettings() {
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    return settings;
}

// A popping element on a rectangle hung from the top centre of the screen.
EmergenceAndDisappearance& popElement(RectTransform& rect) {
    rect.getObject()->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());
    return *rect.getObject()->addComponent<EmergenceAndDisappearance>(popEffect(), elementSettings());
}

// Serves both the icon on the experience line and the tile icons loaded at the end of onCreate.
const char* prizeSpritePath(Enums::Victory::PrizeType type) {
    switch (type) {
    case Enums::Victory::PrizeType::experience: return "Sprites/Victory/Experience";
    case Enums::Victory::PrizeType::coins: return "Sprites/Victory/Coins";
    case Enums::Victory::PrizeType::stars: return "Sprites/Victory/Stars";
    case Enums::Victory::PrizeType::crosswordWordLetter: return "Sprites/Victory/Letter";
    case Enums::Victory::PrizeType::additionalWords: return "Sprites/Victory/AdditionalWords";
    }
    return "";
}

} // namespace

// The positions given here to the title, its text, the experience, the row, the share block and
// Next are provisional: applyLinesLayout replaces them. The centre pivots of the lines matter,
// since the layout yields the centre of each one.
void Victory::onCreate() {
    // Its lines stand at full size until the start hides them for their entrance.
    holdDrawingUntilShown();
    auto canvas = Engine::UI::Canvas::create("Canvas");
    // Started as the first scene, the screen waits for the start-up's texts and data.
    canvas->addComponent<SceneInit::WaitObject>();
    uiBackground_ = UI::Background::Controller::create(canvas).get();

    uiRectTransformPlaceTitle_ =
        &Builder::rect("PlaceTitle", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -380.0f}, titlePlaceSize);
    uiEADSkeletonTitle_ = &popElement(*uiRectTransformPlaceTitle_);
    // The skeleton sits on a child of its own, so the scale fitTitle writes there stays apart from
    // the pop, which belongs to the parent.
    auto& skeleton = Builder::stretched("SkeletonTitle", uiRectTransformPlaceTitle_->getObject());
    uiSkeletonTitle_ = skeleton.getObject()->addComponent<Engine::Anim::SkeletonAnimation>().get();
    uiSkeletonTitle_->setSkeletonData(Engine::Anim::SkeletonData::load("Skeletons/VictoryTitle"));

    auto& textTitle =
        Builder::rect("TextTitle", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -640.0f}, textTitleSize);
    uiRectTransformTextTitle_ = &textTitle;
    uiEADTextTitle_ = &popElement(textTitle);
    // The title on a ribbon whose tails reach past its text on both sides.
    auto& ribbon = Builder::rect("Ribbon", textTitle.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -6.0f},
                                 ribbonExtent);
    auto& ribbonImage = Builder::image(ribbon, Engine::Color::white(), UI::Style::ribbonSprite);
    ribbonImage.setBorder({UI::Style::ribbonSlice, 0.0f, UI::Style::ribbonSlice, 0.0f});
    ribbonImage.setRaycastTarget(false);
    auto& titleRect = Builder::stretched("Text", textTitle.getObject());
    titleRect.setSizeDelta({-2.0f * titleInset, 0.0f});
    uiTextTitle_ = &Builder::text(titleRect, titleColor);
    uiTextTitle_->setFontStyle(Engine::FontStyle::bold);
    uiTextTitle_->setOutline(UI::Style::textOutline, titleOutlineWidth);
    // Before the title's fitting, which scales it with the skeleton; a long title shrinks to the band.
    uiTextTitle_->setFontSize(titleFontSize);
    uiTextTitle_->setFontSizeMax(titleFontSize);
    uiTextTitle_->setIsWordWrapping(false);
    uiTextTitle_->setIsAutoSizing(true);
    uiTextTitle_->setFontSizeMin(UI::Style::minBodyTextSize);

    // On the 1080 wide reference this is 0.3611 * 1080 = 389.99 wide and 389.99 / 2.79 = 139.78
    // high. layOutLines repeats the sum for the height it reserves, so the two must change
    // together.
    const float experienceWidth = experienceWidthPercent / 100.0f * 1080.0f;
    auto& experience = Builder::rect("Experience", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -790.0f},
                                     {experienceWidth, experienceWidth / experienceRation});
    uiRectTransformExperience_ = &experience;
    uiEADExperience_ = &popElement(experience);
    auto& experiencePlate = Builder::image(Builder::stretched("Plate", experience.getObject()), linePlateColor, UI::Style::plateSprite);
    experiencePlate.setBorder({UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice});
    experiencePlate.setRaycastTarget(false);
    auto& experienceLine = Builder::stretched("Line", experience.getObject());
    auto group = experienceLine.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>();
    // The group only places and spaces the icon and the text; fillExperience sets their sizes,
    // which the group would otherwise override.
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleCenter);
    uiHorizontalLayoutGroupExperience_ = group.get();
    auto& experienceIcon = Builder::rect("ImageExperience", experienceLine.getObject(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                         {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    uiImageExperience_ = &Builder::image(experienceIcon, Engine::Color::white(), prizeSpritePath(Enums::Victory::PrizeType::experience));
    auto& experienceText = Builder::rect("TextExperience", experienceLine.getObject(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                         {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    uiTextExperience_ = &Builder::text(experienceText, Engine::Color::white());
    uiTextExperience_->setIsWordWrapping(false);

    // The row pops as a whole; inside it the row itself is scaled to fit the screen.
    auto& line = Builder::rect("EADLinePrizes", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f},
                               {0.0f, 0.0f});
    uiEADLinePrizes_ = &popElement(line);
    // Zero size and a centre pivot keep the plate and the tiles centred on one point, so the scale
    // set by buildPrizes shrinks the row towards its middle.
    uiRectTransformLinePrazes_ = &Builder::rect("LinePrizes", line.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    uiRectTransformPlacePrazes_ = &Builder::rect("PlacePrizes", uiRectTransformLinePrazes_->getObject(), {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Opaque: the background picture's light does not show through behind the cards.
    auto& prizesPlate = Builder::image(*uiRectTransformPlacePrazes_, linePlateColor, UI::Style::plateSprite);
    prizesPlate.setBorder({UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice});
    uiRectTransformContainerPrazes_ = &Builder::rect("ContainerPrizes", uiRectTransformLinePrazes_->getObject(),
                                                     {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});

    // Sharing is not offered yet: the block keeps its place and stays hidden.
    auto& share = Builder::rect("Share", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -480.0f},
                                {800.0f, 120.0f});
    uiRectTransformShare_ = &share;
    uiEADShare_ = &popElement(share);

    uiButtonNext_ = &Builder::universalButton(canvas, "ButtonNext", {0.0f, -720.0f}, nextButtonSize, "victory.continue");

    uiNotificationController_ = &Builder::banner(canvas, {0.0f, 300.0f}, 1000.0f);

    // Experience is left out because its icon is already on its own line; these are the kinds that
    // become tiles.
    for (auto type : {Enums::Victory::PrizeType::coins, Enums::Victory::PrizeType::stars,
                      Enums::Victory::PrizeType::crosswordWordLetter, Enums::Victory::PrizeType::additionalWords}) {
        prizeSprites_.push_back({type, Engine::ResourceDatabase::loadSprite(prizeSpritePath(type))});
    }
}

// The order counts. The layout comes before the elements' init and before fitTitle and
// buildPrizes, which read the sizes or factors it sets. Tiles are made after the other elements
// are hidden, so they are hidden in a loop of their own.
Engine::Async<void> Victory::startController() {
    // A scene opened first loads the catalogue for its picture itself.
    auto* catalogue = managers_.backgroundsManager;
    if (catalogue && !catalogue->getCurrentBackgroundSprite() && Managers::InternalData::Manager::getIsCreated()) {
        co_await catalogue->loadAsync();
    }
    // The load above may take several frames; a scene destroyed meanwhile stops before its
    // elements are touched.
    if (getObject()->isDestroyed()) co_return;
    uiBackground_->init();

    uiButtonNext_->setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) { onButtonNextClicked(); }));
    // Before the elements take their sizes in their initialisation.
    applyLinesLayout();

    for (auto* element : {uiEADSkeletonTitle_, uiEADTextTitle_, uiEADExperience_, uiEADLinePrizes_, uiEADShare_}) {
        element->init();
    }
    uiButtonNext_->init();
    // The title's skeleton and the row's holder are not hidden here, as showSceneAsync starts
    // their entrance without calling show on them first.
    uiEADTextTitle_->hide(true);
    uiEADExperience_->hide(true);
    uiEADShare_->hide(true);
    uiButtonNext_->hide(true);

    // Arms the fallback in onUpdate, which reveals Next after three seconds if the title's
    // animation has not completed by then.
    isNextButtonShownTimerEnabled_ = true;

    for (const auto& prizeSprite : prizeSprites_) preparedPrizeSprites_.emplace(prizeSprite.type, prizeSprite.sprite);

    uiPrizes_.clear();
    uiTextTitle_->setText(managers_.localizationManager->getText("victory.title"));
    fitTitle();
    buildPrizes();

    for (auto* prize : uiPrizes_) prize->hide(true);

    uiNotificationController_->init();
    showScene();
}

// Fits the skeleton to the width of its place and scales the text by the same factor. A skeleton
// 1000 wide in a place 900 wide gives 0.9, so the text's largest size becomes 64 * 0.9 = 57.6.
void Victory::fitTitle() {
    // The width read below must be the one applyLinesLayout has just set, hence the rebuild.
    uiRectTransformPlaceTitle_->forceRebuildLayoutImmediate();
    const float skeletonWidth = uiSkeletonTitle_->getSkeletonWidth();
    // Without a width there is no factor to divide out: the skeleton keeps its scale and the text
    // its size from onCreate.
    if (skeletonWidth <= 0.0f) return;
    const float factor = uiRectTransformPlaceTitle_->getSize().x / skeletonWidth;
    auto* skeletonRect = RectTransform::of(uiSkeletonTitle_->getObject());
    skeletonRect->setLocalScale({factor, factor, skeletonRect->getLocalScale().z});
    // The size it fits the ribbon's band with, at most the title's own size.
    const float size = titleFontSize * factor;
    uiTextTitle_->setFontSize(size);
    uiTextTitle_->setFontSizeMax(size);
}

// On a reference 1080 wide with no shrinking, the spacing is 21.6, the icon 139.78 high and the
// text 65 percent of that, 90.86.
void Victory::fillExperience(int count) {
    // Only a screen too short for every line at its size shrinks the line.
    const float width = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * linesLayout_.allFactor;
    uiHorizontalLayoutGroupExperience_->setSpacing(experienceSpacingPercent / 100.0f * width);
    const float iconHeight = experienceWidthPercent / 100.0f * width / experienceRation;
    const float textHeight = experienceTextHeightPercentOfIcon / 100.0f * iconHeight;
    uiTextExperience_->setFontSize(textHeight / Constants::fontSizeFactor);
    uiTextExperience_->setText(Utils::StrUtils::experienceToString(count));
    // The preferred width depends on the font size and the text, so both are set before it is
    // measured.
    RectTransform::of(uiTextExperience_->getObject())->setSizeDelta({uiTextExperience_->getPreferredWidth(), textHeight});
    // A missing sprite or one of zero height gives a square icon and avoids a division by zero.
    float aspect = 1.0f;
    if (const auto& sprite = uiImageExperience_->getSprite(); sprite && sprite->getHeight() > 0) {
        aspect = static_cast<float>(sprite->getWidth()) / static_cast<float>(sprite->getHeight());
    }
    RectTransform::of(uiImageExperience_->getObject())->setSizeDelta({iconHeight * aspect, iconHeight});
}

void Victory::buildPrizes() {
    const auto referenceSize = Utils::ScreenUtils::getSizeInReferenceSpace();
    // Experience fills its own line instead of becoming a tile, and the flag tells the title's
    // completion whether to reveal that line.
    for (const auto& [type, count] : managers_.internalDataManager->getVictoryPrizes()) {
        if (type == Enums::Victory::PrizeType::experience) {
            isExperiencePrize_ = true;
            fillExperience(count);
        } else {
            addPrize(type, count);
        }
    }
    // With experience alone there is no first tile to measure, and the plate keeps its zero size.
    if (uiPrizes_.empty()) return;

    auto& first = uiPrizes_.front()->getRectTransform();
    first.forceRebuildLayoutImmediate();
    const Vector2 tile = first.getSize();
    const float count = static_cast<float>(uiPrizes_.size());
    const float gap = prizesGapFactor * tile.y;
    const float length = count * tile.x + (count - 1.0f) * gap;
    // Centres the tiles around zero. Three tiles of 240 by 290 have gaps of 0.119 * 290 = 34.51
    // and a length of 789.02, so they stand at -274.51, 0 and 274.51. The plate then adds one gap
    // on every side: 858.04 by 359.02.
    for (std::size_t i = 0; i < uiPrizes_.size(); ++i) {
        uiPrizes_[i]->setPos(tile.x / 2.0f - length / 2.0f + static_cast<float>(i) * (tile.x + gap), 0.0f);
    }
    uiRectTransformPlacePrazes_->setSizeDelta({length + 2.0f * gap, tile.y + 2.0f * gap});

    const float heightShare = (tile.y + 2.0f * gap) / static_cast<float>(referenceSize.y);
    // On a screen 1000 high the plate's 359.02 is a share of 0.359, above the limit of 0.2188, so
    // the row is scaled by 0.609. The layout's own factor comes on top, matching the height
    // reserved for the row.
    float scale = heightShare > prizesMaxHeightShare ? prizesMaxHeightShare / heightShare : 1.0f;
    scale *= linesLayout_.allFactor;
    if (scale != 1.0f) uiRectTransformLinePrazes_->setLocalScale({scale, scale, uiRectTransformLinePrazes_->getLocalScale().z});
}

Victory::LinesLayout Victory::layOutLines(float referenceHeight, bool isExperience, float prizesHeight) {
    // An absent experience takes no height, but the gaps around its place remain; the same holds
    // for a row height of zero.
    const float experienceHeight = isExperience ? experienceWidthPercent / 100.0f * 1080.0f / experienceRation : 0.0f;
    // Next keeps its size with the experience and the row: the title gives up its room first.
    const float own[] = {titlePlaceSize.y, textTitleSize.y};
    const float ownHeight = own[0] + own[1];
    float weights = 0.0f;
    for (float weight : linesGapWeights) weights += weight;
    // Five least gaps are reserved, 80 units in all: four go between the lines and the fifth
    // remains below Next.
    const float gaps = linesMinGap * static_cast<float>(std::size(linesGapWeights) - 1);

    LinesLayout layout;
    const float kept = experienceHeight + prizesHeight + nextButtonSize.y + gaps;
    // At 1000 high, with experience and a row limited to 218.8, the kept part is 578.58. The title
    // and its text want 460 but find 421.42, so ownFactor becomes 0.916.
    if (ownHeight + kept > referenceHeight) {
        layout.ownFactor = (referenceHeight - kept) / ownHeight;
        if (layout.ownFactor < ownLinesMinFactor) {
            // At 700 high the row is limited to 153.16 and the title pair would fall to 0.41. It
            // is held at half, 230, and everything shrinks by 700 / (230 + 512.94) = 0.942.
            layout.allFactor = referenceHeight / (ownLinesMinFactor * ownHeight + kept);
            // ownFactor already contains allFactor, 0.471 in that case, so the title's sizes are
            // multiplied by ownFactor alone.
            layout.ownFactor = ownLinesMinFactor * layout.allFactor;
        }
    }
    const float k = layout.allFactor;
    const float heights[] = {own[0] * layout.ownFactor, own[1] * layout.ownFactor, experienceHeight * k, prizesHeight * k,
                             nextButtonSize.y * k};
    float used = gaps * k;
    for (float height : heights) used += height;
    // Once anything has shrunk the lines fill the height and nothing is spare; the lower bound
    // keeps a rounding error from becoming negative room.
    const float spare = std::max(0.0f, referenceHeight - used);
    // The same order as the heights and the gap weights, since the loop pairs the three by index.
    float* centres[] = {&layout.titleY, &layout.textTitleY, &layout.experienceY, &layout.prizesY, &layout.nextY};
    // The top edge of the next line; the gaps between lines hold their least room plus their share.
    float y = spare * linesGapWeights[0] / weights;
    for (std::size_t i = 0; i < std::size(heights); ++i) {
        // At 1920 high with experience and tiles, 1178.8 is used and 741.2 is spare, or 148.24 for
        // each unit of weight. The title's centre is at 148.24 + 165 = 313.24; its text starts 16
        // + 44.47 below the title's bottom edge and is centred at 603.71. Next ends up centred at
        // 1685.75.
        if (i > 0) y += linesMinGap * k + spare * linesGapWeights[i] / weights;
        *centres[i] = y + heights[i] / 2.0f;
        y += heights[i];
    }
    return layout;
}

void Victory::applyLinesLayout() {
    const float height = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    const auto& prizes = managers_.internalDataManager->getVictoryPrizes();
    const bool isExperience = std::any_of(prizes.begin(), prizes.end(), [](const auto& prize) {
        return prize.first == Enums::Victory::PrizeType::experience;
    });
    const bool isTile = std::any_of(prizes.begin(), prizes.end(), [](const auto& prize) {
        return prize.first != Enums::Victory::PrizeType::experience;
    });
    // The row as the prize building will size it, its own limit on short screens applied.
    float prizesHeight = isTile ? prizeTileSize.y * (1.0f + 2.0f * prizesGapFactor) : 0.0f;
    // The limit bites below a height of about 1641. At 1500 the row gets 328.2 instead of 359.02,
    // and buildPrizes reaches the same height by scaling.
    prizesHeight = std::min(prizesHeight, prizesMaxHeightShare * height);
    linesLayout_ = layOutLines(height, isExperience, prizesHeight);

    const float own = linesLayout_.ownFactor;
    uiRectTransformPlaceTitle_->setSizeDelta(titlePlaceSize * own);
    uiRectTransformPlaceTitle_->setAnchoredPosition({0.0f, -linesLayout_.titleY});
    uiRectTransformTextTitle_->setSizeDelta(textTitleSize * own);
    uiRectTransformTextTitle_->setAnchoredPosition({0.0f, -linesLayout_.textTitleY});
    // This multiplies the size the rectangle has now, while the other lines start from constants,
    // so a second call on a shrunk layout would shrink the experience again.
    uiRectTransformExperience_->setSizeDelta(uiRectTransformExperience_->getSizeDelta() * linesLayout_.allFactor);
    uiRectTransformExperience_->setAnchoredPosition({0.0f, -linesLayout_.experienceY});
    // The row, the share block and Next hang from the middle of the screen.
    const float middle = height / 2.0f;
    // The layout measures down from the top, but these anchors count up from the middle: with a
    // height of 1920 a centre at 1685.75 becomes 960 - 1685.75 = -725.75.
    RectTransform::of(uiEADLinePrizes_->getObject())->setAnchoredPosition({0.0f, middle - linesLayout_.prizesY});
    // Halfway between the centres of the row and Next; the share block has no room of its own in
    // the layout.
    uiRectTransformShare_->setAnchoredPosition({0.0f, middle - (linesLayout_.prizesY + linesLayout_.nextY) / 2.0f});
    auto& next = uiButtonNext_->getRectTransform();
    next.setSizeDelta(nextButtonSize * linesLayout_.allFactor);
    next.setAnchoredPosition({0.0f, middle - linesLayout_.nextY});
}

// The tile is left at the container's centre. buildPrizes spreads the tiles once it knows how many
// there are, so a tile added after that must be placed by the caller.
UI::Victory::VictoryPrize& Victory::addPrize(Enums::Victory::PrizeType type, int count) {
    auto& root = Builder::rect("VictoryPrize", uiRectTransformContainerPrazes_->getObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                               {0.5f, 0.5f}, {0.0f, 0.0f}, prizeTileSize);
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());
    Builder::image(root, Engine::Color::white(), cardSprite).setBorder({cardSlice, cardSlice, cardSlice, cardSlice});
    auto& icon = Builder::rect("Icon", root.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f},
                               {150.0f, 150.0f});
    UI::Victory::VictoryPrize::Parts parts;
    parts.uiImageIcon = &Builder::image(icon, Engine::Color::white());
    auto fitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    parts.uiAspectRatioFitterIcon = fitter.get();
    auto& countRect = Builder::rect("Count", root.getObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f},
                                    {-40.0f, 52.0f});
    parts.uiTextCount = &Builder::text(countRect, UI::Style::captionDark);
    parts.uiTextCount->setFontStyle(Engine::FontStyle::bold);
    parts.uiTextCount->setIsWordWrapping(false);

    auto& prize = *root.getObject()->addComponent<UI::Victory::VictoryPrize>(parts, popEffect(), elementSettings());
    // Tiles are made after startController has run init on the other elements, so each one gets
    // its own here, before its data.
    prize.init();
    auto sprite = preparedPrizeSprites_.find(type);
    // The tile is still added without its icon, so the count stays visible and the row keeps its
    // length.
    if (sprite == preparedPrizeSprites_.end()) {
        // Every kind that becomes a tile has its icon in the scene; a missing one is the scene's fault.
        Engine::Log::error("Victory: no icon for prize kind " + std::to_string(static_cast<int>(type)));
        prize.setData(nullptr, count);
    } else {
        prize.setData(sprite->second, count);
    }
    // The order of this list is the order of the tiles from left to right, and its first tile is
    // the one buildPrizes measures.
    uiPrizes_.push_back(&prize);
    return prize;
}

void Victory::onSceneShown() { runHeldFlow(*this, showSceneAsync()); }

Engine::Async<void> Victory::showSceneAsync() {
    Base::onSceneShown();
    isSceneShown_ = true;
    uiSkeletonTitle_->initialize();
    // The handler is in place before the animation starts, so its completion cannot be missed.
    titleCompletedHandler_ = uiSkeletonTitle_->addCompleteHandler(
        Engine::weakCallback(*this, [this](const Engine::Anim::TrackEntry& entry) { onSkeletonTitleAnimCompleted(entry); }));
    const int stars = managers_.internalDataManager->getVictoryStarsCount();
    // Three stars play "3StarAppearing" once, without looping; the completion handler recognises
    // the star count from this name.
    uiSkeletonTitle_->setAnimation(0, std::to_string(stars) + "StarAppearing", false);
    uiEADSkeletonTitle_->showAnim();
    uiEADLinePrizes_->showAnim();
    // Undoes the hiding done in startController, then plays each tile's entrance along with that
    // of the row holding them.
    for (auto* prize : uiPrizes_) {
        prize->show(true);
        prize->showAnim();
    }
    auto* catalogue = managers_.backgroundsManager;
    if (catalogue && catalogue->getIsNeedChangeBackground()) {
        // The "Backgrounds" scene finds the picture ready; Next waits for it.
        isNextBackgroundLoading_ = true;
        // The entrances above have already started, so the load does not delay them. The flag
        // raised before it lets a tap on Next know that it must wait.
        co_await catalogue->loadNextBackgroundSpriteAsync();
        // Lowered before the signal: a later tap must not wait for an emission that has already
        // happened.
        isNextBackgroundLoading_ = false;
        nextBackgroundLoaded_.emit();
    }
}

void Victory::onSkeletonTitleAnimCompleted(const Engine::Anim::TrackEntry& trackEntry) {
    // Removed first, since the looping idle set below would otherwise call this again at its own
    // completions.
    uiSkeletonTitle_->removeCompleteHandler(titleCompletedHandler_);
    const std::string& name = trackEntry.getAnimationName();
    // "2StarAppearing" leads to the looping "2StartIdle". With a name outside one to three stars
    // no idle is set, but the text and Next still appear.
    for (int stars = 1; stars <= 3; ++stars) {
        if (name == std::to_string(stars) + "StarAppearing") {
            uiSkeletonTitle_->setAnimation(0, std::to_string(stars) + "StartIdle", true);
            break;
        }
    }
    uiEADTextTitle_->show(true);
    uiEADTextTitle_->showAnim();
    // After the end-of-level offer the prizes hold no experience: its line stays hidden.
    if (isExperiencePrize_) {
        uiEADExperience_->show(true);
        uiEADExperience_->showAnim();
    }
    // The fallback is no longer needed; if it fired earlier, the call below finds Next already
    // shown and does nothing.
    isNextButtonShownTimerEnabled_ = false;
    showNextButton();
}

void Victory::showNextButton() {
    // The title's completion and the timer both lead here, and the first to come wins, so the
    // entrance plays once.
    if (isNextButtonShown_) return;
    isNextButtonShown_ = true;
    uiButtonNext_->show(true);
    uiButtonNext_->showAnim();
}

void Victory::onUpdate(float deltaTime) {
    if (!isNextButtonShownTimerEnabled_) return;
    nextButtonShownPastTime_ += deltaTime;
    // Reaching the limit exactly is enough: with updates of 0.5 seconds the sixth one shows Next.
    // The title text and the experience still wait for the animation.
    if (nextButtonShownPastTime_ < nextButtonShowTimer) return;
    isNextButtonShownTimerEnabled_ = false;
    showNextButton();
}

void Victory::onButtonNextClicked() {
    // Further taps do nothing: one scene change.
    uiButtonNext_->unsetClickedEvent();
    // The click handler returns at once, so the coroutine with the exit is handed to the held flow
    // to go on over later frames.
    runHeldFlow(*this, prepareForSceneChange());
}

Engine::Async<void> Victory::prepareForSceneChange() {
    uiEADSkeletonTitle_->hideAnim();
    uiEADTextTitle_->hideAnim();
    uiEADExperience_->hideAnim();
    uiEADLinePrizes_->hideAnim();
    uiButtonNext_->hideAnim();
    // Gives the exit animations a quarter of a second before an advertisement or the next scene
    // takes the screen.
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    if (Utils::AdvertisementUtils::getIsNeedToShowInterstitialAdvertisement(true)) {
        // The manager answers every show once, at once or in a later frame.
        bool isAnswered = false;
        // The signal wakes the coroutine for a late answer, and the flag covers an answer given
        // inside showInterstitial, when nobody is waiting on the signal yet.
        Engine::Signal<> answered{"the victory's interstitial handler"};
        managers_.advertisementManager->showInterstitial(
            Managers::Advertisement::InterstitialActionID::victory,
            [&isAnswered, &answered](Managers::Advertisement::InterstitialActionID, Managers::Advertisement::ShowResult) {
                isAnswered = true;
                answered.emit();
            });
        // Waiting without this check would never end after an immediate answer, because its
        // emission is already past.
        if (!isAnswered) co_await answered.next();
        managers_.firebaseAnalyticsManager->victoryAdvertisementWatched();
    }
    co_await nextSceneAsync();
}

Engine::Async<void> Victory::nextSceneAsync() {
    ++sceneChangesCount_;
    auto* catalogue = managers_.backgroundsManager;
    if (catalogue && catalogue->getIsNeedChangeBackground()) {
        // Waits only while the load started by showSceneAsync is still running; if it has
        // finished, the picture is ready and the scene changes directly.
        if (isNextBackgroundLoading_) co_await nextBackgroundLoaded_.next();
        co_await loadSceneAsync("Backgrounds");
    } else {
        co_await loadSceneAsync("MainMenu");
    }
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
