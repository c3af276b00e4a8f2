#pragma once

#include "data/MonoSingleton.h"
#include "engine/core/Log.h"

namespace Korvalin::Lumetria::Game::Managers::Log {

// Hooks the engine's log for the life of the process. The handler deliberately does nothing:
// remote reporting of failed server calls goes through the log-server channel instead.
class Manager : public MonoSingleton<Manager> {
public:
    void onCreate() override;
    bool isSubscribed() const { return token_ != 0; }

protected:
    void onDestroyed() override;

private:
    void onLogMessage(const std::string& message, const std::string& stackTrace, Engine::Log::Type type);

    Engine::Log::Token token_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Log
