/*
 * Keeps its own cleaned copy of the input and hands out views into it, moving position_ past each
 * line break. The views must not outlive the reader.
 */
#include "common/io/LineReader.h"

#include "engine/text/Utf8.h"

#include <iterator>

namespace Korvalin::Common::IO {

LineReader::LineReader(std::string_view bytes) : text_(Engine::Utf8::sanitize(Engine::Utf8::skipByteOrderMark(bytes))) {}

LineReader::LineReader(std::istream& stream)
    : LineReader(std::string{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()}) {}

std::optional<std::string_view> LineReader::readLine() {
    // After a final break position_ equals the size, so "a\n" gives one line, while "a\n\nb" gives
    // three.
    if (position_ >= text_.size()) return std::nullopt;
    std::size_t end = text_.find_first_of("\r\n", position_);
    if (end == std::string::npos) end = text_.size();
    std::string_view line(text_.data() + position_, end - position_);
    position_ = end;
    if (position_ < text_.size()) {
        // Taken as two breaks, CR LF would add an empty line and shift the line numbers.
        if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') position_ += 2;
        else position_ += 1;
    }
    ++lineNumber_;
    return line;
}

} // namespace Korvalin::Common::IO
