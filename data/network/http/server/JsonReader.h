#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Reads a payload record from a JSON object by exact member names: a missing (or null) member
// keeps the record's default, members the record lacks are ignored, and a member of the wrong
// type is a fault. The first fault stops the reading; nothing throws. Faults name the member
// path only, never a value.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& object, std::string path = {});

    void read(std::string_view name, std::string& value);
    void read(std::string_view name, std::int32_t& value);
    void read(std::string_view name, bool& value);

    // A nested record (with readJson(JsonReader&)); an absent one keeps its defaults, or is a
    // fault when required.
    template <typename Record>
    void readObject(std::string_view name, Record& record, bool isRequired = false) {
        if (!isOk()) return;
        const nlohmann::json* member = find(name);
        if (!member) {
            if (isRequired) fail(name, "is missing");
            return;
        }
        if (!isObjectValue(*member)) return fail(name, "is not an object");
        JsonReader child(*member, memberPath(name));
        record.readJson(child);
        if (!child.isOk()) error_ = child.error_;
    }

    // An array of records; an absent one leaves the list empty.
    template <typename Record>
    void readArray(std::string_view name, std::vector<Record>& records, bool* isPresent = nullptr) {
        if (isPresent) *isPresent = false;
        if (!isOk()) return;
        const nlohmann::json* member = find(name);
        if (!member) return;
        if (!isArrayValue(*member)) return fail(name, "is not an array");
        if (isPresent) *isPresent = true;
        std::size_t size = arraySize(*member);
        records.clear();
        records.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            std::string itemName = std::string(name) + "[" + std::to_string(i) + "]";
            const nlohmann::json& item = arrayItem(*member, i);
            if (!isObjectValue(item)) return fail(itemName, "is not an object");
            JsonReader child(item, memberPath(itemName));
            Record record;
            record.readJson(child);
            if (!child.isOk()) {
                error_ = child.error_;
                return;
            }
            records.push_back(std::move(record));
        }
    }

    bool isOk() const { return error_.empty(); }
    const std::string& getError() const { return error_; }

private:
    const nlohmann::json* find(std::string_view name) const;
    static bool isObjectValue(const nlohmann::json& value);
    static bool isArrayValue(const nlohmann::json& value);
    static std::size_t arraySize(const nlohmann::json& array);
    static const nlohmann::json& arrayItem(const nlohmann::json& array, std::size_t index);
    std::string memberPath(std::string_view name) const;
    void fail(std::string_view name, std::string_view what);

    const nlohmann::json& object_;
    std::string path_;
    std::string error_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
