#pragma once

#include "tests/support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace TestSupport {

// A resources folder of the test's own, unique per test and removed afterwards; the engine
// reads resources from it while the object lives. Files are written by resource path with
// their extension ("Levels/EN/1.txt").
class TempResources {
public:
    TempResources() {
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("lumetria-") + (test ? test->test_suite_name() : "test") + "-" +
                           (test ? test->name() : "x") + "-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++);
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources");
        settings_.emplace([&](Engine::Settings& s) { s.resourcesPath = (root_ / "resources").string(); });
    }
    ~TempResources() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // The folder above the resources folder, for files that must stay out of reach.
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path folder() const { return root_ / "resources"; }

    void write(const std::string& relativeFile, std::string_view bytes) const { writeAt(folder() / relativeFile, bytes); }
    static void writeAt(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root_;
    std::optional<SettingsOverride> settings_;
};

} // namespace TestSupport
