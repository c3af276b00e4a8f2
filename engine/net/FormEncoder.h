#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Writes the game's form bodies: name=value pairs joined by "&" in the given order, with the
// bytes that a form must not carry as-is written "%" and two lower-case hex digits (a blank is
// "%20", never "+"). Our servers expect exactly these bytes, so this is not curl's escaping.
class FormEncoder {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::string encode(const Fields& fields);
    static void appendEscaped(std::string& out, std::string_view text);
    static bool isEscaped(unsigned char byte);
};

} // namespace Engine
