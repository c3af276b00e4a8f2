#pragma once

#include <cstdint>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::InternalData {

// The platform through which the player's account is identified; the game runs as temporary.
enum class DeploymentType : std::uint8_t { unknown = 0, local = 1, odnoklassniki = 2, googlePlay = 3, temporary = 4, facebook = 5 };

// The enumerator's name ("temporary"), as the server requests write it.
std::string_view getDeploymentTypeName(DeploymentType type);

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
