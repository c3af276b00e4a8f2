#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryTabsEvent;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

class WordDescriptionDictionaryTab;

// The dictionary window's two tabs: the crossword words on the left, the hidden words on the
// right. Every showing starts on the left one; a tap on the other swaps them and tells the
// window.
class WordDescriptionDictionaryTabs final : public UI::UniversalWindow::UniversalWindowBlock {
public:
    static constexpr const char* leftTabTextID = "game.wordDescriptionDictionary.crossword";
    static constexpr const char* rightTabTextID = "game.wordDescriptionDictionary.hiddenWords";

    WordDescriptionDictionaryTabs(WordDescriptionDictionaryTab* uiLeftTab, WordDescriptionDictionaryTab* uiRightTab,
                                  const Settings& settings);

    void initShow() override;

    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryTabsEvent* callback) {
        callback_ = callback;
    }
    WordDescriptionDictionaryTab* getLeftTab() const { return uiLeftTab_; }
    WordDescriptionDictionaryTab* getRightTab() const { return uiRightTab_; }

private:
    void select(bool isRight);

    WordDescriptionDictionaryTab* uiLeftTab_;
    WordDescriptionDictionaryTab* uiRightTab_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryTabsEvent* callback_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
