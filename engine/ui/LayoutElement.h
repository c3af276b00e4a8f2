#pragma once

#include "engine/ui/Behaviour.h"

namespace Engine::UI {

// Overrides what a rectangle asks of its group: minimum and preferred sizes, and maximum
// sizes that cap the preferred one (a button caption's width limit). Negative means unset.
class LayoutElement final : public Behaviour {
public:
    float getMinWidth() const { return minWidth_; }
    void setMinWidth(float value);
    float getMinHeight() const { return minHeight_; }
    void setMinHeight(float value);
    float getPreferredWidth() const { return preferredWidth_; }
    void setPreferredWidth(float value);
    float getPreferredHeight() const { return preferredHeight_; }
    void setPreferredHeight(float value);
    float getMaxWidth() const { return maxWidth_; }
    void setMaxWidth(float value);
    float getMaxHeight() const { return maxHeight_; }
    void setMaxHeight(float value);

protected:
    void onAwake() override;
    void onRemove() override;
    void onEnabledChanged() override;

private:
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float maxWidth_ = -1.0f;
    float maxHeight_ = -1.0f;
};

} // namespace Engine::UI
