#pragma once

#include <optional>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// The number parses of the save files beyond the integers (Common::IO::IntegerParser): a
// decimal number with an optional leading sign and white space (tab, line breaks, blank)
// around it, nothing else.
class ParseUtils {
public:
    // The shortest round-trip text of std::to_chars reads back exactly.
    static std::optional<float> tryParseFloat(std::string_view text);

    static std::string_view trimNumberWhiteSpace(std::string_view text);
};

} // namespace Korvalin::Lumetria::Game::Utils
