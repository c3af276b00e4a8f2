#pragma once

#include "engine/core/Object.h"
#include "ui/anim/Base.h"

#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

class Word;

// The word being composed above the ring. A judged word plays its result and goes on its
// own; the next letter starts a new word, pushing a judged one up out of the way.
class WordArea : public Anim::Base {
public:
    static constexpr float pushOffset = 80.0f;
    static constexpr float pushTime = 0.25f;

    // The word template: a Word on its root (e.g. WordArea::stockWordTemplate).
    explicit WordArea(Engine::Template uiWordTemplate = {}, Settings settings = {});

    // A word object on the stock element clips, centred in the area, whose letters are texts
    // of the font size on the stock element clips, pivots on their left edges.
    static Engine::Template stockWordTemplate(float fontSize);
    static Engine::Template stockLetterTemplate(float fontSize);

    void addLetter(const std::string& letter);
    // Nothing without an active word.
    void removeLastLetter();
    void clear();
    void doJustOpened();
    void doAlreadyOpen();
    void doNotFound();
    void doNotEnoughLetters() { clear(); }

    bool getIsStaffed() const { return isStaffed_; }
    Word* getActiveWord() const;

private:
    void createWord(const std::string& letter);
    void onDestroyWord(UI::Base& word);

    Engine::Template uiWordTemplate_;
    bool isStaffed_ = false;
    std::weak_ptr<Engine::Object> activeWordObject_;
    Word* uiActiveWord_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
