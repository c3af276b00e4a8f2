#pragma once

#include "data/Singleton.h"
#include "engine/core/Async.h"
#include "server/utils/DailyWordUtils.h"

#include <string>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

// The daily-word list of the player's current language: the words the daily word is drawn
// from, each with its meaning. Replaced at start-up and after every change of language.
class Manager : public Singleton<Manager> {
public:
    Manager() = default;

    // Nothing to prepare; the start-up calls it before every load.
    void init() {}
    // Reads "DailyWords/" + the model's languageID upper-cased and stores it. Fails, keeping
    // the previous list, for a language without a list, a missing resource or malformed
    // content; throws std::logic_error when the player model does not exist.
    Engine::Async<void> loadAsync();

    const Utils::DailyWordUtils::WordList& getDescriptions() const { return descriptions_; }

private:
    Utils::DailyWordUtils::WordList descriptions_;
};

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
