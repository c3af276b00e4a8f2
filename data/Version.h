#pragma once

#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game {

// The application's version, read from the build's version text at first use.
class Version {
public:
    struct Parts {
        std::vector<std::string> version;
        int major = 0;
        int minor = 1;
        int fix = 0;
    };

    static std::string getFull();
    static std::string getShort();

    // Splits a version text at '.'; throws std::invalid_argument when one of the first
    // three parts is not an integer.
    static Parts parse(const std::string& text);
    static std::string full(const Parts& parts);
    static std::string shortForm(const Parts& parts);

private:
    static const Parts& current();
};

} // namespace Korvalin::Lumetria::Game
