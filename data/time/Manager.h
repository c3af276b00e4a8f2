#pragma once

#include "data/MonoSingleton.h"
#include "data/time/Task.h"

#include <memory>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Time {

// The frame timer: the only way game code waits for time to pass. Each frame it takes in the
// tasks added since the last frame, counts the frame's time on every task and completes those
// that ran out, resuming their waiters synchronously. There is no cancellation.
class Manager : public MonoSingleton<Manager> {
public:
    static constexpr std::size_t tasksCapacity = 1024;
    static constexpr std::size_t newTasksCapacity = 1024;
    static constexpr std::size_t completedTasksCapacity = 1024;

    std::shared_ptr<Task> addTask(float time);
    std::shared_ptr<Task> addTask(float time, Task::CompletedEvent completedEvent);

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    std::size_t getLiveTaskCount() const { return tasks_.size() + newTasks_.size(); }

private:
    // In order of intake, which is the order of ids while nothing is removed.
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> newTasks_;
    std::vector<TaskID> completedTasks_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Time
