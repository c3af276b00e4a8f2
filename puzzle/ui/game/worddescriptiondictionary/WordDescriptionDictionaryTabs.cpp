/*
 * Keeps two tabs in opposite states and reports which one was tapped. initShow gives both their
 * font limit, click handler and caption, then evens out the caption sizes and activates the left
 * one. Later taps go through select, which updates both tabs before it calls the callback.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTabs.h"

#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryTabsEvent.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"

#include <exception>

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

WordDescriptionDictionaryTabs::WordDescriptionDictionaryTabs(WordDescriptionDictionaryTab* uiLeftTab,
                                                             WordDescriptionDictionaryTab* uiRightTab,
                                                             const Settings& settings)
    : UniversalWindowBlock(settings), uiLeftTab_(uiLeftTab), uiRightTab_(uiRightTab) {}

void WordDescriptionDictionaryTabs::initShow() {
    const float maxFontSize = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    for (bool isRight : {false, true}) {
        auto* tab = isRight ? uiRightTab_ : uiLeftTab_;
        if (!tab) continue;
        tab->setMaxFontSize(maxFontSize);
        tab->setClickEvent(Engine::weakCallback(*this, [this, isRight] { select(isRight); }));
        if (localizationManager_ && localizationManager_->getIsInitialized()) {
            // Caught inside the loop, so a text that fails for one tab is logged and the other tab
            // is still set up.
            try {
                tab->setText(localizationManager_->getText(isRight ? rightTabTextID : leftTabTextID));
            } catch (const std::exception& error) {
                Engine::Log::error(std::string("UI.Game.WordDescriptionDictionary.WordDescriptionDictionaryTabs: ") +
                                   error.what());
            }
        }
    }
    // Runs after the loop because both captions must be in place before their sizes can be
    // matched; with one tab missing there is nothing to match.
    if (uiLeftTab_ && uiRightTab_) WordDescriptionDictionaryTab::matchCaptionSizes(*uiLeftTab_, *uiRightTab_);
    // Set directly rather than through select, so the callback is not called; the window shows the
    // crossword list itself when it opens.
    if (uiLeftTab_) uiLeftTab_->setIsActive(true);
    if (uiRightTab_) uiRightTab_->setIsActive(false);
}

void WordDescriptionDictionaryTabs::select(bool isRight) {
    if (uiLeftTab_) uiLeftTab_->setIsActive(!isRight);
    if (uiRightTab_) uiRightTab_->setIsActive(isRight);
    if (callback_) callback_->onTabClicked(isRight);
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
