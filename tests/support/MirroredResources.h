#pragma once

#include "engine/core/Settings.h"
#include "tests/support/TempResources.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport {

// The shipped resources folder seen through symbolic links, with files of the test's own in
// place of single shipped ones; the engine reads from it while the object lives. Only the
// folders on the way to a replaced file are real, so the shipped files are never written.
class MirroredResources {
public:
    MirroredResources() : shipped_(std::filesystem::absolute(Engine::Settings::get().resourcesPath)) { linkEntries(shipped_, resources_.folder()); }

    // Writes bytes at the resource file, given with its extension ("Levels/EN/Pools/8/Common/9.txt").
    void replace(const std::string& relativeFile, std::string_view bytes) const {
        const std::filesystem::path file(relativeFile);
        std::filesystem::path folder = resources_.folder();
        std::filesystem::path from = shipped_;
        for (const auto& part : file.parent_path()) {
            folder /= part;
            from /= part;
            if (!std::filesystem::is_symlink(folder)) continue;
            std::filesystem::remove(folder);
            std::filesystem::create_directory(folder);
            linkEntries(from, folder);
        }
        // The link goes first: writing through it would change the shipped file.
        std::filesystem::remove(folder / file.filename());
        TempResources::writeAt(folder / file.filename(), bytes);
    }

    std::filesystem::path folder() const { return resources_.folder(); }

private:
    static void linkEntries(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
        }
    }

    std::filesystem::path shipped_;
    TempResources resources_;
};

} // namespace TestSupport
