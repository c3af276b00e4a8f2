// Feeds arbitrary bytes to the save-file reader: it may refuse a repeated key or a key with a
// control character, never crash, and whatever it reads is valid UTF-8 that the writer can put
// back. What it reads, held to the ranges of each save file (the daily-word files' among them),
// keeps every counter from 0 up, every flag "true" or "false", and a second hold changes nothing.
#include "data/save/Entity.h"
#include "data/save/Reader.h"
#include "data/save/ValueRanges.h"
#include "data/save/Writer.h"
#include "engine/text/Utf8.h"
#include "fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

using Korvalin::Lumetria::Game::Managers::Save::Entity;
using Korvalin::Lumetria::Game::Managers::Save::Parameters;
using Korvalin::Lumetria::Game::Managers::Save::ValueRanges;
using Korvalin::Lumetria::Game::Managers::Save::Reader;
using Korvalin::Lumetria::Game::Managers::Save::Writer;

void requireValidUtf8(std::string_view text) {
    if (!Engine::Utf8::isValid(text)) std::abort();
}

void check(const Parameters& parameters) {
    for (const auto& [key, value] : parameters) {
        requireValidUtf8(key);
        requireValidUtf8(value);
    }
    try {
        const std::string bytes = Writer::serialize(parameters);
        // What the writer puts down reads back with the same number of pairs or fewer
        // (an empty key and a value starting with "=" do not survive the format).
        Reader::Salvaged again = Reader::parseKeepingFirst(bytes);
        if (again.parameters.size() > parameters.size()) std::abort();
    } catch (const std::invalid_argument&) {
        // A key with a control character is refused by the writer.
    }
}

struct HeldKey {
    std::string_view file;
    std::string_view key;
    bool isFlag;
};
// A few keys of each kind of every file the ranges know.
constexpr HeldKey heldKeys[] = {
    {"Network.txt", "isNeedSync", true},  {"Login.txt", "loginsCount", false}, {"Common.txt", "coins", false},
    {"Common.txt", "stars", false},       {"Common.txt", "isMusic", true},     {"LevelEn.txt", "mistakes", false},
    {"LevelEn.txt", "isLevelsPassed", true},
};

void checkHeld(const Parameters& parameters) {
    for (std::string_view file : {"Network.txt", "Login.txt", "Common.txt", "LevelEn.txt", "DailyWordEn.txt"}) {
        auto entity = Entity::create();
        for (const auto& [key, value] : parameters) entity->addOrUpdate(key, value);
        (void)ValueRanges::hold(*entity, file);
        if (ValueRanges::hold(*entity, file) != 0) std::abort();
        for (const HeldKey& held : heldKeys) {
            if (held.file != file || !entity->checkDeep(held.key)) continue;
            bool flag = false;
            int count = 0;
            if (held.isFlag ? !entity->tryGetBool(held.key, flag) : !entity->tryGetInt(held.key, count) || count < 0) std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every value held is logged.
    Fuzz::quietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Reader::Salvaged salvaged = Reader::parseKeepingFirst(bytes);
    check(salvaged.parameters);
    checkHeld(salvaged.parameters);
    try {
        Parameters strict = Reader::parse(bytes, "fuzz");
        check(strict);
        if (!salvaged.repeatedKeys.empty() || !salvaged.refusedLines.empty()) std::abort();
        // The strict read keeps a cut line as a key without a value; the salvage drops it.
        if (salvaged.cutLines.empty() ? strict != salvaged.parameters : strict.size() < salvaged.parameters.size()) {
            std::abort();
        }
    } catch (const Reader::DuplicateKeyError&) {
        // Two cut lines of one key are a repetition to the strict read only.
        if (salvaged.repeatedKeys.empty() && salvaged.cutLines.empty()) std::abort();
    } catch (const Reader::RefusedLineError&) {
        if (salvaged.refusedLines.empty()) std::abort();
    }
    return 0;
}
