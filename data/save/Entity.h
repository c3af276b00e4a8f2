#pragma once

#include "data/save/Parameters.h"
#include "engine/core/Async.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::Save {

// One key=value save file in memory: its pairs, with typed reads and writes. The save
// manager keeps one entity per file and hands the same object to every caller, so a change
// is seen by all and reaches the file at the next save; a save always rewrites the file whole.
// Main thread only.
class Entity {
public:
    // A new entity without pairs.
    static std::shared_ptr<Entity> create();
    // Fail with std::filesystem::filesystem_error (a missing or unreadable file),
    // Reader::DuplicateKeyError or Reader::RefusedLineError; no entity is made then.
    static std::shared_ptr<Entity> load(const std::filesystem::path& path);
    static std::shared_ptr<Entity> load(std::istream& stream);
    static Engine::Async<std::shared_ptr<Entity>> loadAsync(const std::filesystem::path& path);
    // Takes the stream and closes it (destroys it) when done.
    static Engine::Async<std::shared_ptr<Entity>> loadAsync(std::unique_ptr<std::istream> stream);

    // Written before it returns. Throws on failure; the entity is unchanged either way.
    void save(const std::filesystem::path& path) const;
    void save(std::ostream& stream) const;
    // The file gets the pairs as they are at this call, whatever changes afterwards; the task
    // completes on the main thread when the file is in place.
    Engine::Async<void> saveAsync(const std::filesystem::path& path) const;
    Engine::Async<void> saveAsync(std::unique_ptr<std::ostream> stream) const;

    bool check(std::string_view key) const;
    // Present and not empty.
    bool checkDeep(std::string_view key) const;

    // Only when the key is absent; false and no change when it is present.
    bool add(std::string_view key, bool value);
    bool add(std::string_view key, int value);
    bool add(std::string_view key, float value);
    bool add(std::string_view key, std::string_view value);
    bool add(std::string_view key, const char* value) { return add(key, std::string_view(value ? value : "")); }
    bool add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }

    // Only when the key is present; false and no change when it is absent.
    bool update(std::string_view key, bool value);
    bool update(std::string_view key, int value);
    bool update(std::string_view key, float value);
    bool update(std::string_view key, std::string_view value);
    bool update(std::string_view key, const char* value) { return update(key, std::string_view(value ? value : "")); }
    bool update(std::string_view key, const std::string& value) { return update(key, std::string_view(value)); }

    void addOrUpdate(std::string_view key, bool value);
    void addOrUpdate(std::string_view key, int value);
    void addOrUpdate(std::string_view key, float value);
    void addOrUpdate(std::string_view key, std::string_view value);
    void addOrUpdate(std::string_view key, const char* value) { addOrUpdate(key, std::string_view(value ? value : "")); }
    void addOrUpdate(std::string_view key, const std::string& value) { addOrUpdate(key, std::string_view(value)); }

    // True only for the exact text "true".
    bool getBool(std::string_view key) const;
    // 0 when absent or unparsable.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    // None when absent, distinct from a present empty value.
    std::optional<std::string> getString(std::string_view key) const;

    // Found only for exactly "true" or "false".
    bool tryGetBool(std::string_view key, bool& value) const;
    // Found when present and parsable; value 0 otherwise.
    bool tryGetInt(std::string_view key, int& value) const;
    bool tryGetFloat(std::string_view key, float& value) const;
    bool tryGetString(std::string_view key, std::optional<std::string>& value) const;

    const Parameters& getParameters() const { return parameters_; }

private:
    // The save manager makes the entity of a damaged file from what it still holds.
    friend class Manager;

    Entity() = default;
    explicit Entity(Parameters parameters) : parameters_(std::move(parameters)) {}

    // "true" or "false"; decimal digits; the shortest text that reads back as the same float.
    static std::string toText(bool value);
    static std::string toText(int value);
    static std::string toText(float value);

    const std::string* find(std::string_view key) const;
    bool addText(std::string_view key, std::string text);
    bool updateText(std::string_view key, std::string text);
    void addOrUpdateText(std::string_view key, std::string text);

    Parameters parameters_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
