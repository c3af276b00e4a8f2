/*
 * Builds the game scene's screen in code, then passes the controller's calls on to the part that
 * handles them. The build step makes objects from back to front, since later siblings are drawn
 * over earlier ones, so its order of steps is also the layer order. After it, initElements readies
 * the parts, formCrossword and formLetters fill the grid and the ring, and the show and hide
 * methods animate them. Ring and composed word are not linked here: the caller feeds letters to
 * the word area and keeps the two in step. A ribbon's end and a refused ribbon both reach one
 * stored handler.
 */
#include "puzzle/scenecontrollers/GameSceneBoard.h"

#include "data/backgrounds/Manager.h"
#include "data/utils/LoadUtils.h"
#include "data/utils/MathUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/base/window/Manager.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "puzzle/ui/game/hints/HintExperience.h"
#include "puzzle/ui/game/ring/LetterButton.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/ring/LettersContainer.h"
#include "puzzle/ui/game/ring/LettersLines.h"
#include "puzzle/ui/game/ScreenReplica.h"
#include "puzzle/ui/game/starsbar/StarsProgressBar.h"
#include "puzzle/ui/game/wordarea/WordArea.h"
#include "puzzle/scenecontrollers/GameSceneReplica.h"
#include "puzzle/scenecontrollers/GameSceneStarsBar.h"
#include "shop/ShopBuilder.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButton.h"
#include "puzzle/scenecontrollers/GameSceneTutorial.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "ui/background/Controller.h"
#include "ui/Base.h"
#include "ui/Style.h"
#include "ui/UniversalButton.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/notification/NotificationController.h"
#include "puzzle/ui/tutorial/Controller.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Engine::UI::RectTransform;

// Makes a rect that fills the part of its parent between the two anchors. With the size delta at
// zero, anchors (0, 0) and (1, 1) cover the whole parent, and (0.05, 0) to (0.95, 1) leave a
// twentieth of its width free on either side.
std::shared_ptr<Engine::Object> makeRect(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                                         Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setSizeDelta({0.0f, 0.0f});
    return object;
}

// The returned pointer does not own the image. The component belongs to its object, so the pointer
// is good for as long as that object keeps it.
Engine::UI::Image* addImage(const std::shared_ptr<Engine::Object>& object, Engine::Color color, const char* spritePath) {
    auto image = object->addComponent<Engine::UI::Image>();
    image->setColor(color);
    image->setSprite(Engine::ResourceDatabase::loadSprite(spritePath));
    return image.get();
}

// The composed word's letters, its place and the ring under it, in canvas units from the
// layout's bottom: a taller screen gives its extra height to the grid above them.
constexpr float wordLetterSize = 90.0f;
// A 90-unit letter centred here spans 843 to 933. That lies between the ring plate's top edge, 460
// + 730 / 2 = 825, and the grid's bottom at 941, so a change to one of these values has to be
// checked against the others.
constexpr float wordAreaY = 888.0f;
constexpr float ringY = 460.0f;
constexpr float ringPlateSide = 730.0f;
// The grid's area: from just above the composed word to just below the top bar.
constexpr float crosswordBottom = 941.0f;
constexpr float crosswordTopMargin = 192.0f;

// A round button of the style's colour with a white icon in its middle.
Engine::UI::Button* makeButton(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                               Engine::Vector2 position, float side, const char* iconPath,
                               Engine::Color color = UI::Style::accent) {
    // The position is measured from the new object's default anchors. A caller that needs other
    // anchors sets them afterwards on the button's object, as the dictionary button does.
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta({side, side});
    addImage(object, color, UI::Style::roundButtonSprite);
    auto button = object->addComponent<Engine::UI::Button>();
    auto icon = RectTransform::createObject("Icon", object);
    // The sizes follow the side: for a button of 120 the icon is 67.2 units wide and sits 3.6
    // above the middle.
    RectTransform::of(icon)->setAnchoredPosition({0.0f, side * 0.03f});
    RectTransform::of(icon)->setSizeDelta({side * 0.56f, side * 0.56f});
    // The icon takes no raycasts, which leaves the round image behind it as the touch target.
    addImage(icon, Engine::Color::white(), iconPath)->setRaycastTarget(false);
    return button.get();
}

