/*
 * Builds the tournament's menu button, its window with the table, and the window that asks for the
 * player's name. The first is the shared round button and the second a universal window made of
 * blocks, while the name window is laid out by hand on its own panel. In each case the pieces are
 * made first, pointers to them go into a Parts structure, and the element that uses them is added
 * last. The order of creation under the canvas matters as well, because later objects are drawn
 * over earlier ones.
 */
#include "menu/scenecontrollers/MainMenuSceneTournament.h"

#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneButtons.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "ui/DarknessScreen.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universalwindow/UniversalWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::ResourceDatabase;
using Engine::UI::RectTransform;

constexpr float windowWidth = 850.0f;
constexpr float titleHeight = 8.0f;
constexpr float descriptionHeight = 10.0f;
// The caption and the pill with room above and below, so the pill stays clear of the first row.
constexpr float timerHeight = 16.0f;
// With the title, the description and the timer this comes to 88 percent (8 + 10 + 16 + 54), so a
// taller table needs room from another block.
constexpr float tableHeight = 54.0f;
constexpr float tableWidth = 90.0f;
// In canvas units, not percent: the name window has no blocks, and its rows are shares of this
// size.
constexpr Engine::Vector2 nameWindowSize{850.0f, 760.0f};

// top and bottom are shares of the panel's height counted from its lower edge, so top must be the
// larger. 0.93 and 0.72 on a height of 760 give a row 159.6 high; the width is 0.84 of 850, or
// 714.
Engine::UI::Text& nameWindowText(const std::shared_ptr<Engine::Object>& panel, const char* name, float top, float bottom) {
    auto& rect = Builder::rect(name, panel, {0.08f, bottom}, {0.92f, top}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& text = Builder::text(rect, Builder::textColor);
    text.setIsWordWrapping(true);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    text.setRaycastTarget(false);
    return text;
}

} // namespace

UI::MainMenu::ButtonTournament& MainMenuSceneTournament::buildButton(const std::shared_ptr<Engine::Object>& canvas,
                                                                     Engine::Vector2 anchor) {
    // The plate is needed here: its text is passed on as parts.uiText, which would otherwise be
    // null.
    auto made = MainMenuSceneButtons::buildRoundButton(canvas, "ButtonTournament", anchor, true);
    UI::MainMenu::ButtonTournament::Parts parts;
    parts.uiButton = made.button;
    // The three pictures fill the same icon place and are all left visible here. The button gets a
    // pointer to each, so it can tell them apart when choosing what to show.
    parts.uiImageStars = &MainMenuSceneButtons::addIcon(made, "Stars", "Sprites/UI/MainMenu/TournamentStars");
    parts.uiImageCrosswordWordLetters = &MainMenuSceneButtons::addIcon(made, "CrosswordWordLetters", "Sprites/UI/MainMenu/TournamentLetters");
    parts.uiImageAdditionalWords = &MainMenuSceneButtons::addIcon(made, "AdditionalWords", "Sprites/UI/MainMenu/TournamentHiddenWords");
    parts.uiText = made.text;
    UI::Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    return *made.object->addComponent<UI::MainMenu::ButtonTournament>(parts, effect, settings);
}

UI::MainMenu::TournamentWindow& MainMenuSceneTournament::buildWindow(const std::shared_ptr<Engine::Object>& canvas,
                                                                     UI::Gift::GiftScreen* giftScreen) {
    auto window = Builder::universalWindow(canvas, "TournamentWindow", windowWidth);
    auto& content = *window.content;
    Builder::universalLabel(content, "Title", titleHeight, "tournament.title");
    UI::MainMenu::TournamentWindow::Parts parts;
    // Made without a text key, unlike the title and the timer, and kept in parts so that the
    // window can reach it.
    parts.uiDesc = &Builder::universalLabel(content, "Description", descriptionHeight);
    parts.uiDesc->setFontSizeLimit(UI::Style::captionTextSize);
    parts.uiTimer = &Builder::universalTimer(content, "Timer", timerHeight, "tournament.timer");
    parts.uiTable = &Builder::universalTable(content, "Table", tableHeight, tableWidth);
    // Title icons and counter sprites are loaded for all three kinds of tournament while the
    // window is built, so the window has them at hand whichever kind it shows.
    parts.spriteTitleIconStars = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/TitleTournamentStars");
    parts.spriteTitleIconCrosswordWordLetters = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/TitleTournamentLetters");
    parts.spriteTitleIconAdditionalWords = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/TitleTournamentHiddenWords");
    parts.spriteCounterStars = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/CounterStars");
    parts.spriteCounterCrosswordWordLetters = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/CounterLetters");
    parts.spriteCounterAdditionalWords = ResourceDatabase::loadSprite("Sprites/UI/MainMenu/CounterHiddenWords");
    parts.uiGiftScreen = giftScreen;
    // After the window, so the chest flies over it; it takes no taps.
    parts.uiRectTransformChestParent = &Builder::stretched("TournamentChestLayer", canvas);
    // parts is moved into the window, so it has to be complete by now, the chest layer included,
    // and must not be read afterwards.
    return *window.frame->getObject()->addComponent<UI::MainMenu::TournamentWindow>("Tournament", std::move(parts));
}

