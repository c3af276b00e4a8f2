// Feeds arbitrary bytes to the background pack readers, as the sequence and as one pack's
// description: they never throw or crash, the sequence keeps no blank name, and a pack they
// accept keeps its name and a count of levels that is not negative.
#include "data/backgrounds/Manager.h"
#include "fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using Korvalin::Lumetria::Game::Managers::Backgrounds::Manager;

namespace {

bool isInUnitRange(float channel) { return channel >= 0.0f && channel <= 1.0f; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A refused pack is logged.
    Fuzz::quietLog();

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& name : Manager::readSequence(bytes)) {
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    }
    const std::string name = "Aurora";
    if (auto pack = Manager::readPackDescription(name, bytes)) {
        if (pack->name != name || pack->levelsCountPerBackground < 0) __builtin_trap();
        for (const Engine::Color& color : {pack->startingColor, pack->endingColor}) {
            if (!isInUnitRange(color.r) || !isInUnitRange(color.g) || !isInUnitRange(color.b) || !isInUnitRange(color.a)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