// A control a level tutorial took out of the scene stays out.
bool isHiddenForever(const Engine::Object& object) {
    // An object without such a control counts as not hidden, so it can be shown and hidden freely.
    auto control = object.getComponent<UI::Anim::Base>();
    return control && control->getIsHiddenImmediatelyAndForever();
}

} // namespace

// Makes the screen in one pass and returns it complete. The parts are kept mostly as plain
// pointers to components owned by their objects, and several steps use what an earlier step made,
// so moving a step can change both the layering and what is there to be used.
std::unique_ptr<GameSceneBoard> GameSceneBoard::build() {
    // The constructor is private, which std::make_unique cannot reach, so the object is made with
    // new and handed to the unique_ptr at once.
    std::unique_ptr<GameSceneBoard> board(new GameSceneBoard());
    auto canvas = Engine::UI::Canvas::create("Canvas");
    board->canvas_ = canvas;
    // Loaded once here and reused for every "+N" label that showHintExperience makes.
    board->experienceIcon_ = Engine::ResourceDatabase::loadSprite(UI::Style::experienceIcon);

    // The player's background over the whole screen, blurred and darkened so the board and its
    // texts stand out from it (the darkening stands for the vignette too).
    board->background_ = UI::Background::Controller::create(canvas).get();
    board->background_->setIsSoftPicture(true);
    // Without the backgrounds manager the init is left out here, and the picture waits for
    // showBackground or initElements, which call init with no such check.
    if (Managers::Backgrounds::Manager::getIsCreated()) board->background_->init();
    board->background_->setPictureColor(backgroundShade);
    board->background_->hideVignette();

    // Top bar: coins on the right, the stars bar on the left, the back and settings buttons between.
    board->shopControlPanel_ = UI::Shop::ShopBuilder::buildControlPanel(canvas);
    // Just the buttons for now. The windows they belong to are made by buildWindows at the very
    // end, so that they lie over everything else.
    board->windows_ = GameSceneWindows::buildButtons(canvas);

    board->starsProgressBar_ = GameSceneStarsBar::build(canvas);

    // The grid fills the upper part below the top bar, above the composed word.
    auto crossword = makeRect("Crossword", canvas, {0.05f, 0.0f}, {0.95f, 1.0f});
    // Lower and upper margins are fixed, so the grid's height is the canvas height less 941 + 192
    // = 1133. A canvas 1920 units high leaves 787 for it, and one of 2400 leaves 1267.
    RectTransform::of(crossword)->setOffsetMin({0.0f, crosswordBottom});
    RectTransform::of(crossword)->setOffsetMax({0.0f, -crosswordTopMargin});
    auto opened = RectTransform::createObject("OpenedCells", crossword);
    // Made after the opened cells' layer, so closed cells are drawn over opened ones where the two
    // meet.
    auto closed = RectTransform::createObject("ClosedCells", crossword);
    auto cellSprite = Utils::LoadUtils::loadSpriteFromDatabase(UI::Game::CrosswordCell::closedSpritePath);
    board->crossword_ =
        crossword->addComponent<UI::Game::Crossword>(UI::Game::CrosswordCell::stockTemplate(cellSprite), opened, closed).get();

    auto wordArea = RectTransform::createObject("WordArea", canvas);
    // Between the grid and the ring's top edge, touching neither.
    RectTransform::of(wordArea)->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // The anchors sit at the bottom middle, so this height counts up from the canvas's lower edge
    // and stays the same on taller screens.
    RectTransform::of(wordArea)->setAnchoredPosition({0.0f, wordAreaY});
    RectTransform::of(wordArea)->setSizeDelta({1000.0f, wordLetterSize * 1.2f});
    // The animator has its controller before WordArea joins the object with the animation settings
    // that refer to the same set of clips.
    wordArea->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());
    UI::Anim::Base::Settings wordAreaSettings;
    wordAreaSettings.animations = UI::Anim::ElementClips::animations();
    board->wordArea_ =
        wordArea->addComponent<UI::Game::WordArea>(UI::Game::WordArea::stockWordTemplate(wordLetterSize), wordAreaSettings).get();

    // The ring in the lower part, its buttons around it.
    auto ring = RectTransform::createObject("Letters", canvas);
    RectTransform::of(ring)->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    RectTransform::of(ring)->setAnchoredPosition({0.0f, ringY});
    // The plate's face reaches past the ring's radius, so the letters' circles stay inside its rim.
    RectTransform::of(ring)->setSizeDelta({ringPlateSide, ringPlateSide});
    // The normal letters are dark on a clear circle: they read on this light plate.
    auto plate = makeRect("Plate", ring, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The plate is decoration. With raycasts off it does not catch the touches meant for the ring.
    addImage(plate, Engine::Color::white(), UI::Style::ringPlateSprite)->setRaycastTarget(false);
    // Lines are made after the plate and before the letters' container, which draws them over the
    // plate and under the letters.
    auto lines = makeRect("LettersLines", ring, {0.0f, 0.0f}, {1.0f, 1.0f});
    lines->addComponent<Engine::UI::CanvasRenderer>();
    auto container = makeRect("LettersContainer", ring, {0.0f, 0.0f}, {1.0f, 1.0f});
    UI::Game::Letters::Parts parts;
    // The letter template goes through the tutorial's helper before Letters receives it, whereas
    // the buttons further down are marked as finished objects.
    parts.uiLetterTemplate = GameSceneTutorial::withLetterElement(UI::Game::Letters::stockLetterTemplate());
    parts.uiLettersContainer = container->addComponent<UI::Game::LettersContainer>().get();
    parts.uiLettersLines = lines->addComponent<UI::Game::LettersLines>().get();
    parts.uiButtonShuffle = makeButton("Shuffle", ring, {0.0f, 0.0f}, 120.0f, UI::Style::shuffleIcon);
    // OK and Cancel sit at the upper right and upper left corners of the ring's square. At (330,
    // 330) a button's middle is about 467 units from the ring's centre, outside the plate's half
    // side of 365.
    auto ok = makeButton("Ok", ring, {330.0f, 330.0f}, 120.0f, UI::Style::okIcon, UI::Style::good);
    auto cancel = makeButton("Cancel", ring, {-330.0f, 330.0f}, 120.0f, UI::Style::cancelIcon, UI::Style::bad);
    parts.uiButtonOk = ok->getObject()->addComponent<UI::Game::LetterButton>(ok).get();
    parts.uiButtonCancel = cancel->getObject()->addComponent<UI::Game::LetterButton>(cancel).get();
    // No word is being composed when the screen is made, so both buttons start hidden.
    parts.uiButtonOk->hide();
    parts.uiButtonCancel->hide();
    // The parts are moved into Letters, so the local copy must not be read after this line. The
    // tutorial further down fetches the shuffle button through getParts for that reason.
    board->letters_ = ring->addComponent<UI::Game::Letters>(std::move(parts)).get();

    // This makes the button alone. The dimming layer, window and gift screen follow in
    // buildLayers, and until then their pointers are null.
    board->additionalWords_ = GameSceneAdditionalWords::build(canvas);
    board->extraButton_ = board->additionalWords_.getButton()->getObject();
    // This button is marked with an ID of its own, while the other buttons marked below pass none.
    GameSceneTutorial::markElement(*board->extraButton_, GameSceneTutorial::additionalWordsButtonID);
    // The position is given before the anchors are moved to the bottom middle, and from then on it
    // reads as 420 units right of the centre line and 400 above the bottom edge.
    auto* dictionaryButton = makeButton("wordDescriptionDictionaryButton", canvas, {420.0f, 400.0f}, 120.0f,
                                         UI::Style::dictionaryIcon, UI::Style::hint);
    board->dictionaryButton_ = dictionaryButton->getObject();
    // Beside the ring, from the layout's bottom as the ring is.
    RectTransform::of(board->dictionaryButton_)->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    board->wordDescriptionDictionaryButton_ =
        board->dictionaryButton_
            ->addComponent<UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButton>(
                dictionaryButton, UI::Anim::EmergenceAndDisappearance::Effect{}, UI::Anim::Base::Settings{})
            .get();
    GameSceneTutorial::markElement(*board->dictionaryButton_);
    // Must come before the hint layer, which is built around the hammer button's object.
    board->hintButtons_ = GameSceneHintButtons::build(canvas);
    GameSceneTutorial::markElement(*board->hintButtons_.getLight()->object());
    GameSceneTutorial::markElement(*board->hintButtons_.getHammer()->object());
    GameSceneTutorial::markElement(*board->hintButtons_.getZipper()->object());

    board->screenReplica_ = GameSceneReplica::build(canvas);

    // The scene's windows sit over its play elements, the banner over them; one stack serves them all.
    if (!Managers::Window::Manager::getIsCreated()) UI::ToolkitBuilder::windowStack(canvas);
    // Made after the check above, so a window stack exists by the time this window is created.
    board->acquisitionAdditionalWordsWindow_ = &UI::Game::AcquisitionAdditionalWordsWindow::create(canvas);

    board->banner_ = &UI::ToolkitBuilder::banner(canvas, {0.0f, 300.0f}, 1000.0f);
    auto banner = board->banner_->getObject();
    // The layer is given the grid and the hammer button by reference, so both have to exist by
    // now.
    board->hintLayer_ = GameSceneHintLayer::build(canvas, *crossword, *board->hintButtons_.getHammer()->object());
    board->wordDescriptionDictionary_ = GameSceneWordDescriptionDictionary::build(canvas, board->banner_);
    // The meanings window opens the shop over itself, its dimming included.
    board->shopScreen_ = UI::Shop::ShopBuilder::buildScreen(canvas);
    // The banner tells of advertisement outcomes over the open window too.
    banner->setSiblingIndex(canvas->getChildren().size() - 1);
    // Over the whole play area, the banner included.
    board->additionalWords_.buildLayers(canvas);
    // The lessons cover the play and the dictionary they teach.
    board->tutorial_ = GameSceneTutorial::build(canvas, *board->letters_, *board->letters_->getParts().uiButtonShuffle);
    // Last: the settings and language windows interrupt a lesson and cover it.
    board->windows_.buildWindows(canvas);
    // From here on the methods below use the parts without null checks, relying on each pointer
    // having been set above.
    return board;
}

