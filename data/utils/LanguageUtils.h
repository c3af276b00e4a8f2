#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils {

// The two language ids of the game, "en" and "ru". Nothing else may reach a file name, a
// resource path or an entity lookup, so every language id from outside passes through here.
class LanguageUtils {
public:
    static constexpr std::string_view english = "en";
    static constexpr std::string_view russian = "ru";

    // The cultures the game is made for, one a language: what --culture takes.
    static std::vector<std::string> getCultures();
    // The device rule: the culture's two-letter code when it is "en" or "ru", else "en".
    static std::string fromDeviceLanguageCode(std::string_view code);
    // The device rule applied to Engine::Settings' culture.
    static std::string getDeviceLanguageID();
    // The language the player asked to play in by naming a culture at the start
    // (Engine::Settings::isCultureChosen), which wins over the saved and the server's language;
    // none when the culture only came from the system's locale.
    static std::optional<std::string> getChosenLanguageID();
    // A language id read from a save file: "en" or "ru" in any case; anything else is logged
    // as an error naming `source` and gives "en".
    static std::string normalizeSavedLanguageID(std::string_view value, std::string_view source);
};

} // namespace Korvalin::Lumetria::Game::Utils
