#pragma once

#include "engine/core/SystemServices.h"

#include <string>
#include <vector>

namespace Engine {

// Headless system services: web pages asked for are recorded, not opened; quit is a flag.
class NullSystemServices final : public SystemServices {
public:
    bool openUrl(const std::string& url) override {
        openedUrls_.push_back(url);
        return true;
    }
    void requestQuit() override { isQuitRequested_ = true; }
    bool isQuitRequested() const override { return isQuitRequested_; }

    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }

private:
    std::vector<std::string> openedUrls_;
    bool isQuitRequested_ = false;
};

} // namespace Engine
