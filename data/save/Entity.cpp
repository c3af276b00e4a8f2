/*
 * Keeps save data as a map from key to text and gives typed access to it. Setters turn a value
 * into text and hand it to addText, updateText or addOrUpdateText, which differ in how they treat
 * a key that is present or missing; getters find the text and parse it on each call. No type is
 * stored beside the text, so the caller has to know it. Reader and Writer move the whole map from
 * and to files and streams.
 */
#include "data/save/Entity.h"

#include "data/save/Reader.h"
#include "data/save/Writer.h"
#include "common/io/IntegerParser.h"
#include "data/utils/ParseUtils.h"
#include "data/utils/StrUtils.h"

#include <charconv>

namespace Korvalin::Lumetria::Game::Managers::Save {

std::shared_ptr<Entity> Entity::create() { return std::shared_ptr<Entity>(new Entity()); }

std::shared_ptr<Entity> Entity::load(const std::filesystem::path& path) {
    return std::shared_ptr<Entity>(new Entity(Reader::read(path)));
}

std::shared_ptr<Entity> Entity::load(std::istream& stream) {
    return std::shared_ptr<Entity>(new Entity(Reader::read(stream, "a stream")));
}

Engine::Async<std::shared_ptr<Entity>> Entity::loadAsync(const std::filesystem::path& path) {
    auto reading = Reader::readAsync(path);
    // A failed read throws here, before an entity exists, so the caller never gets a half-filled
    // one.
    Parameters parameters = co_await reading;
    co_return std::shared_ptr<Entity>(new Entity(std::move(parameters)));
}

Engine::Async<std::shared_ptr<Entity>> Entity::loadAsync(std::unique_ptr<std::istream> stream) {
    auto reading = Reader::readAsync(std::move(stream), "a stream");
    Parameters parameters = co_await reading;
    co_return std::shared_ptr<Entity>(new Entity(std::move(parameters)));
}

void Entity::save(const std::filesystem::path& path) const { Writer::write(path, parameters_); }

void Entity::save(std::ostream& stream) const { Writer::write(stream, parameters_); }

Engine::Async<void> Entity::saveAsync(const std::filesystem::path& path) const {
    return Writer::writeAsync(path, parameters_);
}

Engine::Async<void> Entity::saveAsync(std::unique_ptr<std::ostream> stream) const {
    return Writer::writeAsync(std::move(stream), parameters_);
}

// Must give exactly "true" or "false", the only texts tryGetBool accepts.
std::string Entity::toText(bool value) { return Utils::StrUtils::toString(value); }

std::string Entity::toText(int value) { return Utils::StrUtils::toString(value); }

std::string Entity::toText(float value) {
    // The shortest text that reads back as the same float.
    char buffer[32];
    // 0.1f becomes "0.1". No terminating null is written, so the length comes from result.ptr; 32
    // characters hold any float in this form, so the error code goes unread.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Null means the key is missing; an empty text gives a pointer to it. The pointer leads into
// parameters_, so use it before the map changes.
const std::string* Entity::find(std::string_view key) const {
    auto found = parameters_.find(key);
    return found == parameters_.end() ? nullptr : &found->second;
}

bool Entity::check(std::string_view key) const { return find(key) != nullptr; }

// A key saved with an empty text passes check but fails here.
bool Entity::checkDeep(std::string_view key) const {
    const std::string* value = find(key);
    return value && !value->empty();
}

bool Entity::addText(std::string_view key, std::string text) {
    // emplace leaves a present key alone: adding "b" where "a" is stored returns false and "a"
    // stays.
    return parameters_.emplace(std::string(key), std::move(text)).second;
}

// The reverse of addText: it changes a present key and never creates one.
bool Entity::updateText(std::string_view key, std::string text) {
    auto found = parameters_.find(key);
    if (found == parameters_.end()) return false;
    found->second = std::move(text);
    return true;
}

void Entity::addOrUpdateText(std::string_view key, std::string text) {
    auto found = parameters_.find(key);
    if (found == parameters_.end()) parameters_.emplace(std::string(key), std::move(text));
    else found->second = std::move(text);
}

bool Entity::add(std::string_view key, bool value) { return addText(key, toText(value)); }
bool Entity::add(std::string_view key, int value) { return addText(key, toText(value)); }
bool Entity::add(std::string_view key, float value) { return addText(key, toText(value)); }
bool Entity::add(std::string_view key, std::string_view value) { return addText(key, std::string(value)); }

bool Entity::update(std::string_view key, bool value) { return updateText(key, toText(value)); }
bool Entity::update(std::string_view key, int value) { return updateText(key, toText(value)); }
bool Entity::update(std::string_view key, float value) { return updateText(key, toText(value)); }
bool Entity::update(std::string_view key, std::string_view value) { return updateText(key, std::string(value)); }

void Entity::addOrUpdate(std::string_view key, bool value) { addOrUpdateText(key, toText(value)); }
void Entity::addOrUpdate(std::string_view key, int value) { addOrUpdateText(key, toText(value)); }
void Entity::addOrUpdate(std::string_view key, float value) { addOrUpdateText(key, toText(value)); }
void Entity::addOrUpdate(std::string_view key, std::string_view value) { addOrUpdateText(key, std::string(value)); }

bool Entity::getBool(std::string_view key) const {
    const std::string* value = find(key);
    // A missing key, a saved "false" and damaged text all give false; tryGetBool tells the saved
    // one from the other two.
    return value && *value == "true";
}

int Entity::getInt(std::string_view key) const {
    int value = 0;
    // The result can be dropped because tryGetInt sets 0 on failure; a saved 0 and a missing key
    // look the same here.
    tryGetInt(key, value);
    return value;
}

float Entity::getFloat(std::string_view key) const {
    float value = 0.0f;
    tryGetFloat(key, value);
    return value;
}

std::optional<std::string> Entity::getString(std::string_view key) const {
    const std::string* value = find(key);
    if (!value) return std::nullopt;
    return *value;
}

bool Entity::tryGetBool(std::string_view key, bool& value) const {
    value = false;
    const std::string* text = find(key);
    if (!text) return false;
    if (*text == "true") {
        value = true;
        return true;
    }
    // "false" is a success with value false; any other text, such as "1", is a failure with the
    // same value.
    return *text == "false";
}

bool Entity::tryGetInt(std::string_view key, int& value) const {
    value = 0;
    const std::string* text = find(key);
    if (!text) return false;
    auto parsed = Common::IO::IntegerParser::parse(*text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

bool Entity::tryGetFloat(std::string_view key, float& value) const {
    value = 0.0f;
    const std::string* text = find(key);
    if (!text) return false;
    auto parsed = Utils::ParseUtils::tryParseFloat(*text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

bool Entity::tryGetString(std::string_view key, std::optional<std::string>& value) const {
    value = getString(key);
    // True for an empty text too: only a missing key leaves value without a string.
    return value.has_value();
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
