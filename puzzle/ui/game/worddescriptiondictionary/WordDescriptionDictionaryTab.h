#pragma once

#include "ui/TabButton.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

// One of the dictionary's two tabs. The active tab shows its active image and takes no taps;
// the inactive one shows its other image and reports a tap through its click event.
class WordDescriptionDictionaryTab final : public TabButton {
public:
    explicit WordDescriptionDictionaryTab(Parts parts) : TabButton(parts) {}

    void onStart() override { listenToButton(); }

    void setClickEvent(ClickEvent callback) { setClickHandler(std::move(callback)); }
    void setIsActive(bool isActive);
    void onClicked() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
