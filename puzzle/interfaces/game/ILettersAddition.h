#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The ring's letter additions and the buttons it hides while a tap selection runs.
class ILettersAddition {
public:
    virtual void clear() = 0;
    virtual void add(const std::string& letter) = 0;
    virtual void removeLast() = 0;
    virtual void showExtraButton() = 0;
    virtual void hideExtraButton() = 0;
    virtual void showWordDescriptionDictionaryButton() = 0;
    virtual void hideWordDescriptionDictionaryButton() = 0;

protected:
    ILettersAddition() = default;
    ILettersAddition(const ILettersAddition&) = default;
    ILettersAddition& operator=(const ILettersAddition&) = default;
    virtual ~ILettersAddition() = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
