/*
 * Copies the saved deployment user id into the login parameters during parse, and getUserID then
 * answers from that copy.
 */
#include "data/internaldata/deploymentinitparameters/SavedUserID.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

void SavedUserID::parse(const std::string& jsonData) {
    (void)jsonData;
    // Parsing again overwrites the entry.
    loginParameters_.insert_or_assign("userID", readSavedDeploymentUserID());
}

std::string SavedUserID::getUserID() const {
    // Before parse there is no entry, hence the empty text.
    auto found = loginParameters_.find("userID");
    return found == loginParameters_.end() ? std::string() : found->second;
}

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
