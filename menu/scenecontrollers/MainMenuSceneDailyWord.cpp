/*
 * Builds the daily word's menu button and its window. The button is the shared round button with a
 * plate, given a ButtonDailyWord element. The window is put together from blocks under the
 * universal window's content; each block's component is noted in a Parts structure, and
 * DailyWordWindow is added to the frame last, when the structure is complete. The builders only
 * create and connect: the letters, the meaning and the countdown get no values here.
 */
#include "menu/scenecontrollers/MainMenuSceneDailyWord.h"

#include "data/localization/LocalizationTextComponent.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneButtons.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordChest.h"
#include "menu/ui/mainmenu/DailyWordDescriptionBlock.h"
#include "menu/ui/mainmenu/DailyWordExplanationBlock.h"
#include "menu/ui/mainmenu/DailyWordLetter.h"
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/universalwindow/UniversalWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Block = UI::UniversalWindow::UniversalWindowBlock;
using Engine::UI::RectTransform;

constexpr float windowWidth = 850.0f;
// The blocks' heights in percent of the window's pseudo height.
constexpr float titleHeight = 8.0f;
// Together with the title's 8, the explanation, the description and the timer, this makes 56
// percent. The button block gets no height here, so a taller block has to leave room for it.
constexpr float lettersHeight = 12.5f;
constexpr float explanationHeight = 18.0f;
constexpr float descriptionHeight = 12.0f;
constexpr float timerHeight = 5.5f;

// The 100 by 100 size at the top centre is only a starting value; the share of width and height
// meant for the block travels in the Block::Settings given to its component.
RectTransform& blockRect(RectTransform& content, const char* name) {
    return Builder::rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
}

// Long text wraps first and shrinks only as far as minBodyTextSize. It takes no taps, so it does
// not block what lies under it.
Engine::UI::Text& wrappedText(RectTransform& rect) {
    auto& text = Builder::text(rect, Builder::textColor);
    text.setIsWordWrapping(true);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    text.setRaycastTarget(false);
    return text;
}

// Adds the skeleton before the DailyWordChest, which takes a pointer to it. Both sit on the same
// object, so they share its lifetime.
UI::MainMenu::DailyWordChest& chest(RectTransform& place, const char* name, const char* startingAnimation) {
    auto& rect = Builder::stretched(name, place.getObject());
    auto skeleton = rect.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(UI::MainMenu::DailyWordChest::skeletonPath));
    skeleton->setStartingAnimation(startingAnimation, true);
    return *rect.getObject()->addComponent<UI::MainMenu::DailyWordChest>(skeleton.get());
}

} // namespace

UI::MainMenu::ButtonDailyWord& MainMenuSceneDailyWord::buildButton(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor) {
    // The plate is asked for because its text goes into the Parts below; without it made.text
    // would be null.
    auto made = MainMenuSceneButtons::buildRoundButton(canvas, "ButtonDailyWord", anchor, true);
    // The picture covers the middle of the face, so its raycast target is switched off to leave
    // the taps to the face, which is the button's target graphic.
    MainMenuSceneButtons::addIcon(made, "Picture", "Sprites/UI/MainMenu/DailyWordIcon").setRaycastTarget(false);
    UI::Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    return *made.object->addComponent<UI::MainMenu::ButtonDailyWord>(UI::MainMenu::ButtonDailyWord::Parts{made.button, made.text},
                                                                     effect, settings);
}

UI::MainMenu::DailyWordWindow& MainMenuSceneDailyWord::buildWindow(const std::shared_ptr<Engine::Object>& canvas,
                                                                   UI::Gift::GiftScreen* giftScreen) {
    auto window = Builder::universalWindow(canvas, "DailyWordWindow", windowWidth);
    window.frame->setTitleIcon(Engine::ResourceDatabase::loadSprite("Sprites/UI/MainMenu/DailyWordTitle"));
    auto& content = *window.content;
    Builder::universalLabel(content, "Title", titleHeight, "mainMenu.dailyWord.title");

    // Holds plain pointers. The components belong to the objects they were added to, which is why
    // keeping only the result of get() is enough.
    UI::MainMenu::DailyWordWindow::Parts parts;
    auto& letters = blockRect(content, "Letters");
    // The letters block receives a template for its cells and not finished cells; how many a word
    // needs is not fixed here.
    parts.uiLettersBlock = letters.getObject()
                               ->addComponent<UI::MainMenu::DailyWordLettersBlock>(UI::MainMenu::DailyWordLetter::stockTemplate(),
                                                                                   Block::Settings{nullptr, Block::defaultWidthPercent, lettersHeight})
                               .get();

    auto& explanation = blockRect(content, "Explanation");
    using Explanation = UI::MainMenu::DailyWordExplanationBlock;
    // Runs from the block's left edge to textRightShare of its width over the full height. With a
    // zero size the anchors alone set the edges, so the text widens and narrows with the block.
    auto& explanationText =
        Builder::rect("Text", explanation.getObject(), {0, 0}, {Explanation::textRightShare, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    UI::MainMenu::DailyWordExplanationBlock::Parts explanationParts;
    explanationParts.uiTextExplanation = &wrappedText(explanationText);
    explanationParts.uiTextExplanation->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::left);
    // Filled when it starts, after the start-up has read the table.
    explanationText.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>("mainMenu.dailyWord.description");
    // Both anchors are this one point and the size is zero, so the place is a spot at
    // chestCentreShare of the width, halfway up. The share comes from the block's class, like
    // textRightShare; change the two together or the text may run under the chest.
    const Engine::Vector2 chestAnchor{Explanation::chestCentreShare, 0.5f};
    auto& chestPlace = Builder::rect("ChestPlace", explanation.getObject(), chestAnchor, chestAnchor, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Two chests are built on the same spot, differing in name and starting animation. Both are
    // left active here, and the block gets a pointer to each.
    explanationParts.uiChest = &chest(chestPlace, "DailyWordChest", "idle");
    // The opened chest holds the jump's open frame.
    explanationParts.uiChest2 = &chest(chestPlace, "DailyWordChestOpened", "OnPrizeJump");
    parts.uiWordExplanationBlock =
        explanation.getObject()
            ->addComponent<UI::MainMenu::DailyWordExplanationBlock>(explanationParts,
                                                                    Block::Settings{nullptr, Block::defaultWidthPercent, explanationHeight})
            .get();

    auto& description = blockRect(content, "Description");
    auto& descriptionText = Builder::stretched("Text", description.getObject());
    // Fills the whole block and stays without a text key, unlike the explanation: the meaning
    // belongs to the word and not to the interface.
    auto& meaning = wrappedText(descriptionText);
    parts.uiDescriptionBlock =
        description.getObject()
            ->addComponent<UI::MainMenu::DailyWordDescriptionBlock>(&meaning,
                                                                    Block::Settings{nullptr, Block::defaultWidthPercent, descriptionHeight})
            .get();

    // No text key is passed, unlike for the title, since the label shows a running time.
    parts.uiLabelTimer = &Builder::universalLabel(content, "Timer", timerHeight);
    parts.uiButton = &Builder::buttonBlock(content, "Button", "mainMenu.dailyWord.buttonClose");
    // Handed on as received and not used here. The screen is built elsewhere, and the window does
    // not become its owner through this plain pointer.
    parts.uiGiftScreen = giftScreen;
    // The component goes on the frame's own object, after the last pointer has been filled in.
    return *window.frame->getObject()->addComponent<UI::MainMenu::DailyWordWindow>("DailyWord", parts);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
