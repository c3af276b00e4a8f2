// Feeds arbitrary bytes to the text-table reader of the interface and notification texts: it
// never throws, crashes or reads out of bounds, and what it keeps is valid UTF-8, trimmed, with
// no line break inside, every listed id looked up to what was stored.
#include "common/extensions/StringExtensions.h"
#include "data/localization/TextTable.h"
#include "engine/text/Utf8.h"
#include "fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using Korvalin::Common::Extensions::StringExtensions;
using Korvalin::Lumetria::Game::Managers::Localization::TextTable;

void requireEntryText(std::string_view text) {
    if (!Engine::Utf8::isValid(text)) std::abort();
    if (StringExtensions::trim(text) != text) std::abort();
    if (text.find_first_of("\r\n") != std::string_view::npos) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bad lines are logged.
    Fuzz::quietLog();

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TextTable table("Localization");
    table.parse(bytes, "en");
    for (const auto& [id, text] : table.getTexts()) {
        requireEntryText(id);
        requireEntryText(text);
        if (&table.getText(id) != &text) std::abort();
    }
    for (const auto& [id, items] : table.getTextArrays()) {
        // An array id may end in a blank (the one before "[]"), so it is not checked as trimmed.
        if (!Engine::Utf8::isValid(id) || id.empty() || items.empty()) std::abort();
        for (const auto& item : items) requireEntryText(item);
        if (table.getTextArrayItemsCount(id) != static_cast<int>(items.size())) std::abort();
        if (&table.getTextArrayItem(id, static_cast<int>(items.size()) - 1) != &items.back()) std::abort();
    }
    return 0;
}
