#include "puzzle/scenecontrollers/GameSceneBoard.h"

#include "data/utils/LoadUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/Crossword.h"
#include "puzzle/ui/game/CrosswordCell.h"
#include "puzzle/ui/game/LetterButton.h"
#include "puzzle/ui/game/Letters.h"
#include "puzzle/ui/game/LettersContainer.h"
#include "puzzle/ui/game/LettersLines.h"
#include "puzzle/ui/game/WordArea.h"
#include "services/shop/ShopControlPanel.h"
#include "ui/Base.h"
#include "ui/anim/ElementClips.h"
#include "ui/notification/NotificationController.h"

#include <algorithm>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Engine::UI::RectTransform;

std::shared_ptr<Engine::Object> makeRect(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                                         Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setSizeDelta({0.0f, 0.0f});
    return object;
}

Engine::UI::Text* addText(const std::shared_ptr<Engine::Object>& object, float fontSize) {
    auto text = object->addComponent<Engine::UI::Text>();
    text->setFontSize(fontSize);
    text->setColor(Engine::Color::white());
    text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    return text.get();
}

Engine::UI::Button* makeButton(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                               Engine::Vector2 position, Engine::Vector2 size, const std::string& caption) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    object->addComponent<Engine::UI::Image>()->setColor({0.898f, 0.5843f, 0.1725f});
    auto button = object->addComponent<Engine::UI::Button>();
    auto label = RectTransform::createObject("Text", object);
    RectTransform::of(label)->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectTransform::of(label)->setSizeDelta({0.0f, 0.0f});
    addText(label, size.y * 0.5f)->setText(caption);
    return button.get();
}

// The praise line: shows one text at a time for a while, then reports its type.
class ScreenReplicaLine final : public UI::Base {
public:
    explicit ScreenReplicaLine(Engine::UI::Text* text) : text_(text) {}

    bool getIsShowing() const { return isShowing_; }
    const std::string& getText() const { return shownText_; }
    void showText(const std::string& text, Enums::Game::ScreenReplicaType type,
                  GameBoard::ScreenReplicaCompletedEvent* completedEvent) {
        isShowing_ = true;
        shownText_ = text;
        type_ = type;
        completedEvent_ = completedEvent;
        text_->setText(text);
        startTimer(GameSceneBoard::replicaTime, true);
    }

protected:
    void onTimerEndedEvent(float) override {
        isShowing_ = false;
        shownText_.clear();
        text_->setText("");
        if (completedEvent_ && *completedEvent_) (*completedEvent_)(type_);
    }

private:
    Engine::UI::Text* text_;
    bool isShowing_ = false;
    std::string shownText_;
    Enums::Game::ScreenReplicaType type_ = Enums::Game::ScreenReplicaType::exclamation;
    GameBoard::ScreenReplicaCompletedEvent* completedEvent_ = nullptr;
};

ScreenReplicaLine* findReplica(const std::shared_ptr<Engine::Object>& canvas) {
    auto object = canvas ? canvas->findChild("Replica") : nullptr;
    return object ? object->getComponent<ScreenReplicaLine>().get() : nullptr;
}

} // namespace

