#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The ring's letter changes and the buttons a tap selection hides, for the scene controller
// to pass on to the composed word and the button row.
class ILettersAddition {
public:
    virtual ~ILettersAddition() = default;
    virtual void add(const std::string& letter) = 0;
    virtual void removeLast() = 0;
    virtual void clear() = 0;
    virtual void hideExtraButton() = 0;
    virtual void hideWordDescriptionDictionaryButton() = 0;
    virtual void showExtraButton() = 0;
    virtual void showWordDescriptionDictionaryButton() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
