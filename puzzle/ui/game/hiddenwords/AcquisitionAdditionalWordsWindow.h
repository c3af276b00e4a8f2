#pragma once

#include "common/LetterString.h"
#include "engine/core/Async.h"
#include "puzzle/interfaces/game/IAcquisitionAdditionalWordsButtonsEvent.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IAcquisitionAdditionalWordsWindow;
}
namespace Korvalin::Lumetria::Game::UI::UniversalLabel {
class UniversalAdjustableLabel;
class UniversalLabel;
} // namespace Korvalin::Lumetria::Game::UI::UniversalLabel

namespace Korvalin::Lumetria::Game::UI::Game {

class AcquisitionAdditionalWordsButtons;
class AcquisitionAdditionalWordsLetter;
class AcquisitionAdditionalWordsNotFoundWordsTable;

// The end-of-level offer: the hidden words the player found, the unfound ones as rows of
// circles, and all of them revealed for 100 coins with a daily-word letter, under a 20-second
// countdown. Short of coins it hides for the shop and, back with enough, completes the
// purchase by itself. However it ends, it hands the game scene whether every hidden word
// counts as opened.
class AcquisitionAdditionalWordsWindow final : public UniversalWindow::UniversalWindowLogic,
                                               public Interfaces::Game::IAcquisitionAdditionalWordsButtonsEvent {
public:
    static constexpr const char* windowName = "AcquisitionAdditionalWordsWindow";
    static constexpr int requiredDailyWordLettersCountForPurchase = 1;

    enum class ReasonOfShowing : std::uint8_t { first = 0, afterShop = 1, afterAdvertisingSuccess = 2, afterAdvertisingError = 3 };
    enum class ReasonOfHiding : std::uint8_t { requestCoins = 0, advertising = 1, exit = 2 };

    struct Parts {
        UniversalLabel::UniversalAdjustableLabel* uiLabelFoundWords = nullptr;
        UniversalLabel::UniversalLabel* uiLabelNotFoundWordsCaption = nullptr;
        AcquisitionAdditionalWordsNotFoundWordsTable* uiNotFoundWordsTable = nullptr;
        AcquisitionAdditionalWordsLetter* uiLetter = nullptr;
        UniversalLabel::UniversalLabel* uiLabelButtonsCaption = nullptr;
        AcquisitionAdditionalWordsButtons* uiButtons = nullptr;
        UniversalLabel::UniversalLabel* uiLabelTimer = nullptr;
    };

    AcquisitionAdditionalWordsWindow(std::string windowID, Parts parts)
        : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(parts) {}

    // The window on the canvas, hidden, with its blocks. The scene needs a window stack.
    static AcquisitionAdditionalWordsWindow& create(const std::shared_ptr<Engine::Object>& canvas);

    void onUpdate(float deltaTime) override;

    void setCallbackInterface(Interfaces::Game::IAcquisitionAdditionalWordsWindow* callbackInterface) {
        callbackInterface_ = callbackInterface;
    }
    // All hidden words in the level's order; the found ones in the order found.
    void setAllWords(std::vector<Common::LetterString> allWords) { allWords_ = std::move(allWords); }
    void setFoundWords(std::vector<Common::LetterString> foundWords) { foundWords_ = std::move(foundWords); }
    // The unfound words, in the level's order, for the table.
    void prepareWords();
    void setReasonOfShowing(ReasonOfShowing reason) { reasonOfShowing_ = reason; }

    void onButtonBuyClicked(int cost) override;
    void onButtonAdvertisingClicked() override;
    void onButtonNextClicked() override;

    // "line1", a line break, "line2" and the found words lower-cased in bold, or "none".
    static std::string makeFoundWordsText(const std::vector<Common::LetterString>& foundWords, const std::string& none,
                                          const std::string& line1, const std::string& line2);
    // The countdown's label: the caption, then minutes and two-digit seconds ("… 0:20").
    static std::string makeTimerText(const std::string& caption, int seconds);

    const Parts& getParts() const { return parts_; }
    const std::vector<Common::LetterString>& getNotFoundWords() const { return notFoundWords_; }
    bool getIsTimerEnabled() const { return isTimerEnabled_; }
    int getTimerSeconds() const { return timerSeconds_; }
    bool getIsFinalState() const { return isFinalState_; }
    ReasonOfShowing getReasonOfShowing() const { return reasonOfShowing_; }
    bool getIsReasonOfHiding() const { return isReasonOfHiding_; }
    ReasonOfHiding getReasonOfHiding() const { return reasonOfHiding_; }
    int getRequiredCoinsCount() const { return requiredCoinsCount_; }

protected:
    void onLogicInit() override;
    void onLogicShowStarted() override;
    void onLogicHideStarted() override;
    void onLogicHideEnded() override;

private:
    // Captions, table and buttons of the revealed words.
    void showFinalState();
    // The coins already taken: the new count is stored with the daily-word letter they bought.
    Engine::Async<void> storePurchaseAsync(int coinsCount);
    // Opens up to count random closed letters of the daily word and stores them.
    Engine::Async<void> openDailyWordLetter(int count);
    // The letters opened in the model; the name and text to store, none without a daily word.
    static std::optional<std::pair<std::string, std::string>> takeDailyWordLetters(int count);
    // One call of the data front; a failure is logged, the model keeps the values.
    static Engine::Async<void> storeAsync(std::vector<std::pair<std::string, std::string>> values);
    void restartTimer();
    void refreshTimerLabel();
    const std::string& getInterfaceText(const char* id) const;

    Parts parts_;
    Interfaces::Game::IAcquisitionAdditionalWordsWindow* callbackInterface_ = nullptr;
    std::vector<Common::LetterString> allWords_;
    std::vector<Common::LetterString> foundWords_;
    std::vector<Common::LetterString> notFoundWords_;
    bool isTimerEnabled_ = false;
    float pastTimerTime_ = 0.0f;
    int timerSeconds_ = 0;
    bool isFinalState_ = false;
    ReasonOfShowing reasonOfShowing_ = ReasonOfShowing::first;
    bool isReasonOfHiding_ = false;
    ReasonOfHiding reasonOfHiding_ = ReasonOfHiding::exit;
    int requiredCoinsCount_ = 0;
    int requiredDailyWordLettersCount_ = requiredDailyWordLettersCountForPurchase;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
