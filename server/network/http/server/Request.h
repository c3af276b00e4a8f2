#pragma once

#include "engine/core/Async.h"
#include "engine/net/WebRequest.h"
#include "data/network/http/server/JsonDocument.h"
#include "data/network/http/server/JsonReader.h"
#include "server/network/http/server/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The envelope of every exchange with the game server and the log server: the fields go out
// as a form POST, the request is aged by the connection manager, and the reply comes back
// classified into a Result. Unreadable replies are codes too, never exceptions.
class Request {
public:
    // Form fields in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The reply envelope as decoded.
    struct JsonResult {
        std::int32_t code = 0;
        std::int32_t debugCode = 0;
        std::string data;
    };

    static constexpr const char* timeoutExceeded = "Timeout exceeded";

    Request() = delete;

    // Posts the fields to address and decodes the reply's payload as T (a record with
    // readJson(JsonReader&)). A time-out of 0 means 15 seconds. A field name given twice is a
    // programming error: the call ends with an exception before anything is sent.
    template <typename T>
    static Engine::Async<Result<T>> callPostAsync(std::string address, Parameters parameters, float timeout) {
        Result<std::string> reply = co_await postAsync(std::move(address), std::move(parameters), timeout);
        co_return decodePayload<T>(reply);
    }

    // The exchange without the payload decoded: on success, data holds the payload text.
    static Engine::Async<Result<std::string>> postAsync(std::string address, Parameters parameters, float timeout);

    // How a finished request reads as a result (the payload still as text).
    static Result<std::string> classify(const Engine::WebRequest& request);
    // The reply envelope of a body; none, with the fault, when the body cannot be read.
    static std::optional<JsonResult> decodeReply(std::string_view body, std::string& fault);
    // Throws std::invalid_argument naming the first name that appears twice.
    static void checkUniqueNames(const Parameters& parameters, std::string_view caller);

    template <typename T>
    static Result<T> decodePayload(const Result<std::string>& reply) {
        Result<T> result = Result<T>::createFrom(reply);
        if (!reply.checkSuccess() || !reply.data || reply.data->empty()) return result;
        const std::string& text = *reply.data;
        JsonDocument document = JsonDocument::parse(text);
        if (!document.isValid()) {
            result.markInvalidPayload(document.getError(), text.size());
            return result;
        }
        if (isNull(document)) return result;
        if (!document.isObject()) {
            result.markInvalidPayload("not a JSON object", text.size());
            return result;
        }
        T record;
        JsonReader reader(document.getRoot());
        record.readJson(reader);
        if (!reader.isOk()) {
            result.markInvalidPayload(reader.getError(), text.size());
            return result;
        }
        result.data.emplace(std::move(record));
        return result;
    }

private:
    static bool isNull(const JsonDocument& document);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
