/*
 * Builds the word description window: a universal window frame holding a row of tabs, a words
 * block and a row of meaning buttons. The words block holds two scrolling lists in the same place,
 * one for the crossword and one for hidden words, each filling itself from an item template made
 * here. Sizes derive from the reference screen and the percentages shared with the window's
 * blocks, so that entries are laid out for the size the window will have. Parts are made from the
 * inside out, because each component takes pointers to its finished children, and the window
 * component comes last.
 */
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/scenecontrollers/GameSceneTutorial.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/base/window/Manager.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTabs.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWords.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::Color;
using Engine::UI::RectTransform;
using Item = UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem;

// The active tab takes the accent colour; both tab colours sit under the same dark caption.
constexpr Color tabActiveColor = UI::Style::accent;
// Light enough for the dark caption, apart from the active orange.
constexpr Color tabInactiveColor = UI::Style::plateEdge;
constexpr Color circleColor{0.55f, 0.62f, 0.78f, 1.0f};
constexpr Color placeholderColor{0.8f, 0.81f, 0.84f, 1.0f};
constexpr Color meaningColor{0.25f, 0.25f, 0.3f, 1.0f};
constexpr const char* circleSpritePath = "Sprites/Game/DictionaryCircle";
constexpr const char* advertisementSpritePath = "Sprites/Game/DictionaryAdvertisement";
constexpr const char* advertisementOffSpritePath = "Sprites/UI/Icons/VideoOff";
// Each tab's meaning button says whose meanings it opens.
constexpr const char* crosswordMeaningsSpritePath = "Sprites/Game/DictionaryCrosswordMeanings";
constexpr const char* hiddenMeaningsSpritePath = "Sprites/Game/DictionaryHiddenMeanings";
constexpr const char* placeholderSpritePath = "Sprites/Game/DictionaryPlaceholder";
// Between the meaning's bar and its reveal control, in parts of the block's width.
constexpr float revealGapShare = 0.02f;
// In reference units, unlike the gap above, which scales with the block.
constexpr float revealTextGap = 8.0f;

// The words block's size, from the reference screen as the window computes it at its layout.
Engine::Vector2 wordsBlockSize() {
    using Frame = UI::UniversalWindow::UniversalWindow;
    // The window's width is a percentage of the reference screen's: at 90 percent, a screen 1000
    // wide would give 900.
    const float windowWidth =
        static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * Frame::windowWidthPercentFromScreenWidth / 100.0f;
    // The ratio is width over height, hence the division: a window 900 wide at a ratio of 0.75
    // would count as 1200 high. The block's height is a share of this derived height, not of the
    // screen's, so it follows the screen's width alone.
    const float pseudoHeight = windowWidth / Frame::windowHeightRatioFromWindowWidth;
    return {windowWidth * GameSceneWordDescriptionDictionary::wordsWidthPercent / 100.0f,
            pseudoHeight * GameSceneWordDescriptionDictionary::wordsHeightPercent / 100.0f};
}

// Text aligned to the left, for the word and its meaning; vertical alignment is left to the
// caller.
Engine::UI::Text& leftText(RectTransform& rect, Color color) {
    auto& text = Builder::text(rect, color);
    text.setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::left);
    return text;
}

