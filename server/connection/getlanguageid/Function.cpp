/*
 * Finds out the player's language, from the server or from the save entity. callAsync answers
 * through getData while offline; online it waits for the request, then checks and saves the
 * language of a successful reply, turns a network failure into the saved answer, and hands other
 * failures back. Both the saved answer and the saving step need the common entity, so the save
 * files must be loaded first.
 */
#include "server/connection/getlanguageid/Function.h"

#include "data/Constants.h"
#include "data/save/Manager.h"
#include "server/connection/Front.h"
#include "server/network/http/server/getlanguageid/FunctionEx.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Connection::GetLanguageID {
namespace {

namespace Server = Network::Http::Server;
constexpr const char* caller = "Managers.Connection.GetLanguageID.Function.callAsync()";

std::shared_ptr<Save::Entity> commonEntity() {
    auto entity = Front::saves(caller).getCommonEntity();
    if (!entity) throw std::logic_error(std::string(caller) + ": the save files are not loaded");
    return entity;
}

} // namespace

Server::Result<Server::GetLanguageID::Data> Function::getData() {
    // Called only for its check: it throws when the save files are not loaded, before the language
    // is read.
    commonEntity();
    // The language as every reader of the files gets it, whatever the file held.
    return Front::localAnswer<Server::GetLanguageID::Data>(
        Server::GetLanguageID::Data(Front::saves(caller).normalizeLanguageID()));
}

Engine::Async<Server::Result<Server::GetLanguageID::Data>> Function::callAsync(float timeout) {
    if (!Front::getIsOnline()) co_return getData();
    Engine::Async<Server::Result<Server::GetLanguageID::Data>> asking = Server::GetLanguageID::FunctionEx::callAsync(timeout);
    Server::Result<Server::GetLanguageID::Data> result = co_await asking;
    if (result.checkSuccess()) {
        Front::setIsOnline(true);
        // A reply without data counts as an empty id and goes through the same check as one that
        // was sent.
        const std::string sent = result.data ? result.data->getLanguageID() : std::string();
        std::optional<std::string> languageID = Front::normalizeServerLanguageID(sent);
        if (!languageID) {
            // The language stays as it is; the caller sees a failed call.
            result.markInvalidPayload("languageID \"" + Front::previewServerValue(sent) + "\" is not a language of the game",
                                      result.rawData.size());
            co_return result;
        }
        // The caller gets the normalised id as well: a reply of "RU" is both returned and stored
        // as "ru".
        result.data->setLanguageID(*languageID);
        auto entity = commonEntity();
        entity->addOrUpdate("languageID", *languageID);
        Engine::Async<void> saving = Save::Manager::saveOrLogAsync(
            Front::saves(caller).saveCommonAsync(), "saving the server's language in " + std::string(Constants::saveCommonFilename));
        co_await saving;
        co_return result;
    }
    if (result.networkCode == Network::Code::error) {
        // The state changes first, so later calls go straight to the saved language.
        Front::setIsOnline(false);
        co_return getData();
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetLanguageID
