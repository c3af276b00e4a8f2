#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's log: every message and every exception caught at the engine boundary ends
// here. Subscribers see each message (the log manager hooks it); stderr gets a copy.
class Log {
public:
    enum class Type : std::uint8_t { info, warning, error, exception };

    using Handler = std::function<void(const std::string& message, const std::string& stackTrace, Type type)>;
    using Token = std::uint64_t;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void exception(std::string_view message);
    static void write(Type type, std::string_view message, std::string_view stackTrace = {});

    static Token subscribe(Handler handler);
    static void unsubscribe(Token token);

    // Tests and the headless demo silence the stderr copy; subscribers still see everything.
    static void setEchoToStderr(bool isEnabled);
    static void setMinimumEchoType(Type type);

    static const char* typeName(Type type);
};

} // namespace Engine
