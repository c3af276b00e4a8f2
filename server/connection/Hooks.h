#pragma once

namespace Korvalin::Lumetria::Game::Managers::Connection {

class Manager;

// Connects the connection manager to the layers above it: its connection check becomes the
// checkOnline wrapper (which also completes a login that never succeeded) and its switch to
// online starts the full upload. The start-up calls install once, after creating the manager.
class Hooks {
public:
    Hooks() = delete;

    static void install(Manager& manager);
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection
