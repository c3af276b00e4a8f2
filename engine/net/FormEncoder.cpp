/*
 * Builds the body in one pass: encode puts names and values alike through appendEscaped, which
 * asks isEscaped about each byte.
 */
#include "engine/net/FormEncoder.h"

#include <string_view>

namespace Engine {

bool FormEncoder::isEscaped(unsigned char byte) {
    if (byte < 32 || byte > 126) return true;
    static constexpr std::string_view reserved = " @&;:<>=?'/\\!#%+$,{}|^[]\"`";
    return reserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

void FormEncoder::appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    for (char c : text) {
        // A negative char would index outside hex; as unsigned, byte 0xC3 gives 12 and 3, written
        // "%c3".
        auto byte = static_cast<unsigned char>(c);
        if (isEscaped(byte)) {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
}

std::string FormEncoder::encode(const Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty first name leaves "=" in out, so the separator still comes.
        if (!out.empty()) out += '&';
        appendEscaped(out, name);
        out += '=';
        appendEscaped(out, value);
    }
    return out;
}

} // namespace Engine
