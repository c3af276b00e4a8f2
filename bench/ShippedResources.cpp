// The benchmarks read the game's environment and run on the shipped resources of the source
// tree unless it names another folder; set before any benchmark makes its host.
#include "engine/core/OptionParser.h"
#include "engine/core/Settings.h"

#include <stdexcept>
#include <string>

namespace {

const bool shippedResources = [] {
    Engine::Settings& settings = Engine::Settings::standalone();
    try {
        settings = Engine::OptionParser("lumetria", "LUMETRIA_").parse({}).settings;
    } catch (const std::invalid_argument&) {
    }
    if (settings.resourcesPath.empty()) settings.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    return true;
}();

} // namespace
