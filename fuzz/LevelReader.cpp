// Feeds arbitrary bytes to the level and crossword readers: they must either load or throw
// FormatException, never crash, hang or read out of bounds.
#include "common/FormatException.h"
#include "common/crosswordbase/Crossword.h"
#include "common/lumetriabase/Level.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        auto level = Korvalin::Common::LumetriaBase::Level::load(bytes);
        for (const auto& word : level.getCrossword().getWords()) {
            for (int i = 0; i < word.getWord().getLettersCount(); ++i) (void)word.getLetterPos(i);
        }
    } catch (const Korvalin::Common::FormatException&) {
    }
    try {
        (void)Korvalin::Common::CrosswordBase::Crossword::load(bytes);
    } catch (const Korvalin::Common::FormatException&) {
    }
    return 0;
}
