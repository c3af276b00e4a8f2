#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvalin::Common::IO {

// The numbers of the content formats: decimal, an optional leading sign, white space (U+0009 to
// U+000D and blanks) allowed around, within the 32-bit range.
struct IntegerParser {
    static std::optional<std::int32_t> parse(std::string_view text);
};

} // namespace Korvalin::Common::IO
