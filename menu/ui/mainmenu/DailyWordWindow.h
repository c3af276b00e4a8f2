#pragma once

#include "engine/core/Async.h"
#include "meta/dailyword/DailyWordProgressStatus.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::UniversalLabel {
class UniversalLabel;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class ButtonDailyWord;
class DailyWordDescriptionBlock;
class DailyWordExplanationBlock;
class DailyWordLettersBlock;

// The daily-word window of the main menu: the word's cells, what the word is for beside its
// chest, the word's meaning, the time to the next word and one button. It starts, renews and
// pays the daily word by its rules. A complete word's prize is paid with the next word in one
// save, before the gift screen shows; the button then means Next, and Next (or closing the
// window) only brings the new word's cells in.
class DailyWordWindow final : public UniversalWindow::UniversalWindowLogic {
public:
    using AvailableEvent = std::function<void()>;
    // The whole seconds since the word's date.
    using TimerEvent = std::function<void(std::int64_t differenceInTime)>;
    using GiftClosedEvent = std::function<void(std::int64_t differenceInTime)>;

    static constexpr float waitTime = 0.25f;

    struct Parts {
        DailyWordLettersBlock* uiLettersBlock = nullptr;
        UniversalLabel::UniversalLabel* uiLabelTimer = nullptr;
        DailyWordDescriptionBlock* uiDescriptionBlock = nullptr;
        DailyWordExplanationBlock* uiWordExplanationBlock = nullptr;
        UniversalButton* uiButton = nullptr;
        Gift::GiftScreen* uiGiftScreen = nullptr;
    };

    DailyWordWindow(std::string windowID, Parts parts) : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(parts) {}

    // The start rule and the first cells.
    Engine::Async<void> doLogic();
    // The daily word opens at level 3.
    bool getIsAvailable() const;
    // Label and menu button; ignored while unavailable, while the prize flow runs and while
    // Next is pending.
    void setTimerValue(int seconds);
    // Also reveals the letters opened since the last look, whatever the status.
    Enums::MainMenu::DailyWordProgressStatus checkProgress();
    // Run by the menu once it opened the window: the prize flow of a complete word, or the
    // chest's nod for new letters.
    Engine::Async<void> updateProgress();
    // A new word when the menu's countdown is over; completes with the seconds since its date.
    Engine::Async<std::int64_t> onTimeIsOver();

    void setButtonDailyWord(ButtonDailyWord* uiButtonDailyWord) { uiButtonDailyWord_ = uiButtonDailyWord; }
    void setAvailableEvent(AvailableEvent callback) { availableEvent_ = std::move(callback); }
    void setTimerEvent(TimerEvent callback) { timerEvent_ = std::move(callback); }
    void setGiftClosedEvent(GiftClosedEvent callback) { giftClosedEvent_ = std::move(callback); }

    bool getIsNeedShowGift() const { return isNeedShowGift_; }
    bool getIsButtonAsNext() const { return isButtonAsNext_; }
    int getTimerSeconds() const { return timerSeconds_; }
    const Parts& getParts() const { return parts_; }

    // "{lead-in} 01:02:05" for 3725 seconds.
    static std::string formatTimerText(const std::string& leadIn, int seconds);
    // The same into text, whose room is kept between seconds.
    static void formatTimerText(const std::string& leadIn, int seconds, std::string& text);

protected:
    void onLogicInit() override;
    void onLogicShowStarted() override;
    void onLogicHideEnded() override;

private:
    Engine::Async<void> initAsync();
    void onButtonClicked();
    Engine::Async<void> onGift();
    void onGiftClosed();
    Engine::Async<void> doNewWord();
    // The model's word with no letter open, its meaning, popping in.
    void buildNewWordCells();
    std::string getText(const char* id) const;

    Parts parts_;
    ButtonDailyWord* uiButtonDailyWord_ = nullptr;
    AvailableEvent availableEvent_;
    TimerEvent timerEvent_;
    GiftClosedEvent giftClosedEvent_;
    bool isAvailable_ = false;
    int timerSeconds_ = 0;
    bool isNeedShowGift_ = false;
    bool isButtonAsNext_ = false;
    bool isButtonWired_ = false;
    std::string timerLeadIn_;
    std::string timerText_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
