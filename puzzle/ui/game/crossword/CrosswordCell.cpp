/*
 * Takes one crossword square from closed to opened and lets it react to the hammer. init() has to
 * come before addWordInfo(), because it empties the word list. open() changes the state
 * immediately and starts a clip; the signal and end events of that clip then carry the news to the
 * letter-opened listener. While the hints state reports an active hammer, presses and hovering set
 * the pressed and enlarged flags, and onUpdate() plays the resulting scale change. A click offers
 * a closed square to the hints state, which accepts or refuses it.
 */
#include "puzzle/ui/game/crossword/CrosswordCell.h"

#include "engine/anim/Animator.h"
#include "engine/resources/Sprite.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "puzzle/interfaces/game/IHintsState.h"
#include "puzzle/interfaces/game/ILetterOpened.h"
#include "ui/StockClips.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Game {

using Enums::Game::CrosswordCellState;

CrosswordCell::Effect CrosswordCell::cellEffect() {
    Effect effect;
    effect.emergenceAndDisappearanceName = crosswordCellName;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return effect;
}

// open() and sync() play three of these clips by name, and the signal and end handlers compare
// against the same strings, so a renamed clip has to be changed in all of those places.
CrosswordCell::Settings CrosswordCell::cellSettings() {
    Settings settings;
    for (const char* name : {"Shown", "Hidden", "Show", "Hide", "Open", "OpenedShown", "Sync"}) {
        settings.animations.push_back({name, name, 0.0f});
    }
    return settings;
}

// The returned function holds its own share of the sprite, so it can go on building cells after
// the caller has let the sprite go. Without a sprite the cell is 100 x 100.
Engine::Template CrosswordCell::stockTemplate(std::shared_ptr<const Engine::Sprite> closedSprite) {
    return [closedSprite = std::move(closedSprite)](const std::shared_ptr<Engine::Object>& root) {
        Engine::Vector2 size{100.0f, 100.0f};
        if (closedSprite) size = {static_cast<float>(closedSprite->getWidth()), static_cast<float>(closedSprite->getHeight())};
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        rect.setSizeDelta(size);
        root->addComponent<Engine::Anim::Animator>()->setController(StockClips::cellController());

        auto background = Engine::UI::RectTransform::createObject(std::string(StockClips::backgroundPath), root);
        auto& backgroundRect = *Engine::UI::RectTransform::of(background);
        // Anchors in opposite corners with a zero size delta make the child fill the cell at
        // whatever size it has.
        backgroundRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        backgroundRect.setSizeDelta({0.0f, 0.0f});
        auto image = background->addComponent<Engine::UI::Image>();
        image->setSprite(closedSprite);

        auto letter = Engine::UI::RectTransform::createObject(std::string(StockClips::letterPath), root);
        auto& letterRect = *Engine::UI::RectTransform::of(letter);
        letterRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        letterRect.setSizeDelta({0.0f, 0.0f});
        auto text = letter->addComponent<Engine::UI::Text>();
        // The letter covers the same area as the background, so it must leave the pointer to the
        // image behind it.
        text->setRaycastTarget(false);
        text->setColor(Style::cellLetter);
        text->setFontStyle(Engine::FontStyle::bold);
        // Seven tenths of the cell height: the fallback size of 100 gives a font size of 70.
        text->setFontSize(size.y * 0.7f);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        letter->setActive(false);

        root->addComponent<CrosswordCell>(image.get(), text.get());
    };
}

