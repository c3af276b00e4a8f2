#pragma once

#include "common/lumetriabase/Level.h"
#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryButtonsEvent.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryTabsEvent.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsEvent.h"
#include "services/advertisement/ShowResult.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryShop;
class IWordDescriptionDictionaryWindowEvent;
} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
namespace Korvalin::Lumetria::Game::UI::Game {
class HintButton;
}
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

class WordDescriptionDictionaryButtons;
class WordDescriptionDictionaryTabs;
class WordDescriptionDictionaryWords;

// The word-meaning dictionary of the level: the crossword's words and the hidden words on
// two tabs, each meaning open or closed. A tab's meaning button opens all its closed meanings
// for a hint from the stock or for coins; a closed meaning opens alone for a rewarded
// advertisement. What is opened is saved with the level, in one unit with what it cost.
class WordDescriptionDictionaryWindow final
    : public UI::UniversalWindow::UniversalWindowLogic,
      public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsEvent,
      public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryTabsEvent,
      public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryButtonsEvent {
public:
    using WordDesc = Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;

    static constexpr const char* advertisingSkippedTextID = "advertising.skipped";
    static constexpr const char* advertisingUnavailableTextID = "advertising.unavailable";

    struct Parts {
        WordDescriptionDictionaryWords* uiWords = nullptr;
        WordDescriptionDictionaryTabs* uiTabs = nullptr;
        WordDescriptionDictionaryButtons* uiButtons = nullptr;
        // The scene's banner; none: outcomes go to the log only.
        Notification::NotificationController* uiNotificationController = nullptr;
    };

    WordDescriptionDictionaryWindow(std::string windowID, Parts parts)
        : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(parts) {}

    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWindowEvent* callback) {
        callback_ = callback;
    }
    // The shop that short coins open; none: a short purchase is only refused.
    void setShop(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryShop* shop) { shop_ = shop; }
    // The entries of the next showing, sorted by letter count and then by the culture's order;
    // the tutorial controller (may be none) hears of the window's show and hide.
    void setData(Tutorial::Controller* uiTutorialController, const Common::LumetriaBase::Level& level,
                 std::vector<WordDesc> crosswordWordsDesc, std::vector<WordDesc> additionalWordsDesc);

    // Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsEvent.
    void onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) override;
    void onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override;
    // Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryTabsEvent.
    void onTabClicked(bool isRight) override;
    // Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryButtonsEvent.
    bool onButtonCrosswordWordDescsClicked(int cost) override;
    bool onButtonAdditionalWordDescsClicked(int cost) override;

    // What a rewarded advertisement's ending does; the remembered entry is forgotten after it.
    void onShowRewardedEnded(Managers::Advertisement::ShowResult result);
    // The reward: the entry's meaning opens on screen, is counted and saved.
    void openDescriptionByAdvertisement(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem);

    const Parts& getParts() const { return parts_; }
    Tutorial::Controller* getTutorialController() const { return uiTutorialController_; }
    const std::vector<WordDesc>& getCrosswordWordsDesc() const { return crosswordWordsDesc_; }
    const std::vector<WordDesc>& getAdditionalWordsDesc() const { return additionalWordsDesc_; }
    bool getIsShown() const { return isShown_; }
    bool getIsRightTab() const { return isRightTab_; }
    WordDescriptionDictionaryWordsGroupItem* getAdvertisementWordsGroupItem() const {
        return uiAdvertisementWordsGroupItem_;
    }

protected:
    void onLogicShowStarted() override;
    void onLogicHideEnded() override;

private:
    bool onButtonWordDescsClicked(bool isAdditional, int cost);
    HintButton* getButton(bool isAdditional) const;
    void onAdvertisementReadinessChanged(bool isReady);
    // Adds the word to the level's saved meanings of its kind, keeping those saved before.
    void saveOpenedDescription(bool isAdditional, const Common::LetterString& word);
    void storeLevelValue(const char* key, int value);
    void storeLevelValue(const char* key, bool value);
    void showBanner(const char* textID);

    Parts parts_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWindowEvent* callback_ = nullptr;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryShop* shop_ = nullptr;
    std::optional<Common::LumetriaBase::Level> level_;
    Tutorial::Controller* uiTutorialController_ = nullptr;
    std::vector<WordDesc> crosswordWordsDesc_;
    std::vector<WordDesc> additionalWordsDesc_;
    WordDescriptionDictionaryWordsGroupItem* uiAdvertisementWordsGroupItem_ = nullptr;
    bool isShown_ = false;
    bool isRightTab_ = false;
    bool isReadinessListened_ = false;
    bool isShopHandlerPushed_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
