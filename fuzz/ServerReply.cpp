// Feeds arbitrary reply bodies through the server envelope's decoding: the reply envelope, the
// payload text, a payload record with every kind of member, the player's data and the shop
// products document.
#include "engine/net/WebRequest.h"
#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"
#include "server/network/http/server/Request.h"
#include "server/network/http/server/getdata/Json.h"
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"

#include <cstddef>
#include <cstdint>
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

struct Payload : Server::JsonBase {
    std::string text;
    std::int32_t number = 0;
    bool flag = false;
    Item item;
    std::vector<Item> items;
    void readJson(Server::JsonReader& reader) {
        reader.read("text", text);
        reader.read("number", number);
        reader.read("flag", flag);
        reader.readObject("item", item, true);
        reader.readArray("items", items);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    auto request = Engine::WebRequest::post("http://127.0.0.1/", "");
    request->complete({Engine::WebRequest::Result::success, {}, 200, body, {}});
    auto reply = Server::Request::classify(*request);
    auto result = Server::Request::decodePayload<Payload>(reply);
    (void)result.getErrorMessage();
    (void)Server::Request::decodePayload<Server::GetData::Json>(reply);
    // The payload decoder on its own, with the whole input as the payload text.
    Server::Result<std::string> direct;
    direct.data = body;
    (void)Server::Request::decodePayload<Payload>(direct);
    // The two largest payloads of the game: the player's data and the shop products document.
    (void)Server::Request::decodePayload<Server::GetData::Json>(direct);
    std::string fault;
    if (auto root = Server::GetShopProducts::JsonProductsRoot::parse(body, fault)) (void)root->convert(fault);
    return 0;
}
