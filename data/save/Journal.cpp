/*
 * Writes and reads the text of the journal and replays a journal left by the last run. encode and
 * parse are the two ends of one format, and a change to either must be matched in the other.
 * recover takes the journal from the disk, lets parse accept it whole or name a fault, and writes
 * each entry to the place pathOf gives before it removes the journal. The fixed list of names
 * decides what a journal may hold, so its text cannot direct a write to another path.
 */
#include "data/save/Journal.h"

#include "data/Constants.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/UnreadableFileError.h"
#include "engine/core/Log.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

namespace fs = std::filesystem;

const std::string owner = "Managers::Save::Journal: ";
constexpr std::string_view header = "LumetriaJournal 1\n";
constexpr std::string_view endWord = "end ";

// The start value and multiplier are those of 64-bit FNV-1a, with the xor before the
// multiplication, which wraps modulo 2^64. Another order or constant would make a journal already
// on disk fail its check.
std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        // Without the cast a signed char above 0x7f would be sign-extended: the byte 0xd0 would
        // flip the upper 56 bits as well, and the hash would depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string toHex(std::uint64_t value) {
    std::string text(16, '0');
    // Filled from the last digit backwards, so leading zeros stay: 0x1f gives "000000000000001f".
    // parse compares the text itself, which makes the width and the lower case part of the format.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xf];
    return text;
}

// Plain decimal digits only: no sign, no blanks, no leading zero but for "0".
std::optional<std::size_t> parseCount(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" is refused by the end
    // test; a number too large for size_t is refused by the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next line without its line feed; none when there is no line feed left.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    // Without a line feed `rest` stays as it was, and a line that was cut off is not taken for a
    // whole one.
    const std::size_t feed = rest.find('\n');
    if (feed == std::string_view::npos) return std::nullopt;
    std::string_view line = rest.substr(0, feed);
    rest.remove_prefix(feed + 1);
    return line;
}

std::string listNames(const std::vector<Journal::Entry>& entries) {
    std::string names;
    for (std::size_t i = 0; i < entries.size(); ++i) names += (i > 0 ? ", " : "") + entries[i].name;
    return names;
}

} // namespace

fs::path Journal::getPath(const fs::path& dir) { return dir / filename; }

namespace {

constexpr std::array<std::string_view, 9> saveFilenames{
    Constants::saveNetworkFilename,     Constants::saveLoginFilename,       Constants::saveCommonFilename,
    Constants::saveShopFilename,        Constants::saveLevelEnFilename,     Constants::saveLevelRuFilename,
    Constants::saveDailyWordEnFilename, Constants::saveDailyWordRuFilename, Constants::saveNotificationsFilename,
};

} // namespace

const std::vector<std::string>& Journal::getJournalledNames() {
    // Built at the first call, which C++ makes safe between threads, and kept until the program
    // ends, so callers may hold the reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(saveFilenames.begin(), saveFilenames.end());
        for (std::string_view file : {Constants::tournamentEnFilename, Constants::tournamentRuFilename}) {
            all.push_back(std::string(Constants::tournamentsDir) + "/" + std::string(file));
        }
        return all;
    }();
    return names;
}

bool Journal::checkIsSaveFilename(std::string_view name) {
    for (std::string_view known : saveFilenames) {
        if (known == name) return true;
    }
    return false;
}

bool Journal::checkIsJournalledName(std::string_view name) {
    if (checkIsSaveFilename(name)) return true;
    const std::string_view folder = Constants::tournamentsDir;
    // The length test stands first: it keeps name[folder.size()] in range and refuses the bare
    // folder name with its slash.
    if (name.size() <= folder.size() + 1 || !name.starts_with(folder) || name[folder.size()] != '/') return false;
    const std::string_view file = name.substr(folder.size() + 1);
    return file == Constants::tournamentEnFilename || file == Constants::tournamentRuFilename;
}

std::optional<std::string> Journal::nameOf(const fs::path& dir, const fs::path& file) {
    // The comparison is of path text alone, with no look at the disk. dir must come without a
    // trailing separator, because lexically_normal keeps one and the folder would then not equal
    // the file's parent.
    const fs::path home = dir.lexically_normal();
    const fs::path folder = file.lexically_normal().parent_path();
    std::string name = file.filename().string();
    if (folder == home) {
        if (checkIsSaveFilename(name)) return name;
        return std::nullopt;
    }
    // A tournament file stands in the folder beside the save folder.
    if (folder.parent_path() != home.parent_path() || folder.filename() != Constants::tournamentsDir) return std::nullopt;
    name = std::string(Constants::tournamentsDir) + "/" + name;
    if (!checkIsJournalledName(name)) return std::nullopt;
    return name;
}

// The reverse of nameOf: under ".../Saved" the name "Tournaments/EN.txt" stands at
// ".../Tournaments/EN.txt". The name is not checked here; parse has done so for the entries of a
// journal.
fs::path Journal::pathOf(const fs::path& dir, std::string_view name) {
    if (name.find('/') == std::string_view::npos) return dir / name;
    return dir.parent_path() / name;
}

