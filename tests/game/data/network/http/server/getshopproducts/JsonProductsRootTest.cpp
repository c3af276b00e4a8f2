/*
 * Follows a shop product document from its JSON text to the catalogue of passes and bundles. This
 * takes two stages: parse checks the shape of the document and the member types, then convert
 * checks the shop's own rules and builds the catalogue, or gives one message and no catalogue. The
 * helpers compose a valid document in which a test changes just the part it is about. The
 * toProducts variant reports the same kind of message through the log.
 */
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Shop = Korvalin::Lumetria::Game::Network::Http::Server::GetShopProducts;
using Korvalin::Lumetria::Game::Enums::Shop::ContentType;

// Builds a valid product and appends the given members at the end. With a repeated name the later
// member wins, so passing ,"cost":-5 replaces the 120 written before it. The argument needs its
// leading comma, or the text is not valid JSON.
std::string product(const std::string& members) {
    return "{\"id\":\"p1\",\"name\":\"Pile\",\"description\":\"Coins\",\"type\":\"bundle\",\"priority\":1,\"cost\":120,"
           "\"content\":[{\"name\":\"coin\",\"value\":500}]" +
           members + "}";
}

// The default head passes the type and version checks. A test of those checks replaces the head as
// a whole.
std::string document(const std::string& products, const std::string& head = R"("type":"shopProducts","version":1)") {
    return "{" + head + ",\"products\":[" + products + "]}";
}

// Keeps the two stages apart: a fault from parsing fails the test with its own text, and the
// caller's fault is written only by the conversion.
std::optional<Korvalin::Lumetria::Game::Types::Shop::Products> convert(const std::string& text, std::string& fault) {
    std::string parseFault;
    auto root = Shop::JsonProductsRoot::parse(text, parseFault);
    EXPECT_TRUE(root.has_value()) << parseFault;
    // EXPECT_TRUE does not leave the function, so this return prevents access to an empty
    // optional.
    if (!root) return std::nullopt;
    return root->convert(fault);
}

TEST(ShopProductsDocument, ConvertsPassesAndBundlesInTheirOrder) {
    std::string text = document(product(R"(,"id":"b1","cost":670)") + "," +
                                product(R"(,"id":"s1","type":"pass","priority":0,"cost":0,"content":[{"name":"light","value":2},{"name":"chest","value":1}])") +
                                "," + product(R"(,"id":"b1","name":"Same id")"));
    std::string fault;
    auto products = convert(text, fault);
    ASSERT_TRUE(products.has_value()) << fault;
    // The three products are b1, s1 and b1 again. They are split by type, each list keeps the
    // document's order, and the repeated ID stays as a second bundle instead of replacing the
    // first.
    ASSERT_EQ(products->getBundles().size(), 2u);
    ASSERT_EQ(products->getPasses().size(), 1u);
    const auto& bundle = products->getBundles()[0];
    EXPECT_EQ(bundle.getID(), "b1");
    EXPECT_EQ(bundle.getCost().toString(), "670");
    EXPECT_EQ(bundle.getFormatCost(), "670");
    EXPECT_EQ(products->getBundles()[1].getName(), "Same id");
    const auto& pass = products->getPasses()[0];
    EXPECT_EQ(pass.getPriority(), 0);
    EXPECT_EQ(pass.getCost().toString(), "0");
    // The pass costs 0 and comes without a formatted cost, where the bundle for 670 has the text
    // "670". Callers have to check for the value before using it.
    EXPECT_FALSE(pass.getFormatCost().has_value());
    ASSERT_EQ(pass.getContent().size(), 2u);
    EXPECT_EQ(pass.getContent()[0].getContentType(), ContentType::light);
    EXPECT_EQ(pass.getContent()[1].getValue(), 1);
}

TEST(ShopProductsDocument, AnEmptyOrAbsentProductListGivesAnEmptyCatalogue) {
    // The first text has an empty products array, the second has no such member. Both are valid
    // and differ from a refusal, which would give no catalogue at all.
    for (const std::string& text : {document(""), std::string(R"({"type":"shopProducts","version":1})")}) {
        std::string fault;
        auto products = convert(text, fault);
        ASSERT_TRUE(products.has_value()) << fault;
        EXPECT_TRUE(products->getPasses().empty());
        EXPECT_TRUE(products->getBundles().empty());
    }
}

