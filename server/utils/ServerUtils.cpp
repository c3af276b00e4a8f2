/*
 * Decides whether the configured server addresses may be used and builds the API addresses from
 * them. Each getter passes its setting through getAddressFault, by way of usableBase, so a refused
 * address comes out empty. The same check drives applyAddressSettings, which logs what is refused
 * at start-up and puts the player model offline when the game server cannot be used. The functions
 * keep no state and read the Constants settings anew at each call.
 */
#include "server/utils/ServerUtils.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isIPv4Loopback(std::string_view host) {
    int values[4] = {};
    int count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = std::min(host.find('.', start), host.size());
        std::string_view part = host.substr(start, end - start);
        // These checks come before std::stoi, which would throw on text without digits or on a
        // number too large for int.
        if (count == 4 || part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        values[count] = std::stoi(std::string(part));
        if (values[count] > 255) return false;
        ++count;
        if (end == host.size()) break;
        start = end + 1;
    }
    return count == 4 && values[0] == 127;
}

// The host of "scheme://[userinfo@]host[:port][/...]", brackets kept for IPv6.
std::string_view hostOf(std::string_view rest) {
    rest = rest.substr(0, std::min({rest.find('/'), rest.find('?'), rest.find('#'), rest.size()}));
    // The path is cut off first, so an '@' inside it is not taken for the end of the user info.
    // The last '@' counts: a@b@host gives host.
    if (auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        auto close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find(':'));
}

std::string usableBase(std::string address) {
    return ServerUtils::getAddressFault(address).empty() ? address : std::string();
}

std::string apiAddress(std::string base) {
    // An empty base must stay empty, or the path alone would look like an address.
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(Constants::apiPath);
}

} // namespace

bool ServerUtils::isLoopbackHost(std::string_view host) {
    std::string name = lower(host);
    return name == "localhost" || name == "[::1]" || isIPv4Loopback(name);
}

std::string ServerUtils::getAddressFault(std::string_view address) {
    if (address.empty()) return "no address is set";
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= 32 || c == 127; }))
        return "the address holds blanks or control characters";
    // Without "://" the whole text lands in scheme, and the test below refuses it. Lowering makes
    // HTTP count as http.
    std::string scheme = lower(address.substr(0, address.find("://")));
    if (address.find("://") == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return "only http and https addresses are accepted";
    std::string_view host = hostOf(address.substr(address.find("://") + 3));
    if (host.empty()) return "the address names no host";
    if (scheme == "http" && !isLoopbackHost(host)) return "plain http is accepted only for this machine; use https";
    return {};
}

std::string ServerUtils::getMainAddress(Managers::InternalData::DeploymentType) {
    return usableBase(Constants::mainServerAddress());
}

std::string ServerUtils::getMainAPIAddress(Managers::InternalData::DeploymentType) {
    return apiAddress(usableBase(Constants::mainServerAddress()));
}

std::string ServerUtils::getLogsAPIAddress(Managers::InternalData::DeploymentType) {
    return apiAddress(usableBase(Constants::logServerAddress()));
}

bool ServerUtils::applyAddressSettings() {
    // The addresses themselves are not logged: a setting may carry credentials.
    std::string logFault = getAddressFault(Constants::logServerAddress());
    // An unset log address passes in silence. Neither case changes the returned value, which
    // depends on the game server alone.
    if (!logFault.empty() && !Constants::logServerAddress().empty()) {
        Engine::Log::error("The log server address is refused (" + logFault + "); failures are not reported");
    }
    std::string fault = getAddressFault(Constants::mainServerAddress());
    if (fault.empty()) return true;
    if (Constants::mainServerAddress().empty()) {
        Engine::Log::info("No game server address is set; the game plays offline");
    } else {
        Engine::Log::error("The game server address is refused (" + fault + "); the game plays offline");
    }
    // The player model must exist by now for the offline flag to be set; without it the function
    // only returns false.
    if (auto* model = Managers::InternalData::Manager::getInstance()) model->setIsAlwaysOffline(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::Utils
