/*
 * Turns a text of words and meanings into a hash map and answers lookups in it. The stream form of
 * load reads everything into memory and passes it to the text form, which takes one line at a
 * time, cuts it, cleans both parts and stores them. Lookups match the stored key exactly, so a
 * caller has to lower-case its word first.
 */
#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"

#include "common/FormatException.h"
#include "common/extensions/StringExtensions.h"
#include "common/io/LineReader.h"
#include "engine/text/Culture.h"

#include <iterator>
#include <optional>
#include <utility>

namespace Korvalin::Common::WordDescriptionDictionaryLib {
namespace {

using Extensions::StringExtensions;

// At most two non-empty parts cut at "=": leading "=" passed over, the first part up to the
// next "=", every "=" right after it part of the cut, the second part the rest of the line.
std::optional<std::pair<std::string_view, std::string_view>> cutInTwo(std::string_view line) {
    // For "=cat==a pet=tame" start is 1, cut is 4 and rest is 6, which gives "cat" and "a
    // pet=tame". "cat=" has nothing after the cut and gives no pair.
    std::size_t start = line.find_first_not_of('=');
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t cut = line.find('=', start);
    if (cut == std::string_view::npos) return std::nullopt;
    std::size_t rest = line.find_first_not_of('=', cut);
    if (rest == std::string_view::npos) return std::nullopt;
    return std::pair(line.substr(start, cut - start), line.substr(rest));
}

} // namespace

WordDescriptionDictionary WordDescriptionDictionary::load(std::istream& stream) {
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return load(std::string_view(bytes));
}

WordDescriptionDictionary WordDescriptionDictionary::load(std::string_view bytes) {
    WordDescriptionDictionary dictionary;
    IO::LineReader lines(bytes);
    // Read once, so one load lower-cases all its words by the same rules.
    std::string locale = Engine::Culture::getLocale();
    while (auto line = lines.readLine()) {
        if (StringExtensions::trim(*line).empty()) continue;
        auto parts = cutInTwo(*line);
        if (!parts) continue;
        std::string word = Engine::Culture::toLower(StringExtensions::trim(parts->first), locale);
        std::string_view meaning = StringExtensions::trim(parts->second);
        // Needed even after a successful cut: " =x" has a first part of one blank, which trims to
        // nothing.
        if (word.empty() || meaning.empty()) continue;
        // Keys are already lower-cased here, so "Cat" and "cat" count as a repeat. The exception
        // drops the whole dictionary, not just the line.
        auto [at, isNew] = dictionary.words_.try_emplace(LetterString(word), meaning);
        if (!isNew) {
            throw FormatException("Korvalin.Common.WordDescriptionDictionaryLib.WordDescriptionDictionary.load(): "
                                  "Repeated word \"" + word + "\" on line " + std::to_string(lines.getLineNumber()) +
                                  "!");
        }
    }
    return dictionary;
}

bool WordDescriptionDictionary::tryGetWordDescription(const LetterString& word, std::string& description) const {
    auto found = words_.find(word);
    if (found == words_.end()) {
        // Keeps text from an earlier lookup from surviving a miss.
        description.clear();
        return false;
    }
    description = found->second;
    return true;
}

} // namespace Korvalin::Common::WordDescriptionDictionaryLib
