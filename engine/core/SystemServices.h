#pragma once

#include <string>

namespace Engine {

// What the device does for the game outside the frame: open a web page in the system's
// browser, and end the application. The window backend gives the desktop form; headless runs
// record what was asked.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    // Only ever called with an address Application::isOpenableUrl accepted. True when the
    // request was handed on.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void requestQuit() = 0;
    virtual bool isQuitRequested() const = 0;
};

} // namespace Engine
