#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Interfaces::Console {

// The receiver of the commands typed into the developer console.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void onCommand(const std::string& command) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Console
