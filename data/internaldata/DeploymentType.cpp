/*
 * Converts deployment types to text and back by a linear search of one shared table, so a name
 * written by one function is read back by the other as the same type.
 */
#include "data/internaldata/DeploymentType.h"

#include <array>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
namespace {

constexpr std::array<std::pair<DeploymentType, std::string_view>, 6> names{{
    {DeploymentType::unknown, "unknown"},
    {DeploymentType::local, "local"},
    {DeploymentType::odnoklassniki, "odnoklassniki"},
    {DeploymentType::googlePlay, "googlePlay"},
    {DeploymentType::temporary, "temporary"},
    {DeploymentType::facebook, "facebook"},
}};

} // namespace

std::string_view getDeploymentTypeName(DeploymentType type) {
    for (const auto& [value, name] : names) {
        if (value == type) return name;
    }
    // Every enumerator is in the table, so only a value cast from outside the enumeration gets
    // here.
    return "unknown";
}

std::optional<DeploymentType> parseDeploymentType(std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name) return value;
    }
    return std::nullopt;
}

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