// One entry: its background, the word's circles or letters, the meaning's bar or text, and
// the advertisement button with its text at the bottom right, beside the bar.
Engine::Template itemTemplate(Engine::Vector2 block) {
    // The sprites are loaded once, when the template is made, and captured by value, so creating
    // an entry loads none of these three again.
    auto circle = Engine::ResourceDatabase::loadSprite(circleSpritePath);
    auto advertisement = Engine::ResourceDatabase::loadSprite(advertisementSpritePath);
    auto advertisementOff = Engine::ResourceDatabase::loadSprite(advertisementOffSpritePath);
    return [block, circle, advertisement, advertisementOff](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        // Hangs from its top edge, so a change of height extends the entry downwards. The width is
        // the whole block's; the height is zero until something else sets it.
        rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.setPivot({0.5f, 1.0f});
        rect.setSizeDelta({block.x, 0.0f});
        // Collects raw pointers to components under this entry's root. They belong to this one
        // entry, so each run of the template fills a Parts of its own.
        Item::Parts parts;
        parts.uiRectTransform = &rect;
        parts.uiImageBackground = &Builder::image(rect, Color::white());
        parts.uiRectTransformClosedWordCircles = RectTransform::of(RectTransform::createObject("Circles", root));
        // A template within the template: circles are not made here, but can be created from it as
        // needed. It holds its own copy of the sprite, so it stays usable after this function
        // returns.
        parts.uiClosedWordCircleTemplate = [circle](const std::shared_ptr<Engine::Object>& circleRoot) {
            auto& circleRect = *circleRoot->addComponent<RectTransform>();
            auto& image = Builder::image(circleRect, circleColor);
            image.setSprite(circle);
            image.setRaycastTarget(false);
        };
        auto& word = leftText(*RectTransform::of(RectTransform::createObject("Word", root)), Builder::textColor);
        // The word keeps to one line, while the meaning below it may wrap.
        word.setIsWordWrapping(false);
        parts.uiTextOpenedWord = &word;
        // The closed and opened forms of the meaning are separate objects, both made now; the item
        // component gets both and no choice between them is made here.
        parts.uiImageClosedDescription = &Builder::image(*RectTransform::of(RectTransform::createObject("ClosedDescription", root)),
                                                         placeholderColor, placeholderSpritePath);
        auto& meaning = leftText(*RectTransform::of(RectTransform::createObject("Description", root)), meaningColor);
        meaning.setVerticalAlignment(Engine::TextLayout::VerticalAlignment::top);
        meaning.setIsWordWrapping(true);
        parts.uiTextOpenedDescription = &meaning;

        // One control right of the meaning's bar: the video icon and what it opens, on one button.
        const float rowHeight = block.y * Item::closedDescriptionHeightPercent / 100.0f;
        // The percentages are of the block, not of the entry, whose height is still zero here. The
        // same Item constants describe the bar, so the control follows if they change.
        const float barRight = block.x * (Item::closedDescriptionXPercent + Item::closedDescriptionWidthPercent) / 100.0f;
        const float rightMargin = 0.03f * block.x;
        // What remains right of the bar after the gap and the margin. For a block 1000 wide with
        // the bar ending at 700, that is 1000 - 700 - 20 - 30 = 250, so the control runs from 720
        // to 970. A wider bar narrows the control by the same amount, so keep the result above
        // zero.
        const float controlWidth = block.x - barRight - revealGapShare * block.x - rightMargin;
        // Anchored and pivoted at the entry's bottom right corner, so it keeps its distance from
        // the bottom edge whatever height the entry gets.
        auto& place = Builder::rect("Advertisement", root, {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f},
                                    {-rightMargin, block.y * Item::bottomMarginPercent / 100.0f}, {controlWidth, rowHeight});
        // The button's own caption is left empty, because the text beside the icon is a separate
        // object laid over it.
        auto& button = Builder::universalButton(place.getObject(), "Button", {0.0f, 0.0f}, {controlWidth, rowHeight}, "", false);
        // The icon stands at the left of the button's caption area, the text after it.
        const float iconRight = rowHeight * (Builder::buttonAreaInsetX * 0.5f + 1.0f - Builder::buttonAreaInsetY);
        // Clear of the button's round right end, on its flat middle.
        const float capRight = rowHeight * 0.5f;
        // The rectangle stretches with its parent, and its pivot is on the left, so the position
        // gives its left edge and the negative size takes off both sides. With a control 250 wide,
        // a row 60 high and the icon ending at 60, the text starts at 68 and ends at 250 - 30 =
        // 220, which is 152 wide.
        auto& textRect = Builder::rect("Text", place.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f},
                                       {iconRight + revealTextGap, 0.0f}, {-(iconRight + revealTextGap + capRight), -6.0f});
        auto& text = Builder::text(textRect, Engine::Color::white());
        text.setFontStyle(Engine::FontStyle::bold);
        text.setIsWordWrapping(true);
        text.setIsAutoSizing(true);
        text.setFontSizeMin(UI::Style::minBodyTextSize);
        text.setFontSize(UI::Style::bodyTextSize);
        // The text lies over the button, so it must let clicks through to it.
        text.setRaycastTarget(false);
        // The holder of both button and text, so that switching it switches the two together.
        parts.uiAdvertisementButton = place.getObject().get();
        parts.uiButtonAdvertisement = &button;
        parts.uiTextAdvertisement = &text;
        parts.uiSpriteAdvertisementIcon = advertisement;
        parts.uiSpriteAdvertisementOffIcon = advertisementOff;
        // Added last, when its Parts are complete; they are moved in and must not be used
        // afterwards.
        root->addComponent<Item>(std::move(parts));
    };
}

