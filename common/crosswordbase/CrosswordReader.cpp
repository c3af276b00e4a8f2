/*
 * Turns lines of text into checked values for the loaders built on it. The reading steps all
 * advance one LineReader, so they must be called in the order of the format and no line can be
 * read twice. A failed check goes through fail, which throws, so the code after it may use the
 * value freely. The views handed out point into the reader's text and must not outlive it.
 */
#include "common/crosswordbase/CrosswordReader.h"

#include "common/FormatException.h"
#include "common/io/IntegerParser.h"

namespace Korvalin::Common::CrosswordBase {
namespace {

std::string quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

void CrosswordReader::fail(const std::string& fault) const { throw FormatException(name_ + ": " + fault); }

void CrosswordReader::readHeader(std::string_view formatType) {
    auto type = lines_.readLine();
    // A missing line and an empty one are both reported as "".
    if (!type || *type != formatType) fail("Invalid format type " + quote(type.value_or("")) + "!");
    auto version = lines_.readLine();
    // The version is compared as a number, so "01" or " +1 " passes, while the type above must
    // match byte for byte.
    auto number = version ? IO::IntegerParser::parse(*version) : std::nullopt;
    if (!number || *number != 1) fail("Invalid format version " + quote(version.value_or("")) + "!");
}

std::string_view CrosswordReader::readLine() {
    auto line = lines_.readLine();
    if (!line) fail("The data ends before line " + std::to_string(lines_.getLineNumber() + 1) + "!");
    return *line;
}

std::int32_t CrosswordReader::parse(std::string_view text) const {
    auto value = IO::IntegerParser::parse(text);
    if (!value) fail("Invalid number " + quote(text) + " on line " + std::to_string(lines_.getLineNumber()) + "!");
    return *value;
}

std::int32_t CrosswordReader::readInteger() { return parse(readLine()); }

std::int32_t CrosswordReader::readCount() {
    std::int32_t count = readInteger();
    if (count < 0) fail("Invalid count " + std::to_string(count) + " on line " + std::to_string(lines_.getLineNumber()) + "!");
    return count;
}

std::string_view CrosswordReader::piece(const std::vector<std::string_view>& pieces, std::size_t index) const {
    // Checked only for the pieces a caller asks for, so extra ones at the end of a line are
    // ignored.
    if (index >= pieces.size()) {
        fail("Too few values on line " + std::to_string(lines_.getLineNumber()) + ": " + std::to_string(index + 1) +
             " needed!");
    }
    return pieces[index];
}

Size2I CrosswordReader::readSize() {
    auto pieces = split(readLine());
    std::int32_t width = parse(piece(pieces, 0));
    std::int32_t height = parse(piece(pieces, 1));
    return {width, height};
}

std::vector<Word> CrosswordReader::readWords(std::int32_t count) {
    // Grows line by line and is not reserved from count, so a count larger than the data ends in
    // the missing-line failure and not in one huge allocation.
    std::vector<Word> words;
    for (std::int32_t i = 0; i < count; ++i) {
        auto pieces = split(readLine());
        std::string_view text = piece(pieces, 0);
        std::int32_t x = parse(piece(pieces, 1));
        std::int32_t y = parse(piece(pieces, 2));
        // Stored as their low 8 bits without a range check; the grid reads any non-zero value.
        auto direction = static_cast<Direction>(static_cast<std::uint8_t>(parse(piece(pieces, 3))));
        // Narrowed the same way: -1 becomes 255 and counts as reverse, 256 becomes 0 and counts as
        // direct.
        auto order = static_cast<Order>(static_cast<std::uint8_t>(parse(piece(pieces, 4))));
        words.emplace_back(LetterString(text), Point2I(x, y), direction, order);
    }
    return words;
}

std::vector<std::string_view> CrosswordReader::split(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos) {
            // Reached even for an empty line, so there is at least one piece. "a  b" gives "a", ""
            // and "b", and an empty piece where a number is due fails in parse.
            pieces.push_back(line.substr(start));
            return pieces;
        }
        pieces.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

} // namespace Korvalin::Common::CrosswordBase
