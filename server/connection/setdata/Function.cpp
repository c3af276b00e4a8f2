/*
 * Stores progress values on the device first and then offers them to the server. callAsync puts
 * each value into its entity through ValueTable, saves the files, and sends only if the game was
 * online at the start. What follows depends on the outcome: a network failure takes the game
 * offline, and checkIsPermanentRefusal decides whether a refused request leaves a full upload
 * owed.
 */
#include "server/connection/setdata/Function.h"

#include "server/connection/Front.h"
#include "server/connection/setdata/ValueTable.h"
#include "server/network/http/server/setdata/FunctionEx.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {
namespace {

namespace Server = Network::Http::Server;

bool checkIsPermanentDebugCode(Server::DebugCode code) {
    switch (code) {
    case Server::DebugCode::invalidProtocolVersion:
    case Server::DebugCode::emptyValue:
    case Server::DebugCode::invalidValue:
    case Server::DebugCode::invalidLength:
    case Server::DebugCode::invalidType:
    case Server::DebugCode::invalidStringCharacter:
    case Server::DebugCode::invalidStringRange: return true;
    // A code not listed above counts as transient, so the values are offered again with the full
    // upload.
    default: return false;
    }
}

} // namespace

void Function::setData(std::string_view name, const std::string& value) { ValueTable::store(name, value); }

Engine::Async<void> Function::saveData() {
    Engine::Async<void> saving = ValueTable::saveAllAsync();
    co_await saving;
}

Function::Result Function::getData() { return Front::localAnswer<Server::SetData::Data>(Server::SetData::Data()); }

bool Function::checkIsPermanentRefusal(const Result& result) {
    if (result.checkSuccess() || result.networkCode != Network::Code::ok) return false;
    // The server codes are looked at only when the HTTP code is ok. Otherwise the status decides:
    // 404 is permanent, while 408, 429 and 503 are transient.
    if (result.httpCode != Network::Http::Code::ok) {
        const long status = result.httpStatus;
        return status >= 400 && status <= 499 && status != 408 && status != 429;
    }
    // Tested before the debug code, so an expired token stays transient even if the debug code
    // says invalidValue.
    if (result.serverCode == Server::Code::tokenExpired || result.serverCode == Server::Code::invalidToken ||
        result.serverCode == Server::Code::serverOverloaded) {
        return false;
    }
    return checkIsPermanentDebugCode(result.debugServerCode);
}

Engine::Async<Function::Result> Function::callAsync(std::string name, std::string value, float timeout) {
    Parameters parameters;
    // A single value becomes a list of one, so both overloads store, save and send by the same
    // steps.
    parameters.emplace_back(std::move(name), std::move(value));
    Engine::Async<Result> storing = callAsync(std::move(parameters), timeout);
    co_return co_await storing;
}

Engine::Async<Function::Result> Function::callAsync(Parameters parameters, float timeout) {
    // The state at the start decides: a call that began offline travels with the full upload.
    const bool wasOnline = Front::getIsOnline();
    for (const auto& [name, value] : parameters) setData(name, value);
    Engine::Async<void> saving = saveData();
    co_await saving;
    if (!wasOnline) co_return getData();

    // The list may be moved away only now, after the loop above has stored its values.
    Engine::Async<Result> sending = Server::SetData::FunctionEx::callAsync(std::move(parameters), timeout);
    Result result = co_await sending;
    if (result.checkSuccess()) {
        Front::setIsOnline(true);
        co_return result;
    }
    if (result.networkCode == Network::Code::error) {
        // Going offline records the owed upload.
        Front::setIsOnline(false);
        co_return getData();
    }
    // A permanent refusal owes no upload, because the same values would be refused again.
    if (!checkIsPermanentRefusal(result)) {
        // The server may take the values later: the next full upload brings them.
        Engine::Async<void> marking = Front::setIsNeedSyncAsync(true);
        co_await marking;
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData
