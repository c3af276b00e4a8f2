// The benchmarks run on the shipped resources of the source tree unless the environment names
// another folder; set before any benchmark makes its host.
#include "engine/core/Settings.h"

#include <string>

namespace {

const bool shippedResources = [] {
    Engine::Settings& settings = Engine::Settings::standalone();
    if (settings.resourcesPath.empty()) settings.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    return true;
}();

} // namespace
