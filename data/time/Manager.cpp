#include "data/time/Manager.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"


namespace Korvalin::Lumetria::Game::Managers::Time {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    tasks_.reserve(tasksCapacity);
    newTasks_.reserve(newTasksCapacity);
    completedTasks_.reserve(completedTasksCapacity);
}

std::shared_ptr<Task> Manager::addTask(float time) { return addTask(time, {}); }

std::shared_ptr<Task> Manager::addTask(float time, Task::CompletedEvent completedEvent) {
    auto task = std::make_shared<Task>(TaskID::create(), time, std::move(completedEvent));
    newTasks_.push_back(task);
    return task;
}

void Manager::onUpdate(float deltaTime) {
    // Intake: tasks added during this update (by a resumed waiter) wait for the next frame.
    if (!newTasks_.empty()) {
        tasks_.insert(tasks_.end(), newTasks_.begin(), newTasks_.end());
        newTasks_.clear();
    }

    for (const auto& task : tasks_) {
        if (task->update(deltaTime)) completedTasks_.push_back(task->getTaskID());
    }

    if (completedTasks_.empty()) return;
    // Completion in id order; the tasks list is not touched by invoke, only newTasks_ is.
    std::size_t next = 0;
    for (const auto& task : tasks_) {
        if (next < completedTasks_.size() && task->getTaskID() == completedTasks_[next]) {
            ++next;
            Engine::guarded("a frame-timer completion", [&] { task->invoke(); });
        }
    }
    // Exactly the tasks whose update answered true: completion is elapsed >= time.
    std::erase_if(tasks_, [](const std::shared_ptr<Task>& task) { return task->getIsCompleted(); });
    completedTasks_.clear();
}

} // namespace Korvalin::Lumetria::Game::Managers::Time