// One scrolling list that fills the words block. The view clips and scrolls, its content stacks
// the entries, and the group component gets both along with the template for new entries.
UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup* wordsGroup(
    const std::shared_ptr<Engine::Object>& block, const std::string& name, Engine::Vector2 blockSize) {
    auto& view = Builder::stretched(name, block);
    Builder::image(view, Color::white());
    // Cuts off entries that scroll beyond the view.
    view.getObject()->addComponent<Engine::UI::RectMask>();
    // As wide as the view and held at its top, with no height yet, so the list grows downwards
    // from the first entry.
    auto& content = Builder::rect("Content", view.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                  {0.0f, 0.0f});
    auto column = content.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    // The column sets the entries' width; nothing here asks it to control their height.
    column->setChildControlWidth(true);
    column->setChildForceExpandWidth(true);
    auto scroll = view.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&view);
    scroll->setContent(&content);
    // Vertical scrolling only, and clamped, so the content stops at its ends instead of being
    // dragged past them.
    scroll->setHorizontal(false);
    scroll->setMovementType(Engine::UI::ScrollRect::MovementType::clamped);
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup::Parts parts;
    parts.uiScrollRect = scroll.get();
    parts.uiRectTransformContent = &content;
    parts.uiVerticalLayoutGroup = column.get();
    // Must get the size the view will really have, as the entries work out their places from it.
    parts.uiItemTemplate = itemTemplate(blockSize);
    return view.getObject()->addComponent<UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup>(
                               std::move(parts))
        .get();
}

// One half of the tab row, starting at anchorX: 0 for the left tab and 0.5 for the right. Both
// pills and the caption fill the tab, and the caption is made last so that it lies over them.
UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryTab* tab(const std::shared_ptr<Engine::Object>& block,
                                                                        const std::string& name, float anchorX) {
    // Takes 14 units off each side and 6 off the top and bottom. In the 90 high row a tab is 78
    // high, and the two stand 28 apart.
    auto& rect = Builder::rect(name, block, {anchorX, 0.0f}, {anchorX + 0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {-28.0f, -12.0f});
    // An invisible image, giving the button's own object a graphic over the tab's whole area.
    Builder::image(rect, Color::clear());
    auto button = rect.getObject()->addComponent<Engine::UI::Button>();
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryTab::Parts parts;
    parts.uiButton = button.get();
    // Both pills are created switched on in the same place; the tab component receives them both
    // to tell the states apart.
    parts.uiImageActive = &Builder::image(Builder::stretched("Active", rect.getObject()), tabActiveColor, UI::Style::pillSprite);
    parts.uiImageInactive =
        &Builder::image(Builder::stretched("Inactive", rect.getObject()), tabInactiveColor, UI::Style::pillSprite);
    // Dark on both the active orange and the inactive grey.
    auto& text = Builder::text(Builder::stretched("Text", rect.getObject()), Builder::textColor);
    text.setFontStyle(Engine::FontStyle::bold);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    text.setFontSize(40.0f);
    // Clear of the pill's round ends.
    text.setMargins({24.0f, 0.0f, 24.0f, 0.0f});
    // Keeps the caption from catching clicks meant for the tab's button.
    text.setRaycastTarget(false);
    parts.uiText = &text;
    return rect.getObject()->addComponent<UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryTab>(parts).get();
}

// A hint button made from the stock template, centred vertically at the given share of the row's
// width. The result relies on that template adding a HintButton to the object.
UI::Game::HintButton* meaningButton(const std::shared_ptr<Engine::Object>& block, const char* name, float anchorX,
                                    const char* iconPath) {
    auto object = Engine::instantiate(
        UI::Game::HintButton::stockTemplate(Engine::ResourceDatabase::loadSprite(iconPath),
                                            GameSceneWordDescriptionDictionary::meaningButtonSide),
        name, block);
    auto* rect = RectTransform::of(object);
    // Both anchors coincide, so the button keeps its own size and does not stretch with the row.
    rect->setAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    return object->getComponent<UI::Game::HintButton>().get();
}

} // namespace

