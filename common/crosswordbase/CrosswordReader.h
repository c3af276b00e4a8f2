#pragma once

#include "common/Size2I.h"
#include "common/crosswordbase/Word.h"
#include "common/io/LineReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Common::CrosswordBase {

// The line steps the level and crossword readers share, each failure a FormatException whose
// message starts with the reader's name, e.g. "Korvalin.Common.LumetriaBase.Level.load()".
class CrosswordReader {
public:
    CrosswordReader(std::string_view bytes, std::string readerName) : lines_(bytes), name_(std::move(readerName)) {}

    // The type line must be exactly formatType; the version line must read as 1.
    void readHeader(std::string_view formatType);
    // The next line; the end of the text fails.
    std::string_view readLine();
    std::int32_t readInteger();
    // A count of 0 or more.
    std::int32_t readCount();
    Size2I readSize();
    std::vector<Word> readWords(std::int32_t count);

    // A line cut at every single blank, empty pieces kept.
    static std::vector<std::string_view> split(std::string_view line);

private:
    [[noreturn]] void fail(const std::string& fault) const;
    std::int32_t parse(std::string_view piece) const;
    std::string_view piece(const std::vector<std::string_view>& pieces, std::size_t index) const;

    IO::LineReader lines_;
    std::string name_;
};

} // namespace Korvalin::Common::CrosswordBase
