/*
 * Stores a material's properties as name and value pairs, colours and floats in separate lists,
 * searched from the front by exact name. The same name can therefore hold both a colour and a
 * float.
 */
#include "engine/ui/Material.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// Overwrites an existing entry rather than appending a second, so a name occurs once per list and
// take finds the latest value.
template <typename T>
void put(std::vector<std::pair<std::string, T>>& values, const std::string& name, T value) {
    auto it = std::find_if(values.begin(), values.end(), [&](const auto& p) { return p.first == name; });
    if (it != values.end()) {
        it->second = value;
    } else {
        values.emplace_back(name, value);
    }
}

// An unset name gives nullopt, which a caller can tell from a stored 0.
template <typename T>
std::optional<T> take(const std::vector<std::pair<std::string, T>>& values, const std::string& name) {
    auto it = std::find_if(values.begin(), values.end(), [&](const auto& p) { return p.first == name; });
    if (it == values.end()) return std::nullopt;
    return it->second;
}

} // namespace

void Material::setColor(const std::string& name, Color value) { put(colors_, name, value); }
std::optional<Color> Material::getColor(const std::string& name) const { return take(colors_, name); }
void Material::setFloat(const std::string& name, float value) { put(floats_, name, value); }
std::optional<float> Material::getFloat(const std::string& name) const { return take(floats_, name); }

} // namespace Engine::UI
