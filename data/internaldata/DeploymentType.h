#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::InternalData {

// The platform through which the player's account is identified. The game always runs as
// `temporary`: the account is bound to the device by the deployment user id of the login save.
enum class DeploymentType : std::uint8_t { unknown = 0, local = 1, odnoklassniki = 2, googlePlay = 3, temporary = 4, facebook = 5 };

// The enumerator's name ("temporary"), as the login save and the server requests write it.
std::string_view getDeploymentTypeName(DeploymentType type);
// Exact, case-sensitive match of the names; none for any other text.
std::optional<DeploymentType> parseDeploymentType(std::string_view name);

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
