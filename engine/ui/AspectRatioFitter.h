#pragma once

#include "engine/ui/Behaviour.h"

#include <cstdint>

namespace Engine::UI {

// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the
// rectangle fits inside or covers its parent, centred (a background picture covering the screen).
class AspectRatioFitter final : public Behaviour {
public:
    enum class AspectMode : std::uint8_t { none, widthControlsHeight, heightControlsWidth, fitInParent, envelopeParent };

    AspectMode getAspectMode() const { return mode_; }
    void setAspectMode(AspectMode mode);
    float getAspectRatio() const { return aspectRatio_; }
    // Applies at once; ratios of 0 or below are refused with a logged error.
    void setAspectRatio(float ratio);

    void apply();

protected:
    void onAwake() override;
    void onRemove() override;
    void onEnabledChanged() override;

private:
    AspectMode mode_ = AspectMode::none;
    float aspectRatio_ = 1.0f;
};

} // namespace Engine::UI
