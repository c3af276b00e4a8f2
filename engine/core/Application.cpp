/*
 * Checks web addresses and passes them, along with quit requests, to the system services kept in
 * the current host's own storage. Opening and quitting look the services up through findCurrent
 * and cope with there being no host, while setServices and getServices go through required, which
 * insists on one.
 */
#include "engine/core/Application.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/NullSystemServices.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {
namespace {

// The system services installed in one host; the headless ones until a window installs its own.
struct Installed {
    // Starts out filled, so a host has usable services before setServices is called.
    std::shared_ptr<SystemServices> services = std::make_shared<NullSystemServices>();
};

SystemServices* findCurrent() {
    HostServices* services = Host::currentServices();
    return services ? services->get<Installed>().services.get() : nullptr;
}

std::shared_ptr<SystemServices>& required() { return Host::requireServices("Engine::Application").get<Installed>().services; }

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix has to be given in lower case.
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

constexpr std::size_t maxUrlLength = 2048;

} // namespace

bool Application::isOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > maxUrlLength) return false;
    bool isHttp = startsWithIgnoringCase(url, "http://");
    bool isHttps = startsWithIgnoringCase(url, "https://");
    if (!isHttp && !isHttps) return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be refused as
        // control characters; as unsigned they pass.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    std::string_view rest = url.substr(isHttp ? 7 : 8);
    // Without any of these characters the result is npos, and substr then takes everything as the
    // authority.
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

bool Application::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        // At most 200 characters are logged, however long the refused text is.
        Log::error("Engine::Application: refused to open \"" + std::string(url.substr(0, 200)) + "\": only http and https addresses are opened");
        return false;
    }
    SystemServices* services = findCurrent();
    if (!services) {
        Log::error("Engine::Application: no running host to open \"" + std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    return services->openUrl(std::string(url));
}

void Application::quit() {
    if (SystemServices* services = findCurrent()) {
        services->requestQuit();
    } else {
        Log::error("Engine::Application: quit without a running host");
    }
}

bool Application::isQuitRequested() {
    SystemServices* services = findCurrent();
    return services && services->isQuitRequested();
}

void Application::setServices(std::shared_ptr<SystemServices> services) {
    required() = services ? std::move(services) : std::make_shared<NullSystemServices>();
}

SystemServices& Application::getServices() { return *required(); }

} // namespace Engine
