#pragma once

#include "common/LetterString.h"
#include "common/lumetriabase/Level.h"
#include "data/types/GiftDesc.h"
#include "engine/core/Async.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "server/connection/setdata/Function.h"
#include "ui/anim/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IAdditionalWordsWindow;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::UpdateData {
class Manager;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class AdditionalWordsProgressBar;
class AdditionalWordsWord;

// The pop-up list of the hidden words found on the level, under the bar that counts them. When
// it shows after new finds the bar runs up to the new count, the chests it passes pay a
// daily-word letter each, and the main chest pays its coins (or a light hint) once every word
// is found. While a chest waits for its gift screen the window cannot be closed; the gift
// screen's close hides it.
class AdditionalWordsWindow final : public Anim::Window {
public:
    static constexpr float showLayoutTime = 0.1f;
    static constexpr int coinsPerWord = 2;
    // From this many coins (48 hidden words) the main chest pays a light hint instead.
    static constexpr int lightHintInsteadOfCoinsCount = 95;

    struct Parts {
        Engine::UI::Button* uiButtonClose = nullptr;
        Engine::UI::Text* uiTextDescription1 = nullptr;
        Engine::UI::Text* uiTextDescription2 = nullptr;
        AdditionalWordsProgressBar* uiProgressBar = nullptr;
        Engine::UI::RectTransform* uiRectTransformWords = nullptr;
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::GridLayoutGroup* uiGridLayoutGroup = nullptr;
        Engine::Template uiWordTemplate;
        Engine::UI::RectTransform* uiRectTransformContent = nullptr;
        Gift::GiftScreen* uiGiftScreen = nullptr;
        // With a height for the list at its fullest, the list and the window fit the lines the
        // list holds, one at least: the window's height is that beside the list plus the list's.
        float wordsMaxHeight = 0.0f;
        float windowHeightBesideWords = 0.0f;
    };

    AdditionalWordsWindow(Parts parts, Settings settings) : Window(std::move(settings)), parts_(std::move(parts)) {}

    // Once per scene, with the hidden words already found on the level.
    void init(const Common::LumetriaBase::Level& level, const std::vector<Common::LetterString>& openedAdditionalWords);
    void setAdditionalWordsWindowInterface(Interfaces::Game::IAdditionalWordsWindow* additionalWordsWindowInterface) {
        additionalWordsWindowInterface_ = additionalWordsWindowInterface;
    }
    // A newly found word joins the list; the bar follows at the next showing.
    void addWord(const Common::LetterString& word);
    bool checkNeedToOpenWindow(int foundAdditionalWordsCount) const;
    bool checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount);
    void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    bool getIsAuto() const { return isAuto_; }
    void setIsCantCloseWindow(bool isCantCloseWindow) { isCantCloseWindow_ = isCantCloseWindow; }
    bool getIsCantCloseWindow() const { return isCantCloseWindow_; }
    bool checkPossibleToHideWindow() const { return !isCantCloseWindow_; }

    // Opens up to count random closed letters of the player's daily word and stores and sends
    // the opened letters; with no daily word nothing changes. A failed save is logged.
    static Engine::Async<void> openDailyWordLetter(int count);

    const std::vector<AdditionalWordsWord*>& getUIWords() const { return uiWords_; }
    int getPrevWordsCount() const { return prevWordsCount_; }
    bool getIsCompleted() const { return isCompleted_; }
    int getJustEarnedCoinsCount() const { return justEarnedCoinsCount_; }
    AdditionalWordsProgressBar* getProgressBar() const { return parts_.uiProgressBar; }
    Engine::UI::Button* getButtonClose() const { return parts_.uiButtonClose; }
    const Parts& getParts() const { return parts_; }

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimUpdateEvent(const std::string& animName, float elapsedTime, float requiredTime, bool isStartingEvent) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    // Through the data front; a failure is logged naming what.
    static Engine::Async<void> storeAsync(Managers::Connection::SetData::Function::Parameters values, std::string what);
    void onButtonCloseClicked();
    void layOutShowing();
    void unifyWordsFontSize();
    // The list and the window to the lines the list holds.
    void fitToWords();
    Engine::Async<void> updateProgressAsync();
    void onGiftMain();
    void onGiftMainClosed();
    // An intermediate chest's gift.
    void onGift();
    Engine::Async<void> giftIntermediateAsync();
    void onGiftIntermediateClosed();
    // Shows a chest's gifts; closed runs when the gift screen closes, or at once when it
    // cannot show them.
    void showGift(const std::string& chestName, std::vector<Types::GiftDesc> gifts, void (AdditionalWordsWindow::*closed)());
    // Hides the window once no chest holds it open any more.
    void releaseWindow();

    Parts parts_;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    Managers::UpdateData::Manager* updateDataManager_ = nullptr;
    Interfaces::Game::IAdditionalWordsWindow* additionalWordsWindowInterface_ = nullptr;
    std::vector<AdditionalWordsWord*> uiWords_;
    int prevWordsCount_ = 0;
    bool isCompleted_ = false;
    bool isCantCloseWindow_ = false;
    int justEarnedCoinsCount_ = 0;
    bool isAuto_ = false;
    std::optional<Engine::UI::Button::Token> closeToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