// Fills the grid first and then connects the two interfaces, so they are not yet in place while
// the cells are being formed. Their addresses are handed over, so both objects must outlive the
// grid's use of them.
void GameSceneBoard::formCrossword(const Common::CrosswordBase::Crossword& crossword,
                                   Interfaces::Game::IHintsState& hintsState, Interfaces::Game::IWordOpened& wordOpened) {
    crossword_->form(crossword);
    crossword_->setHintsStateInterface(&hintsState);
    crossword_->setWordOpenedInterface(&wordOpened);
}

// The verdict comes from the grid, and nothing is opened or animated by this class in response.
// The caller picks openWord, quakeOpenedWord or one of the feedback methods below.
Enums::Game::CrosswordResultCheck GameSceneBoard::checkWord(const Common::LetterString& letters) {
    return crossword_->checkWord(letters);
}
void GameSceneBoard::openWord(const Common::LetterString& word, bool isWithoutAnimation, bool isSkipEvent) {
    crossword_->openWord(word, isWithoutAnimation, isSkipEvent);
}
void GameSceneBoard::openLetter(const Common::LetterString& word, int letterIndex, bool isWithoutAnimation,
                                bool isSkipEvent) {
    crossword_->openLetter(word, letterIndex, isWithoutAnimation, isSkipEvent);
}
void GameSceneBoard::quakeOpenedWord(const Common::LetterString& word) { crossword_->quakeOpenedWord(word); }
bool GameSceneBoard::checkVictory() { return crossword_->checkVictory(); }
void GameSceneBoard::showCrossword() { crossword_->showAnim(); }
void GameSceneBoard::hideCrossword() { crossword_->hideAnim(); }

