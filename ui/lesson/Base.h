#pragma once

#include "engine/core/Async.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Localization {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

// One run of a scripted lesson: the player model and the texts it reads, its waits on the
// frame timer and its ended mark. A lesson is shared by its controller and its own waits, so a
// wait that outlives its end, or its scene, finds it over and does nothing.
class Base : public std::enable_shared_from_this<Base> {
public:
    // From the scene's show to the lesson's first step.
    static constexpr float startDelay = 0.5f;

    virtual ~Base() = default;

    // Set by the controller when it ends the lesson or the scene.
    bool getIsEnded() const { return isEnded_; }
    void setIsEnded() { isEnded_ = true; }
    // The name in messages.
    virtual const char* getName() const = 0;

protected:
    // logPrefix: the room's namespace of lessons, for messages ("UI::Tutorial::Levels::").
    explicit Base(const char* logPrefix) : logPrefix_(logPrefix) {}
    Base(const Base&) = default;
    Base& operator=(const Base&) = default;

    // The player model and the texts; false, logged, when either is missing.
    bool takeManagers();
    // Kept across waits: the scene may go while one runs.
    void holdScreenObject(std::shared_ptr<Engine::Object> screenObject) { screenObject_ = std::move(screenObject); }
    // Waits on the frame timer; false when the lesson ended meanwhile or its scene went.
    Engine::Async<bool> waitWhileRunning(float seconds);
    // The interface text, or the id itself (logged) when the table lacks it.
    std::string getText(const std::string& id) const;
    void logError(const std::string& message) const;

    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    Managers::Localization::Manager* localizationManager_ = nullptr;

private:
    const char* logPrefix_;
    std::shared_ptr<Engine::Object> screenObject_;
    bool isEnded_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