std::unique_ptr<GameSceneBoard> GameSceneBoard::build() {
    std::unique_ptr<GameSceneBoard> board(new GameSceneBoard());
    auto canvas = Engine::UI::Canvas::create("Canvas");
    board->canvas_ = canvas;

    auto background = makeRect("Background", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
    background->addComponent<Engine::UI::Image>()->setColor({0.1f, 0.12f, 0.2f});

    // Top bar: coins on the right, the stars bar on the left.
    auto panel = RectTransform::createObject("ShopControlPanel", canvas);
    RectTransform::of(panel)->setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    RectTransform::of(panel)->setPivot({1.0f, 1.0f});
    RectTransform::of(panel)->setAnchoredPosition({-30.0f, -30.0f});
    RectTransform::of(panel)->setSizeDelta({260.0f, 100.0f});
    panel->addComponent<Engine::UI::Image>()->setColor({0.2f, 0.22f, 0.32f});
    auto coins = RectTransform::createObject("Coins", panel);
    RectTransform::of(coins)->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectTransform::of(coins)->setSizeDelta({0.0f, 0.0f});
    board->shopControlPanel_ = panel->addComponent<UI::Shop::ShopControlPanel>(addText(coins, 60.0f)).get();

    auto stars = RectTransform::createObject("StarsProgressBar", canvas);
    RectTransform::of(stars)->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    RectTransform::of(stars)->setPivot({0.0f, 1.0f});
    RectTransform::of(stars)->setAnchoredPosition({30.0f, -30.0f});
    RectTransform::of(stars)->setSizeDelta({500.0f, 100.0f});
    stars->addComponent<Engine::UI::Image>()->setColor({0.2f, 0.22f, 0.32f});
    auto fill = makeRect("Fill", stars, {0.0f, 0.0f}, {0.0f, 1.0f});
    RectTransform::of(fill)->setPivot({0.0f, 0.5f});
    fill->addComponent<Engine::UI::Image>()->setColor({0.98f, 0.8f, 0.2f});
    board->starsFill_ = RectTransform::of(fill);
    auto starsLabel = makeRect("Stars", stars, {0.0f, 0.0f}, {1.0f, 1.0f});
    board->starsText_ = addText(starsLabel, 60.0f);

    // The grid fills the upper half below the top bar.
    auto crossword = makeRect("Crossword", canvas, {0.05f, 0.47f}, {0.95f, 0.9f});
    auto opened = RectTransform::createObject("OpenedCells", crossword);
    auto closed = RectTransform::createObject("ClosedCells", crossword);
    auto cellSprite = Utils::LoadUtils::loadSpriteFromDatabase(UI::Game::CrosswordCell::closedSpritePath);
    board->crossword_ =
        crossword->addComponent<UI::Game::Crossword>(UI::Game::CrosswordCell::stockTemplate(cellSprite), opened, closed).get();

    auto wordArea = RectTransform::createObject("WordArea", canvas);
    RectTransform::of(wordArea)->setAnchoredPosition({0.0f, -120.0f});
    RectTransform::of(wordArea)->setSizeDelta({1000.0f, 140.0f});
    wordArea->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());
    UI::Anim::Base::Settings wordAreaSettings;
    wordAreaSettings.animations = UI::Anim::ElementClips::animations();
    board->wordArea_ =
        wordArea->addComponent<UI::Game::WordArea>(UI::Game::WordArea::stockWordTemplate(110.0f), wordAreaSettings).get();

    // The ring in the lower part, its buttons around it.
    auto ring = RectTransform::createObject("Letters", canvas);
    RectTransform::of(ring)->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    RectTransform::of(ring)->setAnchoredPosition({0.0f, 480.0f});
    RectTransform::of(ring)->setSizeDelta({700.0f, 700.0f});
    auto lines = makeRect("LettersLines", ring, {0.0f, 0.0f}, {1.0f, 1.0f});
    lines->addComponent<Engine::UI::CanvasRenderer>();
    auto container = makeRect("LettersContainer", ring, {0.0f, 0.0f}, {1.0f, 1.0f});
    UI::Game::Letters::Parts parts;
    parts.uiLetterTemplate = UI::Game::Letters::stockLetterTemplate();
    parts.uiLettersContainer = container->addComponent<UI::Game::LettersContainer>().get();
    parts.uiLettersLines = lines->addComponent<UI::Game::LettersLines>().get();
    parts.uiButtonShuffle = makeButton("Shuffle", ring, {0.0f, 0.0f}, {140.0f, 140.0f}, "~");
    auto ok = makeButton("Ok", ring, {330.0f, 330.0f}, {140.0f, 100.0f}, "OK");
    auto cancel = makeButton("Cancel", ring, {-330.0f, 330.0f}, {140.0f, 100.0f}, "X");
    parts.uiButtonOk = ok->getObject()->addComponent<UI::Game::LetterButton>(ok).get();
    parts.uiButtonCancel = cancel->getObject()->addComponent<UI::Game::LetterButton>(cancel).get();
    parts.uiButtonOk->hide();
    parts.uiButtonCancel->hide();
    board->letters_ = ring->addComponent<UI::Game::Letters>(std::move(parts)).get();

    board->extraButton_ = makeButton("AdditionalWordsButton", canvas, {-420.0f, -560.0f}, {120.0f, 120.0f}, "+")
                              ->getObject();
    board->dictionaryButton_ =
        makeButton("WordDescriptionDictionaryButton", canvas, {420.0f, -560.0f}, {120.0f, 120.0f}, "?")->getObject();

    auto replica = RectTransform::createObject("Replica", canvas);
    RectTransform::of(replica)->setAnchoredPosition({0.0f, 60.0f});
    RectTransform::of(replica)->setSizeDelta({1000.0f, 120.0f});
    board->replicaText_ = addText(replica, 90.0f);
    replica->addComponent<ScreenReplicaLine>(board->replicaText_);

    auto banner = RectTransform::createObject("Banner", canvas);
    RectTransform::of(banner)->setAnchoredPosition({0.0f, 300.0f});
    RectTransform::of(banner)->setSizeDelta({1000.0f, 120.0f});
    banner->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());
    UI::Notification::NotificationController::Settings bannerSettings;
    bannerSettings.animations = UI::Anim::ElementClips::animations();
    bannerSettings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    board->banner_ = banner->addComponent<UI::Notification::NotificationController>(addText(banner, 60.0f), bannerSettings)
                         .get();
    return board;
}

