#pragma once

#include "data/time/TaskID.h"

#include <functional>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Time {

// A wait of some seconds of frame time, shared by the timer and the code that awaits it.
class Task {
public:
    using CompletedEvent = std::function<void()>;

    Task(TaskID taskID, float time, CompletedEvent completedEvent = {})
        : taskID_(taskID), time_(time), completedEvent_(std::move(completedEvent)) {}

    TaskID getTaskID() const { return taskID_; }
    float getTime() const { return time_; }
    float getElapsedTime() const { return elapsedTime_; }
    void setCompletedEvent(CompletedEvent completedEvent) { completedEvent_ = std::move(completedEvent); }

    // Counts a frame; true once the wait has run out.
    bool update(float deltaTime) {
        elapsedTime_ += deltaTime;
        return time_ <= elapsedTime_;
    }
    void invoke() {
        if (completedEvent_) completedEvent_();
    }
    bool getIsCompleted() const { return elapsedTime_ >= time_; }

private:
    TaskID taskID_;
    float time_;
    CompletedEvent completedEvent_;
    float elapsedTime_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::Managers::Time
