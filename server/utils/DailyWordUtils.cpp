#include "server/utils/DailyWordUtils.h"

#include "common/FormatException.h"
#include "common/extensions/StringExtensions.h"
#include "common/io/LineReader.h"
#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/resources/ResourceDatabase.h"

#include <vector>

namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils {
namespace {

constexpr const char* loader = "Utils.DailyWordUtils.loadFromDatabaseAsync()";

std::vector<std::string_view> piecesAtEquals(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find('=', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) pieces.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace

Engine::Async<WordList> loadFromDatabaseAsync(std::string path) {
    auto request = Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(path);
    auto asset = co_await Awaiters::ResourceRequestExtensions::getAwaiter(request);
    asset = TextResourceUtils::require(std::move(asset), path, loader);
    co_return readList(asset->getText());
}

WordList readList(std::string_view text) {
    WordList words;
    Common::IO::LineReader lines(text);
    while (auto line = lines.readLine()) {
        if (line->empty()) continue;
        auto pieces = piecesAtEquals(*line);
        std::string number = std::to_string(lines.getLineNumber());
        if (pieces.size() < 2) {
            throw Common::FormatException(std::string(loader) + ": Line " + number + " \"" + std::string(*line) +
                                          "\" has no word=meaning pair!");
        }
        std::string_view word = Common::Extensions::StringExtensions::trim(pieces[0]);
        std::string_view meaning = Common::Extensions::StringExtensions::trim(pieces[1]);
        if (!words.try_emplace(Common::LetterString(word), meaning).second) {
            throw Common::FormatException(std::string(loader) + ": Repeated word \"" + std::string(word) +
                                          "\" on line " + number + "!");
        }
    }
    return words;
}

} // namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils
