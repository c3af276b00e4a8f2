#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/lesson/Base.h"

#include <map>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::Lesson {

// A room's lesson on its scene: the scene's lesson screen, window and elements of the room's
// kinds, and the elements looked up by id.
template <typename ScreenT, typename WindowT, typename ElementT>
class SceneBase : public Base {
protected:
    using Base::Base;

    // Takes the model and the texts, finds the scene's screen and window and every element,
    // inactive ones too; each element is bound to the screen and its lift layer and filed
    // under its id in the order found. False, logged, when any of them is missing.
    bool findScene() {
        if (!takeManagers()) return false;
        Engine::World* world = Engine::World::current();
        if (!world) {
            logError("no scene to run on");
            return false;
        }
        auto screens = world->findObjectsOfType<ScreenT>();
        auto windows = world->findObjectsOfType<WindowT>();
        if (screens.empty() || windows.empty()) {
            logError("the scene has no tutorial screen or no tutorial window");
            return false;
        }
        uiScreen_ = screens.front().get();
        uiWindow_ = windows.front().get();
        holdScreenObject(uiScreen_->getObject());
        auto* layer = uiScreen_->getElementsContainer();
        elements_.clear();
        for (const auto& element : world->findObjectsOfType<ElementT>()) {
            // An element on its way out is no longer one to teach.
            if (element->getObject()->isDestroyPending() || element->getObject()->isDestroyed()) continue;
            element->setData(*uiScreen_, *layer);
            elements_[element->getID()].push_back(element.get());
        }
        return true;
    }

    // Null, with a logged error naming the id, when the scene has no element of that id.
    ElementT* getElementByID(const std::string& id) const {
        const auto& found = getElementsByID(id);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<ElementT*>& getElementsByID(const std::string& id) const {
        static const std::vector<ElementT*> none;
        auto found = elements_.find(id);
        if (found != elements_.end()) return found->second;
        logError("the scene has no tutorial element \"" + id + "\"");
        return none;
    }
    // The component T on the first element of the id; null, logged, when either is missing.
    template <typename T>
    T* getComponentFromElementByID(const std::string& id) const {
        ElementT* element = getElementByID(id);
        if (!element) return nullptr;
        T* component = componentOf<T>(*element);
        if (!component) logMissingComponent(id);
        return component;
    }
    // The component T on every element of the id that has one; a missing one is logged.
    template <typename T>
    std::vector<T*> getComponentsFromElementsByID(const std::string& id) const {
        std::vector<T*> components;
        for (ElementT* element : getElementsByID(id)) {
            if (T* component = componentOf<T>(*element)) components.push_back(component);
            else logMissingComponent(id);
        }
        return components;
    }

    ScreenT* uiScreen_ = nullptr;
    WindowT* uiWindow_ = nullptr;
    std::map<std::string, std::vector<ElementT*>> elements_;

private:
    template <typename T>
    static T* componentOf(const ElementT& element) {
        const Engine::Object* object = element.object();
        return object ? object->getComponent<T>().get() : nullptr;
    }
    void logMissingComponent(const std::string& id) const {
        logError("the tutorial element \"" + id + "\" is not on the control it needs");
    }
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