// Connects the interfaces before forming the ring, the reverse of formCrossword, so they are in
// place while the letters are made. Both objects are held by address and must outlive the ring's
// use of them.
void GameSceneBoard::formLetters(const Common::LetterString& letters, Interfaces::Game::ILettersAddition& lettersAddition,
                                 Interfaces::Game::ILettersChecking& lettersChecking) {
    letters_->setLettersAdditionInterface(&lettersAddition);
    letters_->setLettersCheckingInterface(&lettersChecking);
    letters_->form(letters);
}
void GameSceneBoard::lockLetters() { letters_->lockInput(); }
void GameSceneBoard::unlockLetters() { letters_->unlockInput(); }

// This and the three methods after it answer a finished word. The word area and the ring each play
// their own response, so both must be told or one would be left showing the old state.
void GameSceneBoard::doNotEnoughLetters() {
    wordArea_->doNotEnoughLetters();
    letters_->doNotEnoughLetters();
}
void GameSceneBoard::doJustOpened() {
    wordArea_->doJustOpened();
    letters_->doJustOpened();
}
void GameSceneBoard::doAlreadyOpen() {
    wordArea_->doAlreadyOpen();
    letters_->doAlreadyOpen();
}
void GameSceneBoard::doNotFound() {
    wordArea_->doNotFound();
    letters_->doNotFound();
}

