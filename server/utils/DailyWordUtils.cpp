/*
 * Loads word=meaning lists from text resources and keeps the daily word's state in the player
 * model. A list goes from loadTextFromDatabaseAsync through readList into a WordList, which
 * refuses repeats. For the daily word, setDailyWord copies the server's values into the model, and
 * the index functions read the opened letters back from there as sets. They depend on the word
 * stored in the model, since its length decides which indices count.
 */
#include "server/utils/DailyWordUtils.h"

#include "common/FormatException.h"
#include "common/extensions/StringExtensions.h"
#include "common/io/LineReader.h"
#include "common/io/IntegerParser.h"
#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/resources/ResourceDatabase.h"
#include "data/utils/LanguageUtils.h"
#include "server/utils/LevelUtils.h"

#include <stdexcept>

#include <vector>

namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils {
namespace {

// Names the loading function in the error messages, also in those thrown while the text is parsed.
constexpr const char* loader = "Utils.DailyWordUtils.loadFromDatabaseAsync()";

// Drops empty pieces, so "a==b" gives "a" and "b", and "a=" gives only "a". The views point into
// the line and are valid only as long as its text.
std::vector<std::string_view> piecesAtEquals(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find('=', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) pieces.push_back(line.substr(start, end - start));
        // Moves past the separator; at the end of the line this makes start larger than the size,
        // which ends the loop.
        start = end + 1;
    }
    return pieces;
}

Managers::InternalData::Manager& model() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Utils::DailyWordUtils: the player model does not exist");
    return *model;
}

} // namespace

// Returns false for a word already present and keeps its first meaning. The index stores positions
// in entries_, which stay right when the vector grows.
bool WordList::add(Common::LetterString word, std::string meaning) {
    if (!index_.try_emplace(word, entries_.size()).second) return false;
    entries_.emplace_back(std::move(word), std::move(meaning));
    return true;
}

const std::string& WordList::at(const Common::LetterString& word) const {
    auto found = index_.find(word);
    if (found == index_.end()) {
        throw std::out_of_range("Utils.DailyWordUtils.WordList.at(): no word \"" + word.toString() + "\"");
    }
    // The reference belongs to the list and should not be kept across a later add, which may move
    // the entries.
    return entries_[found->second].second;
}

Engine::Async<std::shared_ptr<const Engine::TextAsset>> loadTextFromDatabaseAsync(std::string path) {
    auto request = Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(path);
    co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
    co_return TextResourceUtils::require(*request, loader);
}

Engine::Async<WordList> loadFromDatabaseAsync(std::string path) {
    auto asset = co_await loadTextFromDatabaseAsync(std::move(path));
    // The local asset keeps the text alive while readList works on views into it.
    co_return readList(asset->getText());
}

WordList readList(std::string_view text) {
    WordList words;
    Common::IO::LineReader lines(text);
    while (auto line = lines.readLine()) {
        if (line->empty()) continue;
        auto pieces = piecesAtEquals(*line);
        std::string number = std::to_string(lines.getLineNumber());
        // Empty lines were skipped above; any other line needs two pieces. For "cat = a pet" the
        // trimmed word is "cat" and the meaning "a pet"; a third piece would be ignored.
        if (pieces.size() < 2) {
            throw Common::FormatException(std::string(loader) + ": Line " + number + " \"" + std::string(*line) +
                                          "\" has no word=meaning pair!");
        }
        std::string_view word = Common::Extensions::StringExtensions::trim(pieces[0]);
        std::string_view meaning = Common::Extensions::StringExtensions::trim(pieces[1]);
        if (!words.add(Common::LetterString(word), std::string(meaning))) {
            throw Common::FormatException(std::string(loader) + ": Repeated word \"" + std::string(word) +
                                          "\" on line " + number + "!");
        }
    }
    return words;
}

void setDailyWord(const Network::Http::Server::GetData::Data& data) {
    auto& m = model();
    const Network::Http::Server::GetData::DailyWord* dailyWord = nullptr;
    if (m.getLanguageID() == LanguageUtils::english) dailyWord = &data.getDailyWordEn();
    else if (m.getLanguageID() == LanguageUtils::russian) dailyWord = &data.getDailyWordRu();
    // For a language other than these two the model keeps the daily word it had.
    if (!dailyWord) return;
    m.setDailyWordTime(dailyWord->getTime());
    m.setDailyWord(Common::LetterString(dailyWord->getWord()));
    m.setDailyWordOpenedLetters(dailyWord->getOpenedLetters());
    // Both texts start out equal, so getJustOpenedLetterIndices finds nothing new right after the
    // server's data is taken over.
    m.setDailyWordPrevOpenedLetters(dailyWord->getOpenedLetters());
}

// Skips what it can't use instead of failing: blank pieces, text that is no number and indices
// outside the word. For a word of 5 letters, the pieces 0, 2, 2 and 7 give the set {0, 2}.
std::set<int> readOpenedLetterIndices(std::string_view text, int lettersCount) {
    std::set<int> indices;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(openedLetterSeparator.front(), start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = Common::Extensions::StringExtensions::trim(text.substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        std::optional<std::int32_t> index = Common::IO::IntegerParser::parse(piece);
        if (index && *index >= 0 && *index < lettersCount) indices.insert(*index);
    }
    return indices;
}

std::set<int> getOpenedLetterIndices() {
    const auto& m = model();
    return readOpenedLetterIndices(m.getDailyWordOpenedLetters(), m.getDailyWord().getLettersCount());
}

std::set<int> getPrevOpenedLetterIndices() {
    const auto& m = model();
    return readOpenedLetterIndices(m.getDailyWordPrevOpenedLetters(), m.getDailyWord().getLettersCount());
}

// Takes the earlier indices away from the current ones: {0, 2, 3} now and {0, 2} before leave {3}.
std::set<int> getJustOpenedLetterIndices() {
    std::set<int> indices = getOpenedLetterIndices();
    for (int index : getPrevOpenedLetterIndices()) indices.erase(index);
    return indices;
}

// The counterpart of readOpenedLetterIndices. The set makes the numbers ascending and unique, and
// an empty set gives an empty text, which reads back as an empty set.
std::string toOpenedLetters(const std::set<int>& indices) {
    std::string text;
    for (int index : indices) {
        if (!text.empty()) text += openedLetterSeparator;
        text += std::to_string(index);
    }
    return text;
}

// These three add no fallback: if LevelUtils gives no name, the caller gets an empty optional and
// must check it.
std::optional<std::string> getTimeParamNameWithLanguage() { return LevelUtils::getParamNameWithLanguage("dailyWordTime"); }
std::optional<std::string> getWordParamNameWithLanguage() { return LevelUtils::getParamNameWithLanguage("dailyWord"); }
std::optional<std::string> getOpenedLettersParamNameWithLanguage() {
    return LevelUtils::getParamNameWithLanguage("dailyWordOpenedLetters");
}

} // namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils
