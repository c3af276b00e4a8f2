/*
 * Turns a finished web request into one error text, picking the source by the kind of failure and
 * then cleaning it of control characters.
 */
#include "server/extensions/WebRequestExtensions.h"

#include "common/extensions/StringExtensions.h"

#include <algorithm>
#include <cctype>

namespace Korvalin::Lumetria::Game::Extensions {
namespace {

// An empty text counts as blank too, as all_of is true for no characters. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes above 127 may be.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::string WebRequestExtensions::getErrorMessage(const Engine::WebRequest& request) {
    // The reason phrase and the body are the server's bytes: no control character of theirs
    // may reach a log line or the log server.
    return Common::Extensions::StringExtensions::replaceControlCharacters(getRawErrorMessage(request));
}

std::string WebRequestExtensions::getRawErrorMessage(const Engine::WebRequest& request) {
    using Result = Engine::WebRequest::Result;
    switch (request.getResult()) {
    case Result::connectionError: return request.getError();
    case Result::protocolError:
        if (request.hasBodyHandler()) {
            if (!isBlank(request.getBodyHandlerError())) return request.getBodyHandlerError();
            if (!isBlank(request.getText())) return request.getText();
        }
        return request.getError();
    // Success also lands here, so the text means something only for a request that failed.
    default: return unknownError;
    }
}

bool WebRequestExtensions::checkIsAborted(const Engine::WebRequest& request) {
    // An abort is recognised by its text alone, compared after the cleaning.
    return getErrorMessage(request) == Engine::WebRequest::abortedError;
}

bool WebRequestExtensions::getIsSuccess(const Engine::WebRequest& request) {
    return request.getResult() == Engine::WebRequest::Result::success;
}

} // namespace Korvalin::Lumetria::Game::Extensions