// Changes the composed word alone. The ring's selection is not touched, so the caller has to
// report each letter taken or given back.
void GameSceneBoard::addLetter(const std::string& letter) { wordArea_->addLetter(letter); }
void GameSceneBoard::removeLastLetter() { wordArea_->removeLastLetter(); }
void GameSceneBoard::clearWord() { wordArea_->clear(); }

// A request to show is ignored once a tutorial has hidden the button for good. A request to hide
// goes through in either case.
void GameSceneBoard::setIsExtraButtonShown(bool isShown) {
    if (isShown && isHiddenForever(*extraButton_)) return;
    extraButton_->setActive(isShown);
}
void GameSceneBoard::setIsWordDescriptionDictionaryButtonShown(bool isShown) {
    if (isShown && isHiddenForever(*dictionaryButton_)) return;
    dictionaryButton_->setActive(isShown);
}

void GameSceneBoard::setStarsProgress(float progress) { starsProgressBar_->setProgress(progress); }

int GameSceneBoard::getStarsCount() const { return starsProgressBar_->getStarsCount(); }

// The ribbon gets a small forwarding handler, and the real one stays in the board, where
// showScreenReplica can call it for a ribbon that never appeared. The forwarder holds this board's
// address and reads the member at call time, so an empty handler is allowed.
void GameSceneBoard::setScreenReplicaCompletedEvent(ScreenReplicaCompletedEvent completedEvent) {
    replicaCompletedEvent_ = std::move(completedEvent);
    screenReplica_->setCompletedEvent([this](Enums::Game::ScreenReplicaType type) {
        if (replicaCompletedEvent_) replicaCompletedEvent_(type);
    });
}

void GameSceneBoard::showScreenReplica(const std::string& text, int experienceCount, int coinsCount,
                                       Enums::Game::ScreenReplicaType type, bool isBlocking) {
    // One ribbon at a time: a refused one completes at once, so nothing waits on it.
    if (text.empty() || !screenReplica_->showAnim(text, experienceCount, coinsCount, type, isBlocking)) {
        // This runs before showScreenReplica returns, so a caller must have its own state ready
        // before it asks for a ribbon.
        if (replicaCompletedEvent_) replicaCompletedEvent_(type);
    }
}

void GameSceneBoard::showHintExperience(UI::Game::CrosswordCell& uiCell, int count) {
    // One label per opening, made here and gone by itself when it has risen, below the top bar.
    auto object = Engine::instantiate(UI::Game::HintExperience::stockTemplate(experienceIcon_), "HintExperience", canvas_);
    // The top bar's edge is measured anew for each label, so the limit follows the bar's present
    // position.
    if (auto label = object->getComponent<UI::Game::HintExperience>()) label->init(uiCell, count, getTopBarBottom());
}

// Takes the lowest bottom edge among the stars bar, the back and settings buttons and the coin
// panel. With edges at 1750, 1742, 1740 and 1738 and a screen scale of 1, the result is 1738 - 16
// = 1722.
float GameSceneBoard::getTopBarBottom() const {
    // Starting from infinity lets the first real edge win. If no element is there the result stays
    // infinite, which sets no limit.
    float bottom = std::numeric_limits<float>::infinity();
    const Engine::Object* bar[] = {starsProgressBar_ ? starsProgressBar_->getObject().get() : nullptr,
                                   windows_.getBackButton() ? windows_.getBackButton()->getObject().get() : nullptr,
                                   windows_.getSettingsButton() ? windows_.getSettingsButton()->getObject().get() : nullptr,
                                   shopControlPanel_ ? shopControlPanel_->getObject().get() : nullptr};
    for (const Engine::Object* element : bar) {
        const auto* rect = element ? RectTransform::of(element) : nullptr;
        if (!rect) continue;
        const Engine::UI::Rect local = rect->getRect();
        // The rect's x and y are its lower left corner in its own space. It is turned into world
        // space because the elements have different parents and anchors, and their local values
        // cannot be compared.
        bottom = std::min(bottom, rect->localToWorld({local.x, local.y, 0.0f}).y);
    }
    // A little room under the bar, as between the bar's own elements.
    return bottom - Utils::MathUtils::localYToScreen(topBarClearance);
}

