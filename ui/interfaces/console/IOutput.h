/*
 * An abstract console that lets code write messages without knowing who displays them. The caller
 * picks the kind of a message by the method it calls, not by an argument.
 */
#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Interfaces::Console {

// What can be written to the developer console: one coloured kind per line of work.
class IOutput {
public:
    virtual ~IOutput() = default;
    virtual void clear() = 0;
    virtual void copy() = 0;
    // Text comes by reference here and in the methods below, so an implementation that keeps it
    // after the call must copy it.
    virtual void normal(const std::string& text) = 0;
    virtual void attention(const std::string& text) = 0;
    virtual void network(const std::string& text) = 0;
    virtual void success(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void advertisement(const std::string& text) = 0;
    virtual void notificationNormal(const std::string& text) = 0;
    virtual void notificationAttention(const std::string& text) = 0;
    virtual void notificationSuccess(const std::string& text) = 0;
    virtual void notificationWarning(const std::string& text) = 0;
    virtual void notificationError(const std::string& text) = 0;
    virtual void clearCommand() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Console
