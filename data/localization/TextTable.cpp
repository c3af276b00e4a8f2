/*
 * Fetches a language's text resource, parses it into plain texts and text arrays, and answers
 * lookups by id. loadAsync awaits the resource through requestTexts, turns to English when nothing
 * came, and hands the bytes to parse, which fills the two maps. The lookups return references into
 * those maps, so a text or list is good only until the next parse, clear or load. The array
 * lookups by count and by index go through getTextArray and share its error for an unknown id.
 */
#include "data/localization/TextTable.h"

#include "common/extensions/StringExtensions.h"
#include "common/io/LineReader.h"
#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Localization {
namespace {

using Common::Extensions::StringExtensions;

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

} // namespace

TextTable::TextTable(std::string messagePrefix) : messagePrefix_(std::move(messagePrefix)) {}

namespace {

using TextRequest = std::shared_ptr<Engine::ResourceRequest<Engine::TextAsset>>;

// The completed request, none for a language without texts.
Engine::Async<TextRequest> requestTexts(TextTable::PathOf pathOf, std::string languageID) {
    auto path = pathOf(languageID);
    if (!path) co_return nullptr;
    TextRequest request = Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(*path);
    co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
    co_return request;
}

} // namespace

// languageID is held by reference across the awaits and overwritten on a fallback, so the caller's
// string must outlive the load.
Engine::Async<void> TextTable::loadAsync(PathOf pathOf, std::string& languageID) {
    Engine::Async<TextRequest> requesting = requestTexts(pathOf, languageID);
    TextRequest request = co_await requesting;
    // No request means that the language has no path; a request without an asset means that
    // nothing was read from it. Both lead to English, unless English was what had been asked for.
    if ((!request || !request->getAsset()) && languageID != Utils::LanguageUtils::english) {
        // The player's language stays as chosen; only the table falls back, silently.
        languageID = std::string(Utils::LanguageUtils::english);
        Engine::Async<TextRequest> fallback = requestTexts(pathOf, languageID);
        request = co_await fallback;
    }
    // Emptied before the result is checked, so a load that fails there leaves no texts of the
    // former language behind.
    clear();
    std::shared_ptr<const Engine::TextAsset> asset =
        request ? Utils::TextResourceUtils::require(*request, messagePrefix_)
                : Utils::TextResourceUtils::require(nullptr, *pathOf(Utils::LanguageUtils::english), messagePrefix_);
    parse(asset->getBytes(), languageID);
}

void TextTable::parse(std::string_view text, std::string_view languageID) {
    clear();
    Common::IO::LineReader reader(text);
    while (auto line = reader.readLine()) {
        std::string_view trimmed = StringExtensions::trim(*line);
        if (trimmed.empty()) continue;
        if (trimmed.starts_with("//")) continue;

        // The comment test above comes first, so "//a=b" never becomes an entry. Splitting the
        // untrimmed line is enough because both halves are trimmed below: " a = b=c " gives the id
        // "a" and the text "b=c".
        std::size_t equals = line->find('=');
        if (equals == std::string_view::npos) {
            Engine::Log::error(messagePrefix_ + ": Language " + quoted(languageID) + " has invalid line " + quoted(*line) +
                               "!");
            return;
        }
        std::string_view id = StringExtensions::trim(line->substr(0, equals));
        std::string_view value = StringExtensions::trim(line->substr(equals + 1));

        // "[]=x" has an id of two characters, so it fails the length test and is kept as a plain
        // text under the id "[]".
        if (id.size() >= 3 && id.ends_with("[]")) {
            // What stands before the brackets is the array id as written, blanks included.
            std::string_view arrayID = id.substr(0, id.size() - 2);
            // The first line of an array creates it and later ones append, so "tip[]=a" and
            // "tip[]=b" give a list of two.
            auto found = textArray_.find(arrayID);
            if (found == textArray_.end()) found = textArray_.emplace(std::string(arrayID), std::vector<std::string>()).first;
            found->second.emplace_back(value);
            continue;
        }
        if (text_.contains(id)) {
            Engine::Log::error(messagePrefix_ + ": ID " + quoted(id) + " is already in use!");
            continue;
        }
        text_.emplace(std::string(id), std::string(value));
    }
}

void TextTable::clear() {
    text_.clear();
    textArray_.clear();
}

const std::string& TextTable::getText(std::string_view id) const {
    auto found = text_.find(id);
    if (found == text_.end()) throw std::out_of_range(messagePrefix_ + ": ID " + quoted(id) + " is missing!");
    return found->second;
}

bool TextTable::checkText(std::string_view id) const { return text_.contains(id); }

bool TextTable::checkTextArray(std::string_view arrayID) const { return textArray_.contains(arrayID); }

const std::vector<std::string>& TextTable::getTextArray(std::string_view arrayID) const {
    auto found = textArray_.find(arrayID);
    if (found == textArray_.end()) {
        throw std::out_of_range(messagePrefix_ + ": Array ID " + quoted(arrayID) + " is missing!");
    }
    return found->second;
}

int TextTable::getTextArrayItemsCount(std::string_view arrayID) const {
    return static_cast<int>(getTextArray(arrayID).size());
}

const std::string& TextTable::getTextArrayItem(std::string_view arrayID, int index) const {
    const auto& items = getTextArray(arrayID);
    // The sign is tested before the cast to unsigned, which would lose it. In a list of three, 2
    // is the last index accepted and 3 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw std::out_of_range(messagePrefix_ + ": Index " + std::to_string(index) + " is outside the array " +
                                quoted(arrayID) + " of " + std::to_string(items.size()) + " items!");
    }
    return items[static_cast<std::size_t>(index)];
}

} // namespace Korvalin::Lumetria::Game::Managers::Localization
