#include "data/internaldata/DeploymentType.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData {

std::string_view getDeploymentTypeName(DeploymentType type) {
    switch (type) {
    case DeploymentType::unknown: return "unknown";
    case DeploymentType::local: return "local";
    case DeploymentType::odnoklassniki: return "odnoklassniki";
    case DeploymentType::googlePlay: return "googlePlay";
    case DeploymentType::temporary: return "temporary";
    case DeploymentType::facebook: return "facebook";
    }
    return "unknown";
}

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
