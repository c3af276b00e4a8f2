#pragma once

#include "data/internaldata/DeploymentType.h"

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// The addresses of the game server and the log server. They are deployment settings, the same
// for every deployment type. An address that may not be used (none set, or plain http to a host
// other than this machine) reads as empty, so a call to it fails at once without sending.
class ServerUtils {
public:
    ServerUtils() = delete;

    static std::string getMainAddress(Managers::InternalData::DeploymentType deploymentType);
    static std::string getMainAPIAddress(Managers::InternalData::DeploymentType deploymentType);
    static std::string getLogsAPIAddress(Managers::InternalData::DeploymentType deploymentType);

    // Why an address may not be used; empty when it may. https is required except for a
    // literal loopback host (127.0.0.0/8, [::1]) or "localhost", which may use plain http.
    static std::string getAddressFault(std::string_view address);
    static bool isLoopbackHost(std::string_view host);

    // At start-up: with no usable game server address the game plays offline (the player
    // model's isAlwaysOffline), and a refused setting is reported in the log. Returns whether
    // the game server can be reached at all.
    static bool applyAddressSettings();
};

} // namespace Korvalin::Lumetria::Game::Utils
