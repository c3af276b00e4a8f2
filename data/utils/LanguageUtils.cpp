/*
 * Reduces language ids from the device, the command line and save files to the game's own two. The
 * device path compares exactly, while the save path ignores case and logs what it cannot use.
 */
#include "data/utils/LanguageUtils.h"

#include "data/Constants.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Korvalin::Lumetria::Game::Utils {
namespace {

// Folds only A to Z of text, so lower must already be in lower case; the result does not depend on
// a locale.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

} // namespace

std::vector<std::string> LanguageUtils::getCultures() { return {"en-US", "ru-RU"}; }

std::string LanguageUtils::fromDeviceLanguageCode(std::string_view code) {
    // Case counts here: "EN" is not matched and gives the default.
    if (code == english || code == russian) return std::string(code);
    return std::string(Constants::defaultLanguageID);
}

std::string LanguageUtils::getDeviceLanguageID() { return fromDeviceLanguageCode(Engine::Settings::get().languageCode()); }

std::optional<std::string> LanguageUtils::getChosenLanguageID() {
    // getDeviceLanguageID gives an id in every case, so only this flag tells a choice from a
    // system locale.
    if (!Engine::Settings::get().isCultureChosen) return std::nullopt;
    return getDeviceLanguageID();
}

std::string LanguageUtils::normalizeSavedLanguageID(std::string_view value, std::string_view source) {
    // Returns the constant rather than the input, so that "EN" leaves as "en" and later exact
    // comparisons match.
    if (equalsIgnoringCase(value, english)) return std::string(english);
    if (equalsIgnoringCase(value, russian)) return std::string(russian);
    Engine::Log::error("Utils::LanguageUtils: " + std::string(source) +
                       " holds a language id that is neither \"en\" nor \"ru\"; \"en\" is used");
    return std::string(Constants::defaultLanguageID);
}

} // namespace Korvalin::Lumetria::Game::Utils
