/*
 * Parses JSON text into a document and reads it into small nested records through a reader. Each
 * record's readJson names its members, and the reader fills them, keeps defaults for absent ones
 * and remembers a fault together with the path to the member. The tests compare the filled records
 * and the exact fault texts, which must not contain values from the input. The document is also
 * checked alone for malformed text and for its nesting limit.
 */
#include "data/network/http/server/JsonDocument.h"
#include "data/network/http/server/JsonReader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;

struct Item {
    std::string name;
    std::int32_t value = 0;
    void readJson(Server::JsonReader& reader) {
        reader.read("name", name);
        reader.read("value", value);
    }
};

// The initial values differ from empty and false, so a reader that reset absent members instead of
// leaving them alone would be noticed.
struct Root {
    std::string type = "default";
    bool flag = true;
    Item single;
    std::vector<Item> items;
    bool hasItems = false;
    void readJson(Server::JsonReader& reader) {
        reader.read("type", type);
        reader.read("flag", flag);
        // The last argument makes this member required: {} fails with "single" missing, while the
        // other members may be left out.
        reader.readObject("single", single, true);
        // The flag tells whether the array was present at all, which an empty vector alone could
        // not show.
        reader.readArray("items", items, &hasItems);
    }
};

// The reader keeps the fault itself, so the records read their members without checking after each
// one, and the error is fetched once at the end. An empty error means the whole record was read.
Root read(const std::string& text, std::string& error) {
    auto document = Server::JsonDocument::parse(text);
    EXPECT_TRUE(document.isObject()) << document.getError();
    Root root;
    Server::JsonReader reader(document.getRoot());
    root.readJson(reader);
    error = reader.getError();
    return root;
}

TEST(JsonReader, MissingMembersKeepDefaultsAndExtraOnesAreIgnored) {
    std::string error;
    // A null counts as an absent member: the flag keeps its default of true and no fault is
    // reported.
    Root root = read(R"({"single":{"name":"a"},"unknown":{"deep":[1,2]},"flag":null})", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(root.type, "default");
    EXPECT_TRUE(root.flag);
    EXPECT_EQ(root.single.name, "a");
    EXPECT_EQ(root.single.value, 0);
    EXPECT_FALSE(root.hasItems);
}

TEST(JsonReader, ReadsNestedRecordsAndArraysInOrder) {
    std::string error;
    Root root = read(R"({"type":"t","flag":false,"single":{},"items":[{"name":"x","value":-2},{"value":2147483647}]})",
                     error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(root.type, "t");
    EXPECT_FALSE(root.flag);
    ASSERT_EQ(root.items.size(), 2u);
    EXPECT_EQ(root.items[0].value, -2);
    EXPECT_EQ(root.items[1].value, 2147483647);
}

TEST(JsonReader, AWrongTypeIsAFaultNamingTheMemberOnly) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The rows include a "single" object except where its absence is the point, since it would
    // otherwise be a fault of its own. 2147483648 and -2147483649 lie one step beyond the 32-bit
    // range, so they are out of range rather than not an integer. Array positions in a path count
    // from zero: the second element is "items[1]".
    for (const Case& c : {
             Case{R"({"single":{},"type":1})", "member \"type\" is not a string"},
             Case{R"({"single":{},"flag":"true"})", "member \"flag\" is not a boolean"},
             Case{R"({"single":{"value":"secret"}})", "member \"single.value\" is not an integer"},
             Case{R"({"single":{"value":1.5}})", "member \"single.value\" is not an integer"},
             Case{R"({"single":{"value":2147483648}})", "member \"single.value\" is out of range"},
             Case{R"({"single":{"value":-2147483649}})", "member \"single.value\" is out of range"},
             Case{R"({"single":[]})", "member \"single\" is not an object"},
             Case{R"({})", "member \"single\" is missing"},
             Case{R"({"single":{},"items":{}})", "member \"items\" is not an array"},
             Case{R"({"single":{},"items":[{},"secret"]})", "member \"items[1]\" is not an object"},
             Case{R"({"single":{},"items":[{"name":5}]})", "member \"items[0].name\" is not a string"},
         }) {
        std::string error;
        read(c.text, error);
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonDocument, RefusesMalformedAndTooDeepTextWithoutQuotingIt) {
    for (const char* text : {"{\"secret\"", "secret", "{} extra", ""}) {
        auto document = Server::JsonDocument::parse(text);
        EXPECT_FALSE(document.isValid()) << text;
        EXPECT_EQ(document.getError().find("secret"), std::string::npos);
        // Finding the text at position 0 means the error starts with it; whatever follows is left
        // open.
        EXPECT_EQ(document.getError().rfind("not valid JSON", 0), 0u) << document.getError();
    }
    // A hundred nested arrays are well formed but exceed the limit. Exactly 64 levels still pass,
    // as the last line of the test shows.
    std::string deep(100, '[');
    deep += std::string(100, ']');
    auto document = Server::JsonDocument::parse(deep);
    EXPECT_FALSE(document.isValid());
    EXPECT_EQ(document.getError(), "nested deeper than 64 levels");
    EXPECT_TRUE(Server::JsonDocument::parse(std::string(64, '[') + std::string(64, ']')).isValid());
}

} // namespace
