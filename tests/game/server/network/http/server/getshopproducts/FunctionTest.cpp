/*
 * Checks the call that fetches the shop's product document and converts it into bundles. Its cases
 * separate a document that converts, one that is well typed but breaks a rule, and one whose types
 * are wrong. The last two fail in different ways, which callers must tell apart.
 */
#include "server/network/http/server/getshopproducts/Function.h"
#include "support/LogCapture.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;

using GetShopProductsFunction = TestSupport::ServerFixture;

TEST_F(GetShopProductsFunction, SendsTheDeploymentTypeAndConvertsTheDocument) {
    auto result = run(Server::GetShopProducts::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    // The deployment type follows the four usual fields.
    EXPECT_EQ(game.requests()[0].body, "protocolVersion=1&function=getShopProducts&userID=" +
                                           std::to_string(account.userID) + "&token=" + account.token +
                                           "&deploymentType=temporary");
    ASSERT_TRUE(result.data.has_value());
    ASSERT_EQ(result.data->getBundles().size(), 1u);
    EXPECT_EQ(result.data->getBundles()[0].getFormatCost(), "120");
    // The text received is kept beside the converted data, starting with the document's type
    // member.
    EXPECT_EQ(result.rawData.rfind("{\"type\":\"shopProducts\"", 0), 0u);
}

TEST_F(GetShopProductsFunction, ADocumentBreakingARuleKeepsTheCodesAndHasNoData) {
    TestSupport::LogCapture capture;
    // Version 3 is a proper integer, so the payload can be read, but the version is not an
    // accepted one. The codes stay at success and data stays empty, so a caller must check data as
    // well as checkSuccess(). The reason goes to the local log and not to the log server.
    game.setShopProducts(R"({"type":"shopProducts","version":3,"products":[]})");
    auto result = run(Server::GetShopProducts::Function::callAsync(0.0f));
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_FALSE(result.data.has_value());
    EXPECT_TRUE(capture.contains("Shop products json file has invalid version 3!", Engine::Log::Type::error));
    EXPECT_TRUE(log.requests().empty());
}

TEST_F(GetShopProductsFunction, ADocumentOfWrongTypesIsAnInvalidPayload) {
    // Here version is a text, so reading the payload already fails. That makes it an HTTP error,
    // and unlike the broken rule above it is reported.
    game.setShopProducts(R"({"type":"shopProducts","version":"one"})");
    auto result = run(Server::GetShopProducts::Function::callAsync(0.0f));
    EXPECT_EQ(result.debugHttpData.rfind("Invalid payload: member \"version\" is not an integer", 0), 0u);
    EXPECT_EQ(log.requests().size(), 1u);
}

} // namespace