void GameSceneBoard::formCrossword(const Common::CrosswordBase::Crossword& crossword,
                                   Interfaces::Game::IHintsState& hintsState, Interfaces::Game::IWordOpened& wordOpened) {
    crossword_->form(crossword);
    crossword_->setHintsStateInterface(&hintsState);
    crossword_->setWordOpenedInterface(&wordOpened);
}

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

void GameSceneBoard::formLetters(const Common::LetterString& letters, Interfaces::Game::ILettersAddition& lettersAddition,
                                 Interfaces::Game::ILettersChecking& lettersChecking) {
    letters_->setLettersAdditionInterface(&lettersAddition);
    letters_->setLettersCheckingInterface(&lettersChecking);
    letters_->form(letters);
}
void GameSceneBoard::lockLetters() { letters_->lockInput(); }
void GameSceneBoard::unlockLetters() { letters_->unlockInput(); }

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

void GameSceneBoard::addLetter(const std::string& letter) { wordArea_->addLetter(letter); }
void GameSceneBoard::removeLastLetter() { wordArea_->removeLastLetter(); }
void GameSceneBoard::clearWord() { wordArea_->clear(); }

void GameSceneBoard::setIsExtraButtonShown(bool isShown) { extraButton_->setActive(isShown); }
void GameSceneBoard::setIsWordDescriptionDictionaryButtonShown(bool isShown) { dictionaryButton_->setActive(isShown); }

void GameSceneBoard::setStarsProgress(float progress) {
    starsProgress_ = std::max(progress, 0.0f);
    starsFill_->setAnchorMax({std::min(starsProgress_, 1.0f), 1.0f});
    starsFill_->setSizeDelta({0.0f, 0.0f});
    const int lit = getStarsCount();
    starsText_->setText(std::string(static_cast<std::size_t>(lit), '*') + std::string(static_cast<std::size_t>(3 - lit), '-'));
}

int GameSceneBoard::getStarsCount() const {
    if (starsProgress_ >= threeStarsProgress) return 3;
    if (starsProgress_ >= twoStarsProgress) return 2;
    if (starsProgress_ >= oneStarProgress) return 1;
    return 0;
}

void GameSceneBoard::setScreenReplicaCompletedEvent(ScreenReplicaCompletedEvent completedEvent) {
    replicaCompletedEvent_ = std::move(completedEvent);
}

void GameSceneBoard::showScreenReplica(const std::string& text, int experienceCount, int coinsCount,
                                       Enums::Game::ScreenReplicaType type, bool isBlocking) {
    (void)isBlocking;
    auto* replica = findReplica(canvas_);
    if (!replica) return;
    // One ribbon at a time: a refused one completes at once, so nothing waits on it.
    if (replica->getIsShowing() || text.empty()) {
        if (replicaCompletedEvent_) replicaCompletedEvent_(type);
        return;
    }
    std::string line = text;
    if (experienceCount > 0) line += "  +" + std::to_string(experienceCount);
    if (coinsCount > 0) line += "  +" + std::to_string(coinsCount) + "$";
    replica->showText(line, type, &replicaCompletedEvent_);
}

const std::string& GameSceneBoard::getReplicaText() const {
    static const std::string none;
    auto* replica = findReplica(canvas_);
    return replica ? replica->getText() : none;
}

void GameSceneBoard::showHintExperience(UI::Game::CrosswordCell& uiCell, int count) {
    // The rising label comes with the hints; the cell itself already shows its letter.
    (void)uiCell, (void)count;
}

void GameSceneBoard::showBanner(const std::string& text) { banner_->showAnim(text); }
void GameSceneBoard::setCoinsCount(int coinsCount) { shopControlPanel_->setCoinsCount(coinsCount); }

void GameSceneBoard::initElements() {
    shopControlPanel_->init();
    letters_->init();
    banner_->init();
}
void GameSceneBoard::showElements() {
    shopControlPanel_->showAnim();
    letters_->showAnim();
}
void GameSceneBoard::hideElements() {
    shopControlPanel_->hideAnim();
    letters_->hideAnim();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
