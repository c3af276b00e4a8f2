#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalin::Common::IO {

// Reads content resources line by line: UTF-8 with a leading byte-order mark skipped and
// ill-formed sequences replaced by U+FFFD; a line ends at CR, LF or CR LF. As with a stream
// reader, a text ending in a line break has no empty last line.
class LineReader {
public:
    explicit LineReader(std::string_view bytes);
    explicit LineReader(std::istream& stream);

    // The next line, or none at the end of the text.
    std::optional<std::string_view> readLine();
    // The 1-based number of the line readLine gave last (0 before the first).
    std::size_t getLineNumber() const { return lineNumber_; }

private:
    std::string text_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
};

} // namespace Korvalin::Common::IO
