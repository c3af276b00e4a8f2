/*
 * Prepares two hint buttons at each showing and routes their clicks to one callback. A single loop
 * serves both, the flag choosing the button, its cost and count from the player data, and the
 * callback method. The callback's bool answer goes back to the button.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"

#include "data/internaldata/Manager.h"
#include "engine/core/WeakCallback.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryButtonsEvent.h"
#include "puzzle/ui/game/hints/HintButton.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

WordDescriptionDictionaryButtons::WordDescriptionDictionaryButtons(HintButton* uiButtonCrosswordWordDescs,
                                                                   HintButton* uiButtonAdditionalWordDescs,
                                                                   const Settings& settings)
    : UniversalWindowBlock(settings), uiButtonCrosswordWordDescs_(uiButtonCrosswordWordDescs),
      uiButtonAdditionalWordDescs_(uiButtonAdditionalWordDescs) {}

void WordDescriptionDictionaryButtons::initShow() {
    for (bool isAdditional : {false, true}) {
        auto* button = isAdditional ? uiButtonAdditionalWordDescs_ : uiButtonCrosswordWordDescs_;
        // A missing button is skipped alone; the other one is still prepared.
        if (!button) continue;
        button->init();
        if (internalDataManager_) {
            const auto& data = *internalDataManager_;
            button->setCost(isAdditional ? data.getHintAdditionalWordDescsCost() : data.getHintCrosswordWordDescsCost());
            button->setCount(isAdditional ? data.getHintAdditionalWordDescsCount() : data.getHintCrosswordWordDescsCount());
        }
        // The flag is captured by value, since the loop variable is gone by the time of a click.
        // callback_ is read at the click, so it may be set after this runs; while it is null the
        // click is answered with false.
        button->setClickedEvent(Engine::weakCallback(*this, [this, isAdditional](int cost) {
            if (!callback_) return false;
            return isAdditional ? callback_->onButtonAdditionalWordDescsClicked(cost)
                                : callback_->onButtonCrosswordWordDescsClicked(cost);
        }));
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
