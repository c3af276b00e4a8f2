#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryButtonsEvent;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class HintButton;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

// The dictionary window's two meaning buttons, one per tab: each opens every closed meaning
// of its list, for a meaning hint from the stock or for coins. The window decides and pays.
class WordDescriptionDictionaryButtons final : public UI::UniversalWindow::UniversalWindowBlock {
public:
    // The object names the level tutorials look the buttons up by.
    static constexpr const char* crosswordWordDescsHintButtonName = "crosswordWordDescsHintButton";
    static constexpr const char* additionalWordDescsHintButtonName = "additionalWordDescsHintButton";

    WordDescriptionDictionaryButtons(HintButton* uiButtonCrosswordWordDescs, HintButton* uiButtonAdditionalWordDescs,
                                     const Settings& settings);

    // Prices and stocks from the player model, clicks to the window.
    void initShow() override;

    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryButtonsEvent* callback) {
        callback_ = callback;
    }
    HintButton* getCrosswordWordDescsButton() const { return uiButtonCrosswordWordDescs_; }
    HintButton* getAdditionalWordDescsButton() const { return uiButtonAdditionalWordDescs_; }

private:
    HintButton* uiButtonCrosswordWordDescs_;
    HintButton* uiButtonAdditionalWordDescs_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryButtonsEvent* callback_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
