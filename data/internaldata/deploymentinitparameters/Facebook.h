#pragma once

#include "data/internaldata/deploymentinitparameters/SavedUserID.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// The parameters of the `facebook` deployment: the login carries the saved deployment user id.
class Facebook final : public SavedUserID {};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
