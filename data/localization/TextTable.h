#pragma once

#include "engine/core/Async.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Localization {

// The id -> text table of a text resource, shared by the interface texts and the notification
// texts. One entry a line:
//   - a blank line, or one whose trimmed form starts with "//", is skipped;
//   - "id=text" is a plain entry: split at the first "=", both sides trimmed, the text kept
//     exactly (further "=" and rich-text tags included); an id given twice is logged and the
//     first text stays;
//   - "id[]=text" (at least one character before "[]") appends the text to the array "id";
//     repeated lines build the list in line order. Plain ids and array ids are apart.
//   - a line without "=" is logged and ends the reading: the entries before it stay.
// Messages start with the owner's prefix: 'Localization: ID "x" is already in use!'.
class TextTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    using TextArrays = std::map<std::string, std::vector<std::string>, std::less<>>;

    // An empty table whose lookup errors name messagePrefix.
    explicit TextTable(std::string messagePrefix);

    // Replaces the entries with those of text (UTF-8, lines cut at CR, LF or CR LF); languageID
    // only names the resource in the invalid-line message.
    void parse(std::string_view text, std::string_view languageID);

    // Where a language's table lives; none for an id that names no shipped language.
    using PathOf = std::optional<std::string> (*)(std::string_view languageID);
    // Loads and parses the table of languageID, falling back to English when that language has
    // none; languageID becomes the language actually read. Fails when English is missing too.
    Engine::Async<void> loadAsync(PathOf pathOf, std::string& languageID);
    void clear();

    // Lookups of an id the table lacks, or of an index outside an array, throw
    // std::out_of_range naming the prefix and the id: there is no fallback text.
    const std::string& getText(std::string_view id) const;
    bool checkText(std::string_view id) const;
    bool checkTextArray(std::string_view arrayID) const;
    const std::vector<std::string>& getTextArray(std::string_view arrayID) const;
    int getTextArrayItemsCount(std::string_view arrayID) const;
    const std::string& getTextArrayItem(std::string_view arrayID, int index) const;

    const Texts& getTexts() const { return text_; }
    const TextArrays& getTextArrays() const { return textArray_; }

private:
    std::string messagePrefix_;
    Texts text_;
    TextArrays textArray_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Localization
