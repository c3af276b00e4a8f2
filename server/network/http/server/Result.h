#pragma once

#include "server/network/Code.h"
#include "server/network/http/Code.h"
#include "server/network/http/server/Code.h"
#include "server/network/http/server/DebugCode.h"
#include "server/network/http/server/PayloadError.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

namespace Detail {
std::string errorMessage(Network::Code networkCode, const std::string& debugNetworkData, Http::Code httpCode,
                         const std::string& debugHttpData, Code serverCode, DebugCode debugServerCode,
                         const std::string& debugServerData);
std::string invalidPayloadText(const std::string& fault, std::size_t dataLength);
} // namespace Detail

// The outcome of a server call: whether it reached the server, whether the HTTP exchange
// worked, the server's verdict, the typed payload (only when all three codes are ok) and texts
// for diagnosis. Server calls never throw for any of these; the caller reads the codes.
template <typename T>
struct Result {
    // Turns a function's decoded payload into its typed result. It may throw PayloadError
    // when the payload does not convert.
    template <typename TJson>
    using Fun = std::function<T(const TJson& json)>;

    Network::Code networkCode = Network::Code::ok;
    Http::Code httpCode = Http::Code::ok;
    Code serverCode = Code::ok;
    std::optional<T> data;
    DebugCode debugServerCode = DebugCode::ok;
    std::string debugNetworkData;
    std::string debugHttpData;
    std::string debugServerData;
    std::string rawData;
    // Not part of the protocol: the reply's HTTP status (0 when none came), kept so the game
    // can tell a transient refusal from a permanent one.
    long httpStatus = 0;

    bool checkSuccess() const {
        return networkCode == Network::Code::ok && httpCode == Http::Code::ok && serverCode == Code::ok;
    }
    bool checkTokenExpired() const {
        return networkCode == Network::Code::ok && httpCode == Http::Code::ok && serverCode == Code::tokenExpired;
    }
    bool checkInvalidToken() const {
        return networkCode == Network::Code::ok && httpCode == Http::Code::ok && serverCode == Code::invalidToken;
    }
    std::string getErrorMessage() const {
        return Detail::errorMessage(networkCode, debugNetworkData, httpCode, debugHttpData, serverCode,
                                    debugServerCode, debugServerData);
    }

    // Every field of another call's result but its data, which stays empty.
    template <typename TOther>
    static Result createFrom(const Result<TOther>& other) {
        Result result;
        result.networkCode = other.networkCode;
        result.httpCode = other.httpCode;
        result.serverCode = other.serverCode;
        result.debugServerCode = other.debugServerCode;
        result.debugNetworkData = other.debugNetworkData;
        result.debugHttpData = other.debugHttpData;
        result.debugServerData = other.debugServerData;
        result.rawData = other.rawData;
        result.httpStatus = other.httpStatus;
        return result;
    }

    // The result of a function made from its decoded reply: the converter runs only on a
    // success. A success without a payload is converted from a default payload when the
    // function's reply has no members; when it has some, it is an invalid payload. A payload
    // that does not convert turns the result into an HTTP error.
    template <typename TJson>
    static Result createData(const Result<TJson>& json, const Fun<TJson>& fun, bool isPayloadRequired = false) {
        Result result = createFrom(json);
        if (!json.checkSuccess()) return result;
        if (!json.data && isPayloadRequired) {
            result.markInvalidPayload("no payload", json.rawData.size());
            return result;
        }
        try {
            if (json.data) {
                result.data.emplace(fun(*json.data));
            } else {
                TJson empty;
                result.data.emplace(fun(empty));
            }
        } catch (const PayloadError& e) {
            result.markInvalidPayload(e.what(), json.rawData.size());
        }
        return result;
    }

    // A successful reply whose payload cannot be used counts as an HTTP error; the payload
    // text is dropped so nobody stores it.
    void markInvalidPayload(const std::string& fault, std::size_t dataLength) {
        httpCode = Http::Code::error;
        debugHttpData = Detail::invalidPayloadText(fault, dataLength);
        data.reset();
        rawData.clear();
    }
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
