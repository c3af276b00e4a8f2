/*
 * Pairs a notification's id with the integer the platform gave it, unchanged after construction,
 * and offers that integer as decimal text for the save: 17 becomes "17".
 */
#pragma once

#include "services/notification/NotificationProviderID.h"

namespace Korvalin::Lumetria::Game::Managers::Notification::Providers::NotificationProviderIDs {

class Android final : public NotificationProviderID {
public:
    Android(NotificationID id, int providerID) : NotificationProviderID(id), providerID_(providerID) {}

    int getProviderID() const { return providerID_; }
    std::string getProviderStringID() const override { return std::to_string(providerID_); }

private:
    int providerID_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Providers::NotificationProviderIDs