CrosswordCell::CrosswordCell(Engine::UI::Image* uiImageClosed, Engine::UI::Text* uiTextLetter, Effect effect, Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiImageClosed_(uiImageClosed), uiTextLetter_(uiTextLetter) {}

// Drops the words of an earlier use, so that adding them again does not count them twice. The
// letter and the state are kept.
void CrosswordCell::init() {
    EmergenceAndDisappearance::init();
    wordsInfos_.clear();
}

void CrosswordCell::onUpdate(float deltaTime) {
    EmergenceAndDisappearance::onUpdate(deltaTime);
    if (!isScaleAnimatingForHammer_) return;
    // Progress runs from 0 to 1 over timeForScaleAnimation. With 0.1 s, a frame of 0.025 s adds
    // 0.25, and growing from 1 to 1.02 the square then stands at 1.005.
    progressForScaleAnimation_ += deltaTime / timeForScaleAnimation;
    if (progressForScaleAnimation_ >= 1.0f) {
        // A long frame can overshoot; stopping at exactly 1 makes the last step land on the target
        // scale.
        progressForScaleAnimation_ = 1.0f;
        isScaleAnimatingForHammer_ = false;
    }
    float t = std::clamp(progressForScaleAnimation_, 0.0f, 1.0f);
    Engine::Vector3 scale = saveScaleForScaleAnimation_ + (needScaleForScaleAnimation_ - saveScaleForScaleAnimation_) * t;
    if (uiImageClosed_ && uiImageClosed_->object()) {
        if (auto* rect = Engine::UI::RectTransform::of(uiImageClosed_->object())) rect->setLocalScale(scale);
    }
}

// Stores the letter as given and upper-cases only what is displayed. The state is set without
// playing a clip, and a square set to opened here makes a later open() do nothing.
void CrosswordCell::setLetter(const std::string& letter, CrosswordCellState state) {
    letter_ = letter;
    state_ = state;
    if (uiTextLetter_) uiTextLetter_->setText(Engine::Culture::toUpper(letter));
}

void CrosswordCell::addWordInfo(const Common::LetterString& word, int index) { wordsInfos_.push_back({word, index}); }

const CrosswordCell::WordInfo& CrosswordCell::getWordInfo(int index) const {
    // The negative check comes before the cast below, which would turn -1 into a huge unsigned
    // index.
    if (index < 0 || index >= getWordsInfosCount()) {
        throw std::out_of_range("UI::Game::CrosswordCell: no word entry " + std::to_string(index) + " on a cell of " +
                                std::to_string(wordsInfos_.size()));
    }
    return wordsInfos_[static_cast<std::size_t>(index)];
}

// A second call on an opened square returns before touching the flags, so it can't alter what the
// running opening will report.
void CrosswordCell::open(bool isAsWholeWord, bool isWithoutAnimation, bool isSkipEvent) {
    if (state_ == CrosswordCellState::opened) return;
    if (!checkAlive("open")) return;
    // onAnimEndedEvent() hands these three to the listener, so they must be in place before the
    // clip starts.
    isAsWholeWord_ = isAsWholeWord;
    isWithoutAnimationOpenEvent_ = isWithoutAnimation;
    isSkipOpenEvent_ = isSkipEvent;
    state_ = CrosswordCellState::opened;
    if (!getIsAnimationSystemInitialized()) initializationAnimationSystem(true);
    playAnim(isWithoutAnimation ? "OpenedShown" : "Open", 0.0f, false);
}

// Refused while another clip is running or a sync is pending. The pending flag is cleared when the
// "Sync" clip ends.
void CrosswordCell::sync() {
    if (getIsAnimating() || isSyncing_) return;
    if (!checkAlive("sync")) return;
    isSyncing_ = true;
    playAnim("Sync", 0.0f, false);
}

Engine::Vector2 CrosswordCell::getCellSize() const {
    if (uiImageClosed_ && uiImageClosed_->getSprite()) {
        const auto& sprite = *uiImageClosed_->getSprite();
        return {static_cast<float>(sprite.getWidth()), static_cast<float>(sprite.getHeight())};
    }
    return getSize();
}

bool CrosswordCell::checkFirstInWord() const {
    return std::any_of(wordsInfos_.begin(), wordsInfos_.end(), [](const WordInfo& info) { return info.index == 0; });
}

bool CrosswordCell::checkWordIntersection() const { return wordsInfos_.size() > 1; }

// The first matching rule wins. A square at index 0 of one word and index 2 of another gets 3, one
// at indexes 1 and 2 of two words gets 2, and a square inside a single word, or with no words,
// gets 1.
int CrosswordCell::calcOpeningPriority() const {
    if (checkFirstInWord()) return 3;
    if (checkWordIntersection()) return 2;
    return 1;
}

void CrosswordCell::onAnimStartedEvent(const std::string&, float, bool) {}

void CrosswordCell::onAnimSignalEvent(const std::string& animName, const std::string& eventName, float elapsedTime,
                                      float requiredTime, bool isStartingEvent) {
    EmergenceAndDisappearance::onAnimSignalEvent(animName, eventName, elapsedTime, requiredTime, isStartingEvent);
    // Only the animated opening reports this; an opening without animation plays "OpenedShown" and
    // tells the listener nothing until its end.
    if (animName == "Open" && eventName == "sync" && letterOpenedInterface_) letterOpenedInterface_->sync(*this);
}

void CrosswordCell::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    EmergenceAndDisappearance::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (animName == "Open" || animName == "OpenedShown") {
        // An open square takes no pointer: the hammer and hover only aim at closed ones.
        if (uiImageClosed_) uiImageClosed_->setRaycastTarget(false);
        if (letterOpenedInterface_) {
            letterOpenedInterface_->opened(*this, isAsWholeWord_, isWithoutAnimationOpenEvent_, isSkipOpenEvent_);
        }
    } else if (animName == "Sync") {
        isSyncing_ = false;
    }
}

