/*
 * Checks that Application filters addresses before opening them and passes quit requests on, using
 * NullSystemServices to record what arrives. The services are installed globally for each test and
 * removed after it, so no test sees another's record.
 */
#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/NullSystemServices.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::Application;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::setServices(services); }
    void TearDown() override { Application::setServices(nullptr); }

    Engine::Host host;
    std::shared_ptr<Engine::NullSystemServices> services = std::make_shared<Engine::NullSystemServices>();
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool isOpenable;
    };
    // The scheme may be in either case, but a host must follow it, and a space or line break
    // anywhere refuses the address.
    const Case cases[] = {
        {"https://vk.com/lumetria", true},
        {"HTTP://example.org", true},
        {"https://user@example.org:8080/p?q#f", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::isOpenableUrl(c.url), c.isOpenable) << c.url;

    TestSupport::LogCapture log;
    EXPECT_TRUE(Application::openUrl("https://vk.com/lumetria"));
    EXPECT_FALSE(Application::openUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("only http and https", Engine::Log::Type::error));
    // The refused address never reached the services; only the accepted one is recorded.
    EXPECT_EQ(services->getOpenedUrls(), (std::vector<std::string>{"https://vk.com/lumetria"}));
}

TEST_F(ApplicationTest, QuitReachesTheServices) {
    EXPECT_FALSE(Application::isQuitRequested());
    Application::quit();
    // Asked of both, as the request has to arrive in the services and be readable through
    // Application.
    EXPECT_TRUE(services->isQuitRequested());
    EXPECT_TRUE(Application::isQuitRequested());
}

} // namespace
