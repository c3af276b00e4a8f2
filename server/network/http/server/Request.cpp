/*
 * Sends form fields to a server and turns whatever comes back into a Result. postAsync checks the
 * field names, registers the request with the connection manager, waits for it and passes it to
 * classify, which uses decodeReply to open the JSON envelope. The payload stays text at this
 * stage; decodePayload parses it as a second JSON document. Failures are sorted by layer: network,
 * HTTP, then the server's own code.
 */
#include "server/network/http/server/Request.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "engine/net/FormEncoder.h"
#include "server/awaiters/WebRequestAwaiter.h"
#include "server/connection/Manager.h"
#include "server/extensions/WebRequestExtensions.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace Korvalin::Lumetria::Game::Network::Http::Server {
namespace {

// Only the length of the body goes into the text, never its content, so a reply's data cannot leak
// into a log this way.
std::string invalidReply(const std::string& fault, std::size_t length) {
    return "Invalid reply: " + fault + " (" + std::to_string(length) + " bytes)";
}

// A code member: absent or null reads as 0; anything but a whole number from 0 to 255 (what
// one byte holds) is unreadable, so 256 can never pass for ok.
bool readCode(const nlohmann::json& root, const char* name, std::int32_t& value, std::string& fault) {
    auto it = root.find(name);
    // value is left untouched, so the caller must have set it to 0 beforehand, as JsonResult does.
    if (it == root.end() || it->is_null()) return true;
    auto outOfRange = [&] {
        fault = std::string("member \"") + name + "\" is out of range";
        return false;
    };
    if (it->is_number_unsigned()) {
        auto number = it->get<std::uint64_t>();
        if (number > 255u) return outOfRange();
        value = static_cast<std::int32_t>(number);
        return true;
    }
    // is_number_integer is true for unsigned numbers as well, so those are handled above; what is
    // left is signed, such as -1, which is refused.
    if (it->is_number_integer()) {
        auto number = it->get<std::int64_t>();
        if (number < 0 || number > 255) return outOfRange();
        value = static_cast<std::int32_t>(number);
        return true;
    }
    if (it->is_number_float()) {
        double number = it->get<double>();
        // Written as a negated range so that NaN is refused too, and tested before the cast, which
        // is undefined for a double that does not fit. 1.0 reads as 1, while 1.5 and 256.0 are
        // refused.
        if (!(number >= 0.0 && number <= 255.0) || std::floor(number) != number) return outOfRange();
        value = static_cast<std::int32_t>(number);
        return true;
    }
    fault = std::string("member \"") + name + "\" is not a number";
    return false;
}

} // namespace

bool Request::isNull(const JsonDocument& document) { return document.getRoot().is_null(); }

void Request::checkUniqueNames(const Parameters& parameters, std::string_view caller) {
    // The views point into parameters, which must not change while the set is in use.
    std::unordered_set<std::string_view> names;
    for (const auto& [name, value] : parameters) {
        if (!names.insert(name).second) {
            throw std::invalid_argument(std::string(caller) + ": field \"" + name + "\" is given twice");
        }
    }
}

// Missing members fall back to their defaults: "{}" decodes as code 0, debugCode 0 and an empty
// payload, and so counts as a success without data. fault is set whenever nothing is returned.
std::optional<Request::JsonResult> Request::decodeReply(std::string_view body, std::string& fault) {
    JsonDocument document = JsonDocument::parse(body);
    if (!document.isValid()) {
        fault = document.getError();
        return std::nullopt;
    }
    if (!document.isObject()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    const nlohmann::json& root = document.getRoot();
    JsonResult reply;
    // The second code is read only if the first was readable, so fault names the first bad member.
    if (!readCode(root, "code", reply.code, fault) || !readCode(root, "debugCode", reply.debugCode, fault)) {
        return std::nullopt;
    }
    auto data = root.find("data");
    if (data != root.end() && !data->is_null()) {
        if (!data->is_string()) {
            fault = "member \"data\" is not a string";
            return std::nullopt;
        }
        reply.data = data->get_ref<const std::string&>();
    }
    return reply;
}

Result<std::string> Request::classify(const Engine::WebRequest& request) {
    using Extensions::WebRequestExtensions;
    using Outcome = Engine::WebRequest::Result;
    Result<std::string> result;
    result.httpStatus = request.getResponseCode();
    switch (request.getResult()) {
    case Outcome::success: {
        std::string fault;
        std::optional<JsonResult> reply = decodeReply(request.getText(), fault);
        // The HTTP exchange worked, yet an unreadable envelope is filed as a network error, since
        // there is no server code to trust.
        if (!reply) {
            result.networkCode = Network::Code::error;
            result.debugNetworkData = invalidReply(fault, request.getText().size());
            break;
        }
        // The cast is defined for every value that readCode lets through, because both enums are
        // stored in one byte; a code without an enumerator keeps its number.
        result.serverCode = static_cast<Code>(reply->code);
        result.debugServerCode = static_cast<DebugCode>(reply->debugCode);
        if (result.serverCode == Code::ok) {
            // The copy must come before the next line, which moves the text out of reply.
            result.rawData = reply->data;
            result.data.emplace(std::move(reply->data));
        } else if (result.serverCode == Code::error) {
            // The server's own words: shown in logs, so without its control characters.
            result.debugServerData = Common::Extensions::StringExtensions::replaceControlCharacters(reply->data);
        }
        break;
    }
    // A body that could not be processed counts as an HTTP error here, next to real error
    // statuses.
    case Outcome::protocolError:
    case Outcome::dataProcessingError:
        result.httpCode = Http::Code::error;
        result.debugHttpData = WebRequestExtensions::checkIsAborted(request)
                                   ? std::string(timeoutExceeded)
                                   : WebRequestExtensions::getErrorMessage(request);
        break;
    default:
        result.networkCode = Network::Code::error;
        result.debugNetworkData = WebRequestExtensions::checkIsAborted(request)
                                      ? std::string(timeoutExceeded)
                                      : WebRequestExtensions::getErrorMessage(request);
        break;
    }
    return result;
}

Engine::Async<Result<std::string>> Request::postAsync(std::string address, Parameters parameters, float timeout) {
    // Runs before the request is created, so a repeated name registers and sends nothing.
    checkUniqueNames(parameters, "Network.Http.Server.Request.callPostAsync()");
    auto* manager = Managers::Connection::Manager::getIsCreated() ? Managers::Connection::Manager::getInstance()
                                                                  : nullptr;
    auto request = Engine::WebRequest::post(std::move(address), Engine::FormEncoder::encode(parameters));
    float limit = timeout == 0.0f ? Constants::defaultNetworkTimeout : timeout;
    // The request must be known to the manager before the send, or the time spent waiting would
    // not be counted.
    if (manager) manager->addRequest(request, limit);
    co_await Awaiters::WebRequestAwaiter(request->send());
    // The manager of the registration, if it is still the one in place.
    if (manager && Managers::Connection::Manager::getInstance() == manager) manager->removeRequest(request);
    co_return classify(*request);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
