/*
 * Holds one language's level progress as plain values; toDataLevel fills it from the reply, and
 * Data keeps one for levelEn and one for levelRu. The setters neither check a value nor adjust the
 * others, so keeping the set consistent is up to whoever fills it. A member added here also needs
 * its line in toDataLevel, or it silently keeps its default.
 */
#pragma once


#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {

// One language's level progress: pool, level number, the five progress strings, whether every level is passed, and the experience of the current level.
class DataLevel {
public:
    int getPool() const { return pool_; }
    void setPool(int pool) { pool_ = pool; }
    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    // The string getters return references into this object, which show the new text after the
    // next set and end with the object.
    const std::string& getOpenedWords() const { return openedWords_; }
    // Taken by value and moved in: toDataLevel passes a const member and pays one copy, while a
    // temporary costs none.
    void setOpenedWords(std::string openedWords) { openedWords_ = std::move(openedWords); }
    const std::string& getOpenedLetters() const { return openedLetters_; }
    void setOpenedLetters(std::string openedLetters) { openedLetters_ = std::move(openedLetters); }
    const std::string& getOpenedAdditionalWords() const { return openedAdditionalWords_; }
    void setOpenedAdditionalWords(std::string openedAdditionalWords) { openedAdditionalWords_ = std::move(openedAdditionalWords); }
    bool getIsLevelsPassed() const { return isLevelsPassed_; }
    void setIsLevelsPassed(bool isLevelsPassed) { isLevelsPassed_ = isLevelsPassed; }
    const std::string& getOpenedCrosswordWordDescs() const { return openedCrosswordWordDescs_; }
    void setOpenedCrosswordWordDescs(std::string openedCrosswordWordDescs) { openedCrosswordWordDescs_ = std::move(openedCrosswordWordDescs); }
    const std::string& getOpenedAdditionalWordDescs() const { return openedAdditionalWordDescs_; }
    void setOpenedAdditionalWordDescs(std::string openedAdditionalWordDescs) { openedAdditionalWordDescs_ = std::move(openedAdditionalWordDescs); }
    int getExperience() const { return experience_; }
    void setExperience(int experience) { experience_ = experience; }

private:
    // The numbers and the flag need their initialisers, since a default-built DataLevel would
    // otherwise hold indeterminate values; the strings start empty by themselves.
    int pool_ = 0;
    int number_ = 0;
    std::string openedWords_;
    std::string openedLetters_;
    std::string openedAdditionalWords_;
    bool isLevelsPassed_ = false;
    std::string openedCrosswordWordDescs_;
    std::string openedAdditionalWordDescs_;
    int experience_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData
