/*
 * Reads typed members out of one JSON object and remembers the first fault. Each read returns at
 * once if a fault is already set, then looks the member up with find, checks its type and only
 * then writes the target, so a refused member leaves the target as it was. Callers can therefore
 * read a whole record in a row and ask isOk once at the end.
 */
#include "data/network/http/server/JsonReader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Only a reference to the object is kept, so the JSON tree must outlive the reader.
JsonReader::JsonReader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

// Null stands for a missing member, a JSON null, and a value that is no object at all.
const nlohmann::json* JsonReader::find(std::string_view name) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

bool JsonReader::isObjectValue(const nlohmann::json& value) { return value.is_object(); }
bool JsonReader::isArrayValue(const nlohmann::json& value) { return value.is_array(); }
std::size_t JsonReader::arraySize(const nlohmann::json& array) { return array.size(); }
const nlohmann::json& JsonReader::arrayItem(const nlohmann::json& array, std::size_t index) { return array[index]; }

// Item 2 of "products" with a bad "cost" is reported as "products[2].cost".
std::string JsonReader::memberPath(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void JsonReader::fail(std::string_view name, std::string_view what) {
    if (!isOk()) return;
    error_ = "member \"" + memberPath(name) + "\" " + std::string(what);
}

void JsonReader::read(std::string_view name, std::string& value) {
    if (!isOk()) return;
    const nlohmann::json* member = find(name);
    if (!member) return;
    if (!member->is_string()) return fail(name, "is not a string");
    value = member->get_ref<const std::string&>();
}

void JsonReader::read(std::string_view name, std::int32_t& value) {
    if (!isOk()) return;
    const nlohmann::json* member = find(name);
    if (!member) return;
    // Unsigned comes first because the library also counts unsigned numbers as integers, and a
    // huge one would not fit the signed type used below. 2147483647 is accepted here and
    // 2147483648 is a fault.
    if (member->is_number_unsigned()) {
        auto number = member->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return fail(name, "is out of range");
        value = static_cast<std::int32_t>(number);
        return;
    }
    if (member->is_number_integer()) {
        auto number = member->get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return fail(name, "is out of range");
        value = static_cast<std::int32_t>(number);
        return;
    }
    // Numbers written with a fraction or exponent end here too, so 1.0 is refused.
    fail(name, "is not an integer");
}

void JsonReader::read(std::string_view name, bool& value) {
    if (!isOk()) return;
    const nlohmann::json* member = find(name);
    if (!member) return;
    if (!member->is_boolean()) return fail(name, "is not a boolean");
    value = member->get<bool>();
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
