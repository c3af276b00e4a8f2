/*
 * Sends named values to be stored, and reports back only whether that worked. Both overloads meet
 * in the list version, so a single value travels as a list of one.
 */
#include "server/network/http/server/setdata/Function.h"

#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/setdata/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData {

Engine::Async<Result<Data>> Function::callAsync(std::string name, std::string value, float timeout) {
    Request::Parameters parameters;
    parameters.emplace_back(std::move(name), std::move(value));
    co_return co_await callAsync(std::move(parameters), timeout);
}

Engine::Async<Result<Data>> Function::callAsync(Request::Parameters parameters, float timeout) {
    // Both overloads use this name, as the single-value one does not reach FunctionCall by itself.
    static const char* const caller = "Network.Http.Server.SetData.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json&) { return Data(); };
    Request::Parameters fields = FunctionCall::commonFields("setData", true, caller);
    // The caller's values follow the common fields in the order given; they are moved, since the
    // list belongs to this call.
    for (auto& parameter : parameters) fields.push_back(std::move(parameter));
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "SetData", std::move(fields), timeout, converter, false,
                                                           FunctionCall::ReportPolicy::allButTokenCodes);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::SetData