UI::MainMenu::NameWindow& MainMenuSceneTournament::buildNameWindow(const std::shared_ptr<Engine::Object>& canvas) {
    // Over the whole screen, not only the layout: the menu beside it is under the window too.
    auto& darkness = *Engine::UI::RectTransform::of(UI::DarknessScreen::create(canvas, "NameWindowDarkness").object());
    // Made after the darkness and beside it under the canvas, so the panel is drawn on top. The
    // darkness is not a child of the panel, which is why the window gets its own pointer to it.
    auto& root = Builder::rect("NameWindow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, nameWindowSize);
    Builder::windowFrame(root);
    auto panel = root.getObject();
    UI::MainMenu::NameWindow::Parts parts;
    parts.uiRectTransformScreenDarkness = &darkness;
    parts.uiTextDescription = &nameWindowText(panel, "Description", 0.93f, 0.72f);
    // Takes 0.52 to 0.66 of the height, or 106.4 units, between the description, which ends at
    // 0.72, and the comment, which starts at 0.46. Moving one row means checking its neighbours.
    auto& input = Builder::rect("InputName", panel, {0.1f, 0.52f}, {0.9f, 0.66f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Builder::image(input, Engine::Color::white(), "Sprites/UI/MainMenu/InputField");
    auto& typed = Builder::stretched("Text", input.getObject());
    // The placeholder below uses the same insets, so the hint and the typed name start at the same
    // spot. Change both together.
    typed.setOffsetMin({30, 10});
    typed.setOffsetMax({-30, -10});
    auto& typedLabel = Builder::text(typed, Builder::textColor);
    // A name stays on one line: a long one shrinks to minBodyTextSize and does not wrap.
    typedLabel.setIsWordWrapping(false);
    typedLabel.setIsAutoSizing(true);
    typedLabel.setFontSizeMin(UI::Style::minBodyTextSize);
    auto& placeholderRect = Builder::stretched("Placeholder", input.getObject());
    placeholderRect.setOffsetMin({30, 10});
    placeholderRect.setOffsetMax({-30, -10});
    // Grey enough to tell from a typed name, dark enough to read.
    auto& placeholder = Builder::text(placeholderRect, {0.36f, 0.36f, 0.4f, 1.0f});
    placeholder.setIsWordWrapping(false);
    placeholder.setIsAutoSizing(true);
    placeholder.setFontSizeMin(UI::Style::minBodyTextSize);
    // The hint lies over the typed text and the field, so it must not catch the taps meant for
    // them.
    placeholder.setRaycastTarget(false);
    // Added after both labels because it is given their Text components, looked up on the objects
    // made above.
    auto field = input.getObject()->addComponent<Engine::UI::InputField>();
    field->setTextComponent(typed.getObject()->getComponent<Engine::UI::Text>());
    field->setPlaceholder(placeholderRect.getObject()->getComponent<Engine::UI::Text>());
    parts.uiInputName = field.get();
    parts.uiTextComment = &nameWindowText(panel, "Comment", 0.46f, 0.3f);
    auto& ok = Builder::universalButton(panel, "ButtonOk", {0, 0}, {440, 110}, "tournament.nameWindow.ok");
    // Moves the button's anchor to a point 14 percent up the panel, in the middle; the {0, 0}
    // passed above is then an offset from that point.
    ok.getRectTransform().setAnchors({0.5f, 0.14f}, {0.5f, 0.14f});
    parts.uiButtonOk = &ok;
    // The animator goes on the same object as NameWindow and before it, the order buildRoundButton
    // prepares for its elements too.
    UI::Anim::ElementClips::addAnimator(panel);
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    // Makes the window start out hidden; the menu buttons leave this setting at its default.
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return *panel->addComponent<UI::MainMenu::NameWindow>(parts, settings);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
