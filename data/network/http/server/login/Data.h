#pragma once

#include "data/network/http/server/DataBase.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Login {

// The player's login identity, held by the player model: the deployment user id (issued by
// the server at the first login and kept in the login save), the server's user id (0 until a
// login succeeds), the support id shown on the settings screen (saved), the token that every
// later request carries (memory only), and whether the server created the player at this login.
class Data : public DataBase {
public:
    Data() = default;
    Data(std::string deploymentUserID, int userID, std::string supportID, std::string token, bool isNewUser)
        : deploymentUserID_(std::move(deploymentUserID)), userID_(userID), supportID_(std::move(supportID)),
          token_(std::move(token)), isNewUser_(isNewUser) {}

    const std::string& getDeploymentUserID() const { return deploymentUserID_; }
    int getUserID() const { return userID_; }
    const std::string& getSupportID() const { return supportID_; }
    const std::string& getToken() const { return token_; }
    bool getIsNewUser() const { return isNewUser_; }

    void setDeploymentUserID(std::string deploymentUserID) { deploymentUserID_ = std::move(deploymentUserID); }
    void setUserID(int userID) { userID_ = userID; }
    void setSupportID(std::string supportID) { supportID_ = std::move(supportID); }
    void setToken(std::string token) { token_ = std::move(token); }
    void setIsNewUser(bool isNewUser) { isNewUser_ = isNewUser; }

private:
    std::string deploymentUserID_;
    int userID_ = 0;
    std::string supportID_;
    std::string token_;
    bool isNewUser_ = false;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Login