bool CrosswordCell::isHammerActive() const { return hintsStateInterface_ && hintsStateInterface_->getIsHammerActive(); }

// Starts from the scale the image has now, not from the nominal one, so reversing halfway causes
// no jump: a square caught at 1.01 shrinks from 1.01 to 1.
void CrosswordCell::startHammerScale(float target) {
    Engine::Vector3 current = Engine::Vector3::one();
    if (uiImageClosed_ && uiImageClosed_->object()) {
        if (auto* rect = Engine::UI::RectTransform::of(uiImageClosed_->object())) current = rect->getLocalScale();
    }
    saveScaleForScaleAnimation_ = current;
    needScaleForScaleAnimation_ = {target, target, target};
    progressForScaleAnimation_ = 0.0f;
    isScaleAnimatingForHammer_ = true;
}

// The flag keeps a repeated enter or press from restarting an enlargement already under way.
void CrosswordCell::enlarge() {
    if (isActive_) return;
    isActive_ = true;
    startHammerScale(hammerScale);
}

void CrosswordCell::shrink() {
    if (!isActive_) return;
    isActive_ = false;
    startHammerScale(1.0f);
}

// Matters when a held pointer comes back: onPointerExit() shrinks the square but leaves isDown_
// set.
void CrosswordCell::onPointerEnter(const Engine::UI::PointerEvent&) {
    if (isHammerActive() && isDown_) enlarge();
}

void CrosswordCell::onPointerDown(const Engine::UI::PointerEvent&) {
    if (!isHammerActive()) return;
    isDown_ = true;
    enlarge();
}

// Ends the press without touching the scale; onPointerClick() brings that back.
void CrosswordCell::onPointerUp(const Engine::UI::PointerEvent&) { isDown_ = false; }

void CrosswordCell::onPointerExit(const Engine::UI::PointerEvent&) {
    if (isHammerActive() && isDown_) shrink();
}

void CrosswordCell::onPointerClick(const Engine::UI::PointerEvent&) {
    if (!isHammerActive()) return;
    isDown_ = false;
    // Done before the target check, so a square that turns the hammer down also returns to its
    // normal size.
    shrink();
    // An opened square, or one a hint has claimed, is no target: the hammer stays up.
    if (state_ != Enums::Game::CrosswordCellState::closed || isIndependent_) return;
    // Claimed only once applied: a hammer refused here leaves the square to the other hints.
    if (hintsStateInterface_ && hintsStateInterface_->useHammer(*this) && letterOpenedInterface_) {
        letterOpenedInterface_->makeIndependent(*this);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
