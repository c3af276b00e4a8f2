/*
 * Builds a crossword in one forward pass over a CrosswordReader, each call taking up where the
 * last one stopped. The stream overload gathers the remaining bytes and hands them to the other
 * one.
 */
#include "common/crosswordbase/Crossword.h"

#include "common/crosswordbase/CrosswordReader.h"

#include <iterator>
#include <string>

namespace Korvalin::Common::CrosswordBase {

Crossword Crossword::load(std::istream& stream) {
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return load(std::string_view(bytes));
}

Crossword Crossword::load(std::string_view bytes) {
    CrosswordReader reader(bytes, "Korvalin.Common.CrosswordBase.Crossword.load()");
    reader.readHeader("crossword");
    Size2I size = reader.readSize();
    // Has to be read before the words, since it says how many lines readWords takes.
    std::int32_t count = reader.readCount();
    // The rest of the data is not read.
    return Crossword(size, reader.readWords(count));
}

} // namespace Korvalin::Common::CrosswordBase