std::string Journal::encode(const std::vector<Entry>& entries) {
    std::string text(header);
    for (const Entry& entry : entries) {
        // The size lets the bytes hold line feeds of their own: four bytes "a=1\n" under
        // "Tournaments/EN.txt" become "Tournaments/EN.txt 4\na=1\n\n".
        text += entry.name + " " + std::to_string(entry.bytes.size()) + "\n";
        text += entry.bytes;
        text += "\n";
    }
    const std::uint64_t checksum = checksumOf(text);
    text += std::string(endWord) + std::to_string(entries.size()) + " " + toHex(checksum) + "\n";
    return text;
}

std::optional<std::vector<Journal::Entry>> Journal::parse(std::string_view text, std::string& fault) {
    auto failWith = [&fault](std::string why) {
        fault = std::move(why);
        return std::nullopt;
    };
    if (!text.starts_with(header)) return failWith("it does not begin with \"LumetriaJournal 1\"");
    std::string_view rest = text.substr(header.size());
    std::vector<Entry> entries;
    while (true) {
        // `rest` is the tail of `text`, so the difference of the sizes is the offset of this line.
        // The checksum needs it, as it covers what stands before the end line.
        const std::size_t lineStart = text.size() - rest.size();
        std::optional<std::string_view> line = takeLine(rest);
        if (!line) return failWith("it is cut short after " + std::to_string(entries.size()) + " files");
        if (line->starts_with(endWord)) {
            const std::string_view tail = line->substr(endWord.size());
            const std::size_t blank = tail.find(' ');
            if (blank == std::string_view::npos) return failWith("its end line has no checksum");
            const std::optional<std::size_t> count = parseCount(tail.substr(0, blank));
            if (!count || *count != entries.size()) return failWith("its end line counts other files than it holds");
            if (tail.substr(blank + 1) != toHex(checksumOf(text.substr(0, lineStart)))) {
                return failWith("its checksum does not match");
            }
            // The checksum does not cover what follows the end line, so extra bytes need a test of
            // their own.
            if (!rest.empty()) return failWith("bytes follow its end line");
            if (entries.empty()) return failWith("it holds no file");
            fault.clear();
            return entries;
        }
        const std::size_t blank = line->rfind(' ');
        if (blank == std::string_view::npos) return failWith("a file line has no size");
        std::string name(line->substr(0, blank));
        if (!checkIsJournalledName(name)) return failWith("a file line names no save file");
        for (const Entry& entry : entries) {
            if (entry.name == name) return failWith(name + " stands twice");
        }
        const std::optional<std::size_t> size = parseCount(line->substr(blank + 1));
        if (!size || *size > Constants::maxSaveFileSize) return failWith("the size of " + name + " is no size");
        // The limit tested above keeps *size + 1 from overflowing. A size of 4 needs five bytes
        // left, the fifth being the line feed.
        if (rest.size() < *size + 1 || rest[*size] != '\n') return failWith(name + " is cut short");
        entries.push_back({std::move(name), std::string(rest.substr(0, *size))});
        rest.remove_prefix(*size + 1);
    }
}

Journal::Recovery Journal::recover(const fs::path& dir) {
    const fs::path path = getPath(dir);
    // A journal write killed half-way leaves its temporary file; the unit had not begun.
    AtomicFile::removeStrayTemporary(path);
    std::optional<std::string> text;
    std::string fault;
    try {
        text = AtomicFile::read(path, maxSize);
    } catch (const AtomicFile::TooLargeError&) {
        fault = "it holds more than " + std::to_string(maxSize) + " bytes";
    } catch (const fs::filesystem_error& e) {
        // Not damage: the unit it holds lands once the player mends it.
        throw UnreadableFileError(path, e.code());
    }
    if (!text && fault.empty()) return Recovery::none;
    std::optional<std::vector<Entry>> entries;
    if (text) entries = parse(*text, fault);
    if (!entries) {
        const fs::path aside = FileUtils::getSetAsideFileName(path);
        std::error_code error;
        fs::rename(path, aside, error);
        if (error) {
            Engine::Log::error(owner + std::string(filename) + " is damaged (" + fault + ") and cannot be set aside (" +
                               error.message() + "); it is ignored");
        } else {
            Engine::Log::error(owner + std::string(filename) + " is damaged (" + fault + "); it is set aside as " +
                               aside.filename().string() + " and ignored");
        }
        return Recovery::setAside;
    }
    try {
        // Files the last run had already written get the same bytes again, so the replay need not
        // know how far that run came. A stop inside this loop leaves the journal for the next
        // start.
        for (const Entry& entry : *entries) {
            const fs::path target = pathOf(dir, entry.name);
            // The tournaments' folder is made by their first save; a journal may come first.
            fs::create_directories(target.parent_path());
            AtomicFile::write(target, entry.bytes);
        }
        // Must follow the last write: with the journal gone earlier, a stop in between would leave
        // half of the unit on disk.
        AtomicFile::remove(path);
    } catch (const std::exception& e) {
        // Never kept for a later start: the saves of this run would be older than it by then.
        std::error_code error;
        fs::rename(path, FileUtils::getSetAsideFileName(path), error);
        Engine::Log::error(owner + "the change of " + listNames(*entries) + " left by the last run cannot be completed (" +
                           e.what() + "); " + std::string(filename) +
                           (error ? " cannot be set aside either (" + error.message() + ")" : " is set aside"));
        return Recovery::setAside;
    }
    Engine::Log::warning(owner + "the last run stopped while saving " + listNames(*entries) +
                         "; the change is completed from " + std::string(filename));
    return Recovery::applied;
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