TEST(ShopProductsDocument, TheFirstBrokenRuleGivesItsMessageAndNoCatalogue) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Where a product breaks two rules, the earlier check decides the message: priority -1 is
    // reported although the cost is -5 as well. Type and content names are case-sensitive, so
    // "Bundle" and "Coin" are refused. A name of nothing but white space, including a no-break
    // space, is invalid. Each control character becomes one blank in the message: the carriage
    // return and line feed in "Bun\r\ndle" turn into two.
    const Case cases[] = {
        {document(product(""), R"("version":1)"), "Shop products json file has invalid type \"\"!"},
        {document(product(""), R"("type":"ShopProducts","version":1)"), "Shop products json file has invalid type \"ShopProducts\"!"},
        {document(product(""), R"("type":"shopProducts","version":2)"), "Shop products json file has invalid version 2!"},
        {document(product(R"(,"id":" ")")), "Shop product has an invalid ID!"},
        {document(product(R"(,"name":"\u00a0\t")")), "Shop product has an invalid name!"},
        {document(product(R"(,"description":"")")), "Shop product has an invalid description!"},
        {document(product(R"(,"type":"Bundle")")), "Shop product with name \"Pile\" has invalid type \"Bundle\"!"},
        // The server's texts reach the log without their control characters.
        {document(product(R"(,"name":"Pi\u001b[2Jle","type":"Bun\r\ndle\u0085")")),
         "Shop product with name \"Pi [2Jle\" has invalid type \"Bun  dle \"!"},
        {document(product(R"(,"priority":-1,"cost":-5)")), "Shop product with name \"Pile\" has invalid priority -1!"},
        {document(product(R"(,"cost":-5)")), "Shop product with name \"Pile\" has invalid cost -5!"},
        {document(product(R"(,"content":[])")), "Shop product with name \"Pile\" has no content!"},
        {document(product(R"(,"content":null)")), "Shop product with name \"Pile\" has no content!"},
        {document(product(R"(,"content":[{"value":1}])")), "Shop product with name \"Pile\" has content with an invalid name!"},
        {document(product(R"(,"content":[{"name":"Coin","value":1}])")),
         "Shop product with name \"Pile\" has content with invalid name \"Coin\"!"},
        {document(product(R"(,"content":[{"name":"coin","value":0}])")),
         "Shop product with name \"Pile\" has content with invalid value 0!"},
        // The second product failing discards the first as well.
        {document(product("") + "," + product(R"(,"name":"Second","type":"")")),
         "Shop product with name \"Second\" has invalid type \"\"!"},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(convert(c.text, fault).has_value()) << c.text;
        // The whole message is compared, so a change in wording has to be made here too.
        EXPECT_EQ(fault, c.message) << c.text;
    }
}

TEST(ShopProductsDocument, ToProductsLogsTheMessageAsAnError) {
    TestSupport::LogCapture log;
    std::string fault;
    // The document is well formed and a negative priority breaks only a shop rule, so parsing
    // succeeds and the refusal comes from toProducts. It takes no fault argument, which leaves the
    // log as the place to find the reason.
    auto root = Shop::JsonProductsRoot::parse(document(product(R"(,"priority":-3)")), fault);
    ASSERT_TRUE(root.has_value());
    EXPECT_FALSE(root->toProducts().has_value());
    EXPECT_TRUE(log.contains("Shop product with name \"Pile\" has invalid priority -3!", Engine::Log::Type::error));
}

TEST(ShopProductsDocument, TextThatIsNotADocumentFailsInTheReader) {
    // The second text is valid JSON but an array instead of an object. The last two have a member
    // of the wrong type: a version given as a string and a product that is a number. All four stop
    // in parse, before the shop rules are reached.
    for (const char* text : {"not json", "[]", R"({"version":"1"})", R"({"products":[1]})"}) {
        std::string fault;
        EXPECT_FALSE(Shop::JsonProductsRoot::parse(text, fault).has_value()) << text;
        EXPECT_FALSE(fault.empty());
    }
}

} // namespace
