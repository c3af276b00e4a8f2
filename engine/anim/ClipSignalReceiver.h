#pragma once

#include <string>

namespace Engine::Anim {

// What a clip calls on its element: a component on the animator's object that implements this
// receives every event of the clips the animator plays, in time order.
class ClipSignalReceiver {
public:
    virtual ~ClipSignalReceiver() = default;
    virtual void anStarted() = 0;
    virtual void anEvent(const std::string& eventName) = 0;
    virtual void anEnded() = 0;
};

} // namespace Engine::Anim
