#pragma once

#include "data/types/DateTime.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// One language's daily word: when it was given (UTC), the word and its won letters.
class DailyWord {
public:
    const Types::DateTime& getTime() const { return time_; }
    void setTime(Types::DateTime time) { time_ = std::move(time); }
    const std::string& getWord() const { return word_; }
    void setWord(std::string word) { word_ = std::move(word); }
    const std::string& getOpenedLetters() const { return openedLetters_; }
    void setOpenedLetters(std::string openedLetters) { openedLetters_ = std::move(openedLetters); }

private:
    Types::DateTime time_;
    std::string word_;
    std::string openedLetters_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
