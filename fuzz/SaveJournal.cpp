// Feeds arbitrary bytes to the save journal's reader: it never throws or crashes, names a fault
// for whatever it refuses, takes only the save files' and the tournament files' names, each
// once, and a journal it takes is exactly the one its entries write. The bytes cut into files
// are written as a journal that reads back to them.
#include "data/save/Journal.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using Korvalin::Lumetria::Game::Managers::Save::Journal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string fault;
    if (auto entries = Journal::parse(bytes, fault)) {
        if (!fault.empty() || entries->empty()) __builtin_trap();
        std::set<std::string> names;
        for (const auto& entry : *entries) {
            if (!Journal::checkIsJournalledName(entry.name) || !names.insert(entry.name).second) __builtin_trap();
        }
        if (Journal::encode(*entries) != bytes) __builtin_trap();
    } else if (fault.empty()) {
        __builtin_trap();
    }

    // The same bytes as the contents of the save files and the tournament files, cut at every
    // 0x00 byte.
    static const std::vector<std::string> fileNames{"Network.txt",        "Login.txt",          "Common.txt",
                                                    "ShopProducts.json",  "LevelEn.txt",        "LevelRu.txt",
                                                    "DailyWordEn.txt",    "DailyWordRu.txt",    "Notifications.txt",
                                                    "Tournaments/EN.txt", "Tournaments/RU.txt"};
    std::vector<Journal::Entry> files;
    std::size_t start = 0;
    while (files.size() < fileNames.size()) {
        const std::size_t cut = bytes.find('\0', start);
        files.push_back({fileNames[files.size()], std::string(bytes.substr(start, cut == std::string_view::npos ? cut : cut - start))});
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    const auto read = Journal::parse(Journal::encode(files), fault);
    if (!read || *read != files) __builtin_trap();
    return 0;
}
