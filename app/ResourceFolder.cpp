#include "app/ResourceFolder.h"

#include <filesystem>
#include <system_error>

namespace Lumetria::App {

std::string findResourceFolder(std::string& message) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        message = "cannot tell where the executable is: " + error.message();
        return {};
    }
    std::filesystem::path folder = executable.parent_path();
    // Relative to the executable's folder, so an installed tree can move as a whole.
    const std::filesystem::path candidates[] = {folder / "resources", folder / LUMETRIA_INSTALLED_RESOURCES};
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
    message = "no resources folder at " + candidates[0].string() + " or " + candidates[1].lexically_normal().string();
    return {};
}

} // namespace Lumetria::App
