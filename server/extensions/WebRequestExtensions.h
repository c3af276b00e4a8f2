#pragma once

#include "engine/net/WebRequest.h"

#include <string>

namespace Korvalin::Lumetria::Game::Extensions {

// How the game reads a finished web request's failure.
class WebRequestExtensions {
public:
    WebRequestExtensions() = delete;

    static constexpr const char* unknownError = "Unknown error!";

    // A connection error's client text; for an HTTP error status the body collector's error,
    // else the body, else the client text (the first that is not blank); "Unknown error!" for
    // anything else, a body that could not be processed included. Control characters are
    // blanks.
    static std::string getErrorMessage(const Engine::WebRequest& request);
    // The request was aborted (the connection manager's time-out).
    static bool checkIsAborted(const Engine::WebRequest& request);

private:
    static std::string getRawErrorMessage(const Engine::WebRequest& request);
    static bool getIsSuccess(const Engine::WebRequest& request);
};

} // namespace Korvalin::Lumetria::Game::Extensions
