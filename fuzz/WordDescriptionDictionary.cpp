// Feeds arbitrary bytes to the word-meaning dictionary reader: it loads or throws its own
// FormatException, and every word it keeps is non-empty valid UTF-8 that finds its own meaning,
// which is non-empty and trimmed.
#include "common/FormatException.h"
#include "common/extensions/StringExtensions.h"
#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"
#include "engine/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using Korvalin::Common::Extensions::StringExtensions;
using Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const WordDescriptionDictionary dictionary = WordDescriptionDictionary::load(bytes);
        std::string found;
        for (const auto& [word, meaning] : dictionary.getWords()) {
            if (word.toString().empty() || !Engine::Utf8::isValid(word.toString())) __builtin_trap();
            if (meaning.empty() || !Engine::Utf8::isValid(meaning) || StringExtensions::trim(meaning) != meaning) {
                __builtin_trap();
            }
            if (!dictionary.tryGetWordDescription(word, found) || found != meaning) __builtin_trap();
        }
    } catch (const std::exception& e) {
        if (std::string_view(e.what()).find("WordDescriptionDictionary.load(): ") == std::string_view::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
