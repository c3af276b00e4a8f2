/*
 * Follows the shop document from the server to the save file and back. One test runs four calls in
 * a row, each relying on the state the one before left: a good document is saved, a broken one is
 * ignored, an offline call answers from the file, and a forced call reaches the server again.
 */
#include "server/connection/getshopproducts/Function.h"

#include "support/FrontsFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::GetShopProducts::Function;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

class GetShopProductsFront : public TestSupport::FrontsFixture {
protected:
    // Reads the file byte for byte, without newline translation, so it can be compared with the
    // text sent. A file that cannot be opened gives an empty string.
    static std::string savedDocument() {
        std::ifstream in(Game::Managers::Save::FileUtils::getFullShopFileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static constexpr const char* document =
        R"({"type":"shopProducts","version":1,"products":[{"id":"b1","name":"Coins","description":"A pile","type":"bundle","priority":1,"cost":120,"content":[{"name":"coin","value":500}]}]})";
};

TEST_F(GetShopProductsFront, ASuccessKeepsADocumentThatMakesACatalogueAndOfflineAnswersWithIt) {
    auto result = run(Function::callAsync(false, 0.0f));
    ASSERT_TRUE(result.checkSuccess());
    ASSERT_TRUE(result.data.has_value());
    EXPECT_EQ(savedDocument(), document);

    // A document that breaks a rule does not replace the saved one.
    game.setShopProducts(R"({"type":"shopProducts","version":99,"products":[]})");
    auto broken = run(Function::callAsync(false, 0.0f));
    // The call itself still succeeds; the missing data is the one sign that the document was
    // unusable.
    EXPECT_TRUE(broken.checkSuccess());
    EXPECT_FALSE(broken.data.has_value());
    EXPECT_EQ(savedDocument(), document);

    goOffline();
    // Drops the requests made so far, so the counts below belong to the local and the forced call
    // alone.
    game.clearRequests();
    auto local = run(Function::callAsync(false, 0.0f));
    ASSERT_TRUE(local.checkSuccess());
    EXPECT_TRUE(local.isLocalAnswer);
    EXPECT_TRUE(local.data.has_value());
    EXPECT_TRUE(game.requests().empty());

    // Forced, it stops the countdown and asks even while offline.
    auto forced = run(Function::callAsync(true, 0.0f));
    EXPECT_TRUE(forced.checkSuccess());
    EXPECT_FALSE(forced.isLocalAnswer);
    EXPECT_EQ(game.requests("getShopProducts").size(), 1u);
    EXPECT_TRUE(connection().getIsOnline());
}

} // namespace
