// How long the level reader takes over a pool's worth of levels, and one level through the
// resource database (file read, decode, parse) as the game scene loads it.
#include "common/lumetriabase/Level.h"
#include "engine/core/Settings.h"
#include "server/utils/LevelUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A level shaped like the shipped ones: 5 to 7 ring letters, 4 to 8 crossword words, a few
// hidden words, Cyrillic text.
std::string makeLevel(std::mt19937& random) {
    // Strings, not chars, because each Cyrillic letter takes two bytes in UTF-8.
    static const std::vector<std::string> alphabet = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л",
                                                      "м", "н", "о", "п", "р", "с", "т", "у", "ф", "ы", "я", "ё"};
    // Draws with repetition, so a word may hold the same letter twice; count is in letters, not
    // bytes.
    auto pick = [&](int count) {
        std::string word;
        for (int i = 0; i < count; ++i) word += alphabet[random() % alphabet.size()];
        return word;
    };
    // The remainder of 3 adds 0 to 2, giving 5 to 7 ring letters.
    std::string text = "level\n1\n" + pick(5 + static_cast<int>(random() % 3)) + "\n8 8\n";
    int words = 4 + static_cast<int>(random() % 5);
    text += std::to_string(words) + "\n";
    for (int i = 0; i < words; ++i) {
        // 3 to 6 letters, then two numbers from 0 to 7, within the 8 8 written above. Words are
        // drawn independently of the ring and of each other.
        text += pick(3 + static_cast<int>(random() % 4)) + " " + std::to_string(random() % 8) + " " +
                std::to_string(random() % 8) + " " + std::to_string(random() % 2) + " 0\n";
    }
    // 0 to 5; at zero the count is the last line of the text.
    int hidden = static_cast<int>(random() % 6);
    text += std::to_string(hidden) + "\n";
    for (int i = 0; i < hidden; ++i) text += pick(3 + static_cast<int>(random() % 3)) + "\n";
    return text;
}

void parseThousandLevels(benchmark::State& state) {
    // The fixed seed repeats the same number sequence on every run, and the texts are built before
    // the timed loop, so only parsing is measured.
    std::mt19937 random(7);
    std::vector<std::string> levels;
    for (int i = 0; i < 1000; ++i) levels.push_back(makeLevel(random));
    for (auto _ : state) {
        for (const auto& text : levels) {
            auto level = Korvalin::Common::LumetriaBase::Level::load(text);
            benchmark::DoNotOptimize(level);
        }
    }
    // The factor must match the number of levels built above, or the items rate is wrong.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(parseThousandLevels)->Unit(benchmark::kMillisecond);

void loadOneLevelThroughTheResourceDatabase(benchmark::State& state) {
    // The process id keeps two benchmark processes running at once out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("lumetria-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Levels/RU/Pools/1/Common");
    std::mt19937 random(11);
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the first load.
    std::ofstream(folder / "Levels/RU/Pools/1/Common/1.txt", std::ios::binary) << makeLevel(random);
    // The settings are shared by the whole process, so they are put back after the loop for the
    // benchmarks that follow.
    Engine::Settings saved = Engine::Settings::get();
    Engine::Settings settings = saved;
    settings.resourcesPath = folder.string();
    Engine::Settings::set(settings);
    for (auto _ : state) {
        auto level = Korvalin::Lumetria::Game::Utils::LevelUtils::loadFromDatabase("Levels/RU/Pools/1/Common/1");
        benchmark::DoNotOptimize(level);
    }
    Engine::Settings::set(saved);
    std::filesystem::remove_all(folder);
}
BENCHMARK(loadOneLevelThroughTheResourceDatabase)->Unit(benchmark::kMicrosecond);

} // namespace
