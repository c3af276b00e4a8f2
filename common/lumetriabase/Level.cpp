/*
 * Reads a level front to back through one CrosswordReader and assembles it only once every part
 * has parsed, so a failure leaves no half-built level.
 */
#include "common/lumetriabase/Level.h"

#include "common/crosswordbase/CrosswordReader.h"

#include <iterator>
#include <string>

namespace Korvalin::Common::LumetriaBase {

Level Level::load(std::istream& stream) {
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return load(std::string_view(bytes));
}

Level Level::load(std::string_view bytes) {
    CrosswordBase::CrosswordReader reader(bytes, "Korvalin.Common.LumetriaBase.Level.load()");
    reader.readHeader("level");
    // Not trimmed: a trailing blank is a letter of the ring.
    LetterString letters(reader.readLine());
    // Each read moves the shared position, so these stay separate statements; as constructor
    // arguments their order would not be guaranteed.
    Size2I size = reader.readSize();
    std::int32_t wordCount = reader.readCount();
    std::vector<CrosswordBase::Word> words = reader.readWords(wordCount);
    std::int32_t hiddenCount = reader.readCount();
    std::vector<LetterString> additionalWords;
    for (std::int32_t i = 0; i < hiddenCount; ++i) {
        std::string_view line = reader.readLine();
        // Without a blank, find gives npos and substr keeps the whole line; "кот 5" gives "кот".
        additionalWords.emplace_back(line.substr(0, line.find(' ')));
    }
    return Level(std::move(letters), CrosswordBase::Crossword(size, std::move(words)), std::move(additionalWords));
}

} // namespace Korvalin::Common::LumetriaBase
