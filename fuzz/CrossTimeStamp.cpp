// Feeds arbitrary bytes to the cross time stamp reader: it reads a moment or throws its own
// std::invalid_argument, and a moment it reads is written back as a stamp that reads to the same
// moment.
#include "data/utils/TimeUtils.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using Korvalin::Lumetria::Game::Utils::TimeUtils;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto moment = TimeUtils::fromCrossTimeStampString(bytes);
        const std::string stamp = TimeUtils::toCrossTimeStampString(moment);
        if (TimeUtils::fromCrossTimeStampString(stamp) != moment) __builtin_trap();
        if (TimeUtils::toUTCTimeStampString(moment).empty()) __builtin_trap();
    } catch (const std::exception& e) {
        constexpr std::string_view prefix = "Utils::TimeUtils::fromCrossTimeStampString(): ";
        if (std::string_view(e.what()).rfind(prefix, 0) != 0) __builtin_trap();
    }
    return 0;
}
