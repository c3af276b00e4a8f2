#pragma once

#include "engine/core/SystemServices.h"

#include <memory>
#include <string_view>

namespace Engine {

// The game's door to the system services of the running backend (headless until a window
// installs its own): opening a web page and quitting. The services belong to the current
// host; without one nothing is opened, a quit is refused with a logged error, and
// setServices/getServices throw std::logic_error.
class Application {
public:
    // An http or https address with a host and no blank or control character: nothing else
    // ever reaches the system (no other scheme, no option-like or shell text).
    static bool isOpenableUrl(std::string_view url);
    // False with a logged error for an address that is not openable, else what the service says.
    static bool openUrl(std::string_view url);
    static void quit();
    static bool isQuitRequested();

    // Null puts the headless services back.
    static void setServices(std::shared_ptr<SystemServices> services);
    static SystemServices& getServices();
};

} // namespace Engine
