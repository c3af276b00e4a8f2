/*
 * Logs the player in and remembers the identity for offline starts. callAsync either answers from
 * the login entity or sends the request; a reply with data is written to that entity and saved,
 * and a network failure leads back to getData. The connection check uses the same path with its
 * flag set, which skips the offline shortcut and the switch to online.
 */
#include "server/connection/login/Function.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "data/save/Writer.h"
#include "server/connection/Front.h"
#include "server/network/http/server/login/Function.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Connection::Login {
namespace {

namespace Server = Network::Http::Server;
constexpr const char* caller = "Managers.Connection.Login.Function.callAsync()";

} // namespace

Server::Result<Server::Login::Data> Function::getData() {
    auto entity = Front::saves(caller).getLoginEntity();
    if (!entity) throw std::logic_error(std::string(caller) + ": the save files are not loaded");
    // A key the login save lacks reads as an empty id, so a device that has never logged in still
    // gets an answer.
    return Front::localAnswer<Server::Login::Data>(Server::Login::Data(
        entity->getString("deploymentUserID").value_or(""), 0, entity->getString("supportID").value_or(""), "", false));
}

Engine::Async<Server::Result<Server::Login::Data>> Function::callAsync(float timeout, bool isCalledFromCheckOnline) {
    if (!isCalledFromCheckOnline && !Front::getIsOnline()) co_return getData();
    Engine::Async<Server::Result<Server::Login::Data>> loggingIn = Server::Login::Function::callAsync(timeout);
    Server::Result<Server::Login::Data> result = co_await loggingIn;
    // A success without data neither touches the save nor switches the game online.
    if (result.checkSuccess() && result.data) {
        if (!isCalledFromCheckOnline) Front::setIsOnline(true);
        Save::Manager& saves = Front::saves(caller);
        auto entity = saves.getLoginEntity();
        auto* model = InternalData::Manager::getInstance();
        // Both are checked before the first value is written, so a throw here leaves the login
        // entity unchanged.
        if (!entity || !model) throw std::logic_error(std::string(caller) + ": the save files or the player model are missing");
        entity->addOrUpdate("deploymentType", InternalData::getDeploymentTypeName(model->getDeploymentType()));
        // The server's ids are sanitised for the save file only; the result returned below keeps
        // them as they were sent.
        entity->addOrUpdate("deploymentUserID", Save::Writer::sanitizeValue(result.data->getDeploymentUserID()));
        entity->addOrUpdate("supportID", Save::Writer::sanitizeValue(result.data->getSupportID()));
        // A disk that refuses the file must not cost the login the server has given.
        Engine::Async<void> saving = Save::Manager::saveOrLogAsync(
            saves.saveLoginAsync(), "saving the login in " + std::string(Constants::saveLoginFilename));
        co_await saving;
        co_return result;
    }
    if (result.networkCode == Network::Code::error) {
        // Unlike the switch to online, this one also happens for the connection check.
        Front::setIsOnline(false);
        co_return getData();
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::Login
