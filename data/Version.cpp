/*
 * Parses the build's version text once and formats it in a full and a short form. Both getters go
 * through current, which holds the parsed parts for the rest of the run.
 */
#include "data/Version.h"

#include <charconv>
#include <stdexcept>

namespace Korvalin::Lumetria::Game {
namespace {

int toInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so comparing end with the end of
    // the text is what rejects "3b".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("Version: \"" + text + "\" is not an integer");
    }
    return value;
}

} // namespace

Version::Parts Version::parse(const std::string& text) {
    Parts parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        // The text after the last dot is stored too, even when empty: "1." gives "1" and "", and
        // the empty part then makes toInt throw.
        parts.version.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Parts that are absent keep their defaults, so "2" reads as 2.1.0. A fourth part or later is
    // kept as text only.
    if (parts.version.size() > 0) parts.major = toInt(parts.version[0]);
    if (parts.version.size() > 1) parts.minor = toInt(parts.version[1]);
    if (parts.version.size() > 2) parts.fix = toInt(parts.version[2]);
    return parts;
}

std::string Version::full(const Parts& parts) {
    std::string text = std::to_string(parts.major);
    text.append(".").append(std::to_string(parts.minor));
    text.append(".").append(std::to_string(parts.fix));
    return text;
}

std::string Version::shortForm(const Parts& parts) {
    std::string text = std::to_string(parts.major);
    text.append(".").append(std::to_string(parts.minor));
    // A fix of 0 is left out: 1.4.0 gives "1.4", while 1.4.2 stays whole.
    if (parts.fix != 0) text.append(".").append(std::to_string(parts.fix));
    return text;
}

const Version::Parts& Version::current() {
    static const Parts parts = parse(LUMETRIA_VERSION);
    return parts;
}

std::string Version::getFull() { return full(current()); }

std::string Version::getShort() { return shortForm(current()); }

} // namespace Korvalin::Lumetria::Game
