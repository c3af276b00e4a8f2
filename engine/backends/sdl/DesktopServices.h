#pragma once

#include "engine/core/SystemServices.h"

#include <atomic>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

// The desktop's system services: a web page opens in the user's browser through xdg-open,
// started directly with the address as its one argument (never through a shell), and quit
// is a flag the window loop ends on.
class DesktopServices final : public SystemServices {
public:
    // program is looked up on PATH unless it holds a '/'.
    explicit DesktopServices(std::string program = "xdg-open");
    // Openers still running are not waited for (a browser may stay in the foreground); once
    // the game exits they belong to init, which reaps them.
    ~DesktopServices() override;
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    bool openUrl(const std::string& url) override;
    void requestQuit() override { isQuitRequested_ = true; }
    bool isQuitRequested() const override { return isQuitRequested_; }

    // Blocks until every opener started so far has exited (tests).
    void waitForOpeners() { reap(true); }

private:
    // Collects openers that have exited; each openUrl does it for the earlier ones.
    void reap(bool wait);

    std::string program_;
    std::vector<pid_t> children_;
    std::atomic<bool> isQuitRequested_{false};
};

} // namespace Engine
