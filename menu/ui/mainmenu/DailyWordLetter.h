#pragma once

#include "engine/core/Object.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// One cell of the daily word: closed, or open with its letter upper-cased in the word's
// language. It pops in and out.
class DailyWordLetter final : public Anim::EmergenceAndDisappearance {
public:
    static constexpr const char* closedSprite = "Sprites/UI/MainMenu/DailyWordCellClosed";
    static constexpr const char* openedSprite = "Sprites/UI/MainMenu/DailyWordCellOpened";

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformOff = nullptr;
        Engine::UI::RectTransform* uiRectTransformOn = nullptr;
        Engine::UI::Text* uiTextLetter = nullptr;
    };

    DailyWordLetter(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    // A cell as the letters block copies it: anchored at the block's left edge and as tall as
    // the block, the closed and the opened look and the letter over them.
    static Engine::Template stockTemplate();

    void setClosedState();
    void setOpenedState(const std::string& letter);
    void setIsWasOpenedAlready(bool isWasOpenedAlready) { isWasOpenedAlready_ = isWasOpenedAlready; }
    bool getIsWasOpenedAlready() const { return isWasOpenedAlready_; }
    bool getIsOpened() const;
    const Parts& getParts() const { return parts_; }

private:
    void setLetterFontSize();

    Parts parts_;
    bool isWasOpenedAlready_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
