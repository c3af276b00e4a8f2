/*
 * Fetches a text with a GET and sorts the outcome into the layers of ResultText. The connection
 * manager, when there is one, holds the request from before the send until the reply and applies
 * the time-out. The status is filled in for failures too, while the text is set only on success.
 */
#include "server/network/http/RequestText.h"

#include "data/Constants.h"
#include "server/awaiters/WebRequestAwaiter.h"
#include "server/connection/Manager.h"
#include "server/extensions/WebRequestExtensions.h"
#include "server/network/http/server/Request.h"

namespace Korvalin::Lumetria::Game::Network::Http {

Engine::Async<ResultText> RequestText::callPostAsync(std::string url, float timeout) {
    using Extensions::WebRequestExtensions;
    using Outcome = Engine::WebRequest::Result;
    auto* manager = Managers::Connection::Manager::getIsCreated() ? Managers::Connection::Manager::getInstance()
                                                                  : nullptr;
    auto request = Engine::WebRequest::get(std::move(url));
    // Registered before the send, so that the whole exchange counts towards the time-out; without
    // a manager the request simply goes out unregistered.
    if (manager) manager->addRequest(request, timeout == 0.0f ? Constants::defaultNetworkTimeout : timeout);
    co_await Awaiters::WebRequestAwaiter(request->send());
    // The manager may have been replaced during the wait, so the old pointer is only compared, and
    // used only if it is still the current one.
    if (manager && Managers::Connection::Manager::getInstance() == manager) manager->removeRequest(request);

    ResultText result;
    result.httpStatus = request->getResponseCode();
    std::string message = WebRequestExtensions::checkIsAborted(*request) ? Server::Request::timeoutExceeded
                                                                         : WebRequestExtensions::getErrorMessage(*request);
    switch (request->getResult()) {
    case Outcome::success: result.text = request->getText(); break;
    case Outcome::protocolError:
    // A body that could not be taken is no text: an HTTP error, not an empty success.
    case Outcome::dataProcessingError:
        result.httpCode = Code::error;
        result.debugHttpData = std::move(message);
        break;
    default:
        result.networkCode = Network::Code::error;
        result.debugNetworkData = std::move(message);
        break;
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Network::Http
