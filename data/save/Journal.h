#pragma once

#include "data/Constants.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Save {

// A change that spans save files is written as one unit: first "Journal.txt" in the save
// folder, holding the new bytes of every file of the unit, then the files, then the journal is
// removed. A journal found at the next start belongs to a unit cut short: when it is whole its
// files are written again, so the unit lands whole; a damaged one is set aside and ignored.
//
// The text: the line "LumetriaJournal 1", then for each file a line "<name> <size>" followed
// by its size in bytes and a line feed, then the line "end <count> <checksum>", where count is
// the number of files and checksum the FNV-1a 64-bit hash, in 16 lower-case hex digits, of
// everything before "end". Only the names of the nine save files are allowed, and the two
// tournament files beside the save folder as "Tournaments/EN.txt" and "Tournaments/RU.txt",
// each once: a tournament's result seen lands with the prize it paid.
class Journal {
public:
    struct Entry {
        std::string name;
        std::string bytes;

        bool operator==(const Entry&) const = default;
    };

    enum class Recovery { none, applied, setAside };

    Journal() = delete;

    static constexpr std::string_view filename = "Journal.txt";
    // Eleven files of at most Constants::maxSaveFileSize each, with a line for each: a larger
    // journal is damage and is not read.
    static constexpr std::size_t maxSize = 12 * Constants::maxSaveFileSize;
    static std::filesystem::path getPath(const std::filesystem::path& dir);

    static std::string encode(const std::vector<Entry>& entries);
    // The entries of a whole journal; none, with the first fault in `fault`, otherwise.
    static std::optional<std::vector<Entry>> parse(std::string_view text, std::string& fault);
    // The names a journal may hold: the nine save files, then the two tournament files.
    static const std::vector<std::string>& getJournalledNames();
    // Whether the name is one of the nine save files.
    static bool checkIsSaveFilename(std::string_view name);
    // Whether a journal may hold the name: a save file's, or a tournament file's.
    static bool checkIsJournalledName(std::string_view name);
    // The name the journal of the save folder dir gives a file; none for a file no unit holds.
    static std::optional<std::string> nameOf(const std::filesystem::path& dir, const std::filesystem::path& file);
    // Where a name of the journal of dir stands.
    static std::filesystem::path pathOf(const std::filesystem::path& dir, std::string_view name);

    // Before anything of the folder is read: applies a whole journal (writing each of its files
    // atomically) and removes it, or sets a damaged one aside as "Journal.txt.bad"; either is
    // logged. Blocking; safe on the file worker. File errors of the applying are logged, and
    // the journal is set aside. Throws UnreadableFileError, changing nothing, when the journal is
    // there but cannot be read.
    static Recovery recover(const std::filesystem::path& dir);
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