// Call once the canvas exists. The banner is passed on to the window as it is, with no null check
// here.
GameSceneWordDescriptionDictionary GameSceneWordDescriptionDictionary::build(const std::shared_ptr<Engine::Object>& canvas,
                                                                             UI::Notification::NotificationController* banner) {
    using namespace UI::Game::WordDescriptionDictionary;
    // The window needs the scene's stack; a scene that made one already keeps it.
    if (!Managers::Window::Manager::getIsCreated()) Builder::windowStack(canvas);

    auto frame = Builder::universalWindow(canvas, windowName, 850.0f);
    auto& content = *frame.content;
    // One size serves the words block, the entries within it and the width of both rows, so they
    // line up.
    const Engine::Vector2 blockSize = wordsBlockSize();

    UI::UniversalWindow::UniversalWindowBlock::Settings tabsSettings;
    tabsSettings.widthPercent = wordsWidthPercent;
    tabsSettings.heightPercent = tabsHeightPercent;
    // The tabs, words and buttons blocks all start at the top centre with no offset, one over
    // another. Nothing here stacks them; each carries its share of the window as percentages in
    // its settings.
    auto& tabsRect = Builder::rect("Tabs", content.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {blockSize.x, 90.0f});
    auto* left = tab(tabsRect.getObject(), "LeftTab", 0.0f);
    auto* right = tab(tabsRect.getObject(), "RightTab", 0.5f);
    auto tabs = tabsRect.getObject()->addComponent<WordDescriptionDictionaryTabs>(left, right, tabsSettings);

    UI::UniversalWindow::UniversalWindowBlock::Settings wordsSettings;
    wordsSettings.widthPercent = wordsWidthPercent;
    wordsSettings.heightPercent = wordsHeightPercent;
    auto& wordsRect = Builder::rect("Words", content.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                    blockSize);
    auto* crossword = wordsGroup(wordsRect.getObject(), "Crossword", blockSize);
    auto* hiddenWords = wordsGroup(wordsRect.getObject(), "HiddenWords", blockSize);
    // Both lists fill the same block, so one must be off or they would overlap; the window starts
    // with the crossword's.
    hiddenWords->object()->setActive(false);
    auto words = wordsRect.getObject()->addComponent<WordDescriptionDictionaryWords>(crossword, hiddenWords, wordsSettings);

    UI::UniversalWindow::UniversalWindowBlock::Settings buttonsSettings;
    buttonsSettings.widthPercent = wordsWidthPercent;
    buttonsSettings.heightPercent = buttonsHeightPercent;
    auto& buttonsRect = Builder::rect("Buttons", content.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f},
                                      {0.0f, 0.0f}, {blockSize.x, 170.0f});
    // The anchors 0.25 and 0.75 are the middles of the row's halves: in a row 800 wide, 200 and
    // 600.
    auto* crosswordButton =
        meaningButton(buttonsRect.getObject(), WordDescriptionDictionaryButtons::crosswordWordDescsHintButtonName, 0.25f,
                      crosswordMeaningsSpritePath);
    // No id is given, so the element goes by the object's name, which is the button name passed
    // just above. Changing that name changes what the tutorial must look for.
    GameSceneTutorial::markElement(*crosswordButton->object());
    auto* additionalButton =
        meaningButton(buttonsRect.getObject(), WordDescriptionDictionaryButtons::additionalWordDescsHintButtonName, 0.75f,
                      hiddenMeaningsSpritePath);
    auto buttons = buttonsRect.getObject()->addComponent<WordDescriptionDictionaryButtons>(crosswordButton, additionalButton,
                                                                                          buttonsSettings);

    WordDescriptionDictionaryWindow::Parts parts;
    parts.uiWords = words.get();
    parts.uiTabs = tabs.get();
    parts.uiButtons = buttons.get();
    parts.uiNotificationController = banner;
    GameSceneWordDescriptionDictionary result;
    // The window component sits on the frame's object, not on the content that holds the blocks.
    // The result keeps a plain pointer to it, valid while that object exists.
    result.window_ = frame.frame->getObject()->addComponent<WordDescriptionDictionaryWindow>(windowID, parts).get();
    return result;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
