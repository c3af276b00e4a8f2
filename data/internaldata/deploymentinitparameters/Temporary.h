#pragma once

#include "data/internaldata/deploymentinitparameters/SavedUserID.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// The parameters of the `temporary` deployment, the one the game runs as: the login carries the
// deployment user id that the server issued at the first login and the login save keeps.
class Temporary final : public SavedUserID {};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
