#pragma once

#include "engine/ui/Behaviour.h"

#include <cstdint>

namespace Engine::UI {

// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the
// rectangle fits inside or covers its parent, centred (a background picture covering the screen).
// envelopeScreen takes no ratio: the rectangle covers the whole screen, the bands beside its
// canvas's layout included (a background, a dim); its parent should not move or scale.
class AspectRatioFitter final : public Behaviour {
public:
    enum class AspectMode : std::uint8_t {
        none,
        widthControlsHeight,
        heightControlsWidth,
        fitInParent,
        envelopeParent,
        envelopeScreen
    };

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
