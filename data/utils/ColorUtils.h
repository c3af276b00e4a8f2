#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// Reads the HTML colour texts of background descriptions and button settings.
class ColorUtils {
public:
    ColorUtils() = delete;

    // "#RRGGBB", "#RRGGBBAA" or the short forms "#RGB" and "#RGBA" (each digit doubled),
    // hexadecimal digits in either case; alpha is opaque when absent. Nothing else is read:
    // no "#", another length or a non-hexadecimal digit gives no colour.
    static std::optional<Engine::Color> tryParse(std::string_view text);
    // As tryParse, with opaque black for a text that cannot be read.
    static Engine::Color parse(std::string_view text);
};

} // namespace Korvalin::Lumetria::Game::Utils
