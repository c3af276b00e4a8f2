/*
 * Holds at most one active word and routes letters and verdicts to it. A letter creates a word
 * when none is active, extends one still being composed, and starts another when the active one
 * has been judged. A verdict sets isStaffed_, and the judged word stays active until it is
 * replaced, cleared or destroyed. The area keeps a weak reference to the word's object beside the
 * raw pointer, and getActiveWord checks it before handing the pointer out.
 */
#include "puzzle/ui/game/wordarea/WordArea.h"

#include "engine/anim/Animator.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/wordarea/Word.h"
#include "puzzle/ui/game/wordarea/WordLetter.h"
#include "ui/anim/ElementClips.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Game {

namespace {

Anim::Base::Settings stockSettings() {
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    return settings;
}

} // namespace

WordArea::WordArea(Engine::Template uiWordTemplate, Settings settings)
    : Base(std::move(settings)), uiWordTemplate_(std::move(uiWordTemplate)) {}

Engine::Template WordArea::stockLetterTemplate(float fontSize) {
    // The font size is captured by value because the template runs after this call has returned.
    return [fontSize](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        // Anchor and pivot sit at the left middle because Word computes a letter's x as its left
        // edge from the word's left side.
        rect.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect.setPivot({0.0f, 0.5f});
        rect.setSizeDelta({fontSize * 0.7f, fontSize * 1.2f});
        root->addComponent<Engine::Anim::Animator>()->setController(Anim::ElementClips::controller());
        auto text = root->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setFontSize(fontSize);
        text->setFontStyle(Engine::FontStyle::bold);
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        // The fitter sets the width to the text's preferred one, so narrow letters take less of
        // the row than wide ones.
        auto fitter = root->addComponent<Engine::UI::ContentSizeFitter>();
        fitter->setHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        root->addComponent<WordLetter>(text.get(), stockSettings());
    };
}

Engine::Template WordArea::stockWordTemplate(float fontSize) {
    return [fontSize](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        // Stretched to the area with no size of its own, the word has the area's width, from which
        // Word::addLetter finds the row's centre.
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.setSizeDelta({0.0f, 0.0f});
        root->addComponent<Engine::Anim::Animator>()->setController(Anim::ElementClips::controller());
        root->addComponent<Word>(stockLetterTemplate(fontSize), stockSettings());
    };
}

Word* WordArea::getActiveWord() const {
    auto held = activeWordObject_.lock();
    // The object may be gone, or still held elsewhere but already destroyed; in both cases the raw
    // pointer must not be used.
    if (!held || held->isDestroyed()) return nullptr;
    return uiActiveWord_;
}

void WordArea::createWord(const std::string& letter) {
    if (!uiWordTemplate_) throw std::logic_error("UI::Game::WordArea: no word template");
    auto wordObject = Engine::instantiate(uiWordTemplate_, "Word", getObject());
    auto word = wordObject->getComponent<Word>();
    if (!word) throw std::logic_error("UI::Game::WordArea: the word template has no Word");
    // The word may outlive the area at a scene change; its report then reaches nothing.
    word->setDestroyEvent(Engine::weakCallback(*this, [this](UI::Base& destroyed) { onDestroyWord(destroyed); }));
    word->addLetter(letter);
    // The members change only after the first letter is in, so an exception above leaves the
    // previous active word in place.
    activeWordObject_ = wordObject;
    uiActiveWord_ = word.get();
}

void WordArea::addLetter(const std::string& letter) {
    if (!checkAlive("addLetter")) return;
    Word* active = getActiveWord();
    if (!active) {
        isStaffed_ = false;
        createWord(letter);
    } else if (!isStaffed_) {
        active->addLetter(letter);
    } else {
        isStaffed_ = false;
        // The judged word is moved up and then no longer tracked; its own timer and hide finish
        // it.
        active->moveAnim({0.0f, pushOffset}, pushTime, false);
        createWord(letter);
    }
}

void WordArea::removeLastLetter() {
    if (Word* active = getActiveWord()) active->removeLastLetter();
}

void WordArea::clear() {
    Word* active = getActiveWord();
    if (!active) return;
    active->hideAnim(false);
    // The word is let go while its hide still plays, so the next letter starts a new word instead
    // of joining the one that is leaving.
    activeWordObject_.reset();
    uiActiveWord_ = nullptr;
}

void WordArea::doJustOpened() {
    Word* active = getActiveWord();
    if (!active) return;
    isStaffed_ = true;
    active->doOpenedNow();
}

void WordArea::doAlreadyOpen() {
    Word* active = getActiveWord();
    if (!active) return;
    isStaffed_ = true;
    active->doAlreadyOpen();
}

void WordArea::doNotFound() {
    Word* active = getActiveWord();
    if (!active) return;
    isStaffed_ = true;
    active->doNotFound();
}

void WordArea::onDestroyWord(UI::Base& word) {
    // A pushed or cleared word reports its destruction later, when another may be active; the
    // comparison keeps that late report from dropping the newer word.
    if (&word == static_cast<UI::Base*>(uiActiveWord_)) {
        activeWordObject_.reset();
        uiActiveWord_ = nullptr;
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