void GameSceneBoard::showBanner(const std::string& text) { banner_->showAnim(text); }
void GameSceneBoard::setCoinsCount(int coinsCount) { shopControlPanel_->setCoinsCount(coinsCount); }

// The background's init is also called by initElements and possibly by build, so it can run more
// than once on the same background.
void GameSceneBoard::showBackground() { background_->init(); }

// The grid and the word area are not among these: they get their content from formCrossword and
// addLetter.
void GameSceneBoard::initElements() {
    background_->init();
    shopControlPanel_->init();
    starsProgressBar_->init();
    screenReplica_->init();
    letters_->init();
    banner_->init();
    hintButtons_.initElements();
    windows_.initElements();
    additionalWords_.initElements();
    wordDescriptionDictionaryButton_->init();
}
// The coin panel is handled apart from the rest, so it can stay in place while the other elements
// come and go. The grid is in neither group and has showCrossword and hideCrossword.
void GameSceneBoard::showElements() {
    shopControlPanel_->showAnim();
    showElementsButShopControlPanel();
}
UI::Tutorial::Controller* GameSceneBoard::getTutorialController() const { return tutorial_.getController(); }
void GameSceneBoard::setTutorialElementInterface(Interfaces::Tutorial::IElement* elementInterface) {
    letters_->setTutorialElementInterface(elementInterface);
}
void GameSceneBoard::endTutorialWordSelection() { letters_->onTutorialWordSelectionEnded(); }

void GameSceneBoard::hideElements() {
    shopControlPanel_->hideAnim();
    hideElementsButShopControlPanel();
}
void GameSceneBoard::showElementsButShopControlPanel() {
    starsProgressBar_->showAnim();
    letters_->showAnim();
    hintButtons_.showElements();
    windows_.showElements();
    additionalWords_.getButton()->showAnim();
    wordDescriptionDictionaryButton_->showAnim();
}
// Mirrors showElementsButShopControlPanel part by part. An element added to one has to be added to
// the other, or it would stay on screen or never come back.
void GameSceneBoard::hideElementsButShopControlPanel() {
    starsProgressBar_->hideAnim();
    letters_->hideAnim();
    hintButtons_.hideElements();
    windows_.hideElements();
    additionalWords_.getButton()->hideAnim();
    wordDescriptionDictionaryButton_->hideAnim();
}

// Covers the same four buttons as unlockHintButtons. A button missing from one of the two lists
// would stay usable during a lock or stay locked after it.
void GameSceneBoard::lockHintButtons() {
    hintButtons_.getLight()->lockInput();
    hintButtons_.getLightForAdvertising()->lockInput();
    hintButtons_.getHammer()->lockInput();
    hintButtons_.getZipper()->lockInput();
}
void GameSceneBoard::unlockHintButtons() {
    hintButtons_.getLight()->unlockInput();
    hintButtons_.getLightForAdvertising()->unlockInput();
    hintButtons_.getHammer()->unlockInput();
    hintButtons_.getZipper()->unlockInput();
}

void GameSceneBoard::setWindowEvents(WindowEvents events) {
    // The windows take the events while the set is still whole. The two lines below move handlers
    // out of it, so they must come last.
    windows_.setEvents(events);
    shopControlPanel_->setShopClickEvent(std::move(events.shopClicked));
    shopControlPanel_->setExclamationMarkEvent(std::move(events.shopExclamationMark));
}
bool GameSceneBoard::showSettingsWindow() { return windows_.showSettingsWindow(); }
UI::Shop::ShopScreen* GameSceneBoard::getShopScreen() { return shopScreen_; }
int GameSceneBoard::getClosedCellsCount() const { return crossword_->getClosedCellsCount(); }

// Besides picking a cell this changes the grid's state, so it is not a plain query and should be
// called once for each hint.
UI::Game::CrosswordCell* GameSceneBoard::getRandomClosedLetterAndMakeItIndependent() {
    return crossword_->getRandomClosedLetterAndMakeItIndependent();
}

// The hint layer made in build creates the animation, and the caller receives a shared pointer to
// its object.
std::shared_ptr<Engine::Object> GameSceneBoard::makeHintAnimation(HintAnimationType type, UI::Game::CrosswordCell& uiCell,
                                                                  int positionIndex) {
    return hintLayer_.makeAnimation(type, uiCell, positionIndex);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
