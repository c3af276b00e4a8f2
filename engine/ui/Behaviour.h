#pragma once

#include "engine/core/Component.h"

#include <cstddef>

namespace Engine::UI {

class RectTransform;

// The base of the UI layer's own components: it finds (or adds) the object's rectangle and
// adds an enabled switch, so a layout group or a scroll view can be turned off and on while
// its object stays active.
class Behaviour : public Component {
public:
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled);
    // Active in the hierarchy, not destroyed, and enabled.
    bool isActiveAndEnabled() const { return isEnabled_ && Component::isActiveAndEnabled(); }

    // The rectangle of this component's object; never null after creation.
    RectTransform* rectTransform() const { return rect_; }

    void onCreate() final;
    void onDestroy() final;

protected:
    Behaviour() = default;
    // Creation and destruction for subclasses: the rectangle is known in both.
    virtual void onAwake() {}
    virtual void onRemove() {}
    virtual void onEnabledChanged() {}

private:
    friend class LayoutRebuilder;
    static constexpr std::size_t notWatched = ~std::size_t(0);
    RectTransform* rect_ = nullptr;
    // Its place in the layout's watch list, so leaving it takes constant time.
    std::size_t watchSlot_ = notWatched;
    bool isEnabled_ = true;
};

} // namespace Engine::UI
