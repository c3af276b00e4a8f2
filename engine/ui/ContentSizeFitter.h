#pragma once

#include "engine/ui/Behaviour.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Engine::UI {

// Sizes its own rectangle to what its content asks: the preferred (or minimum) size of its
// layout group or text, per axis.
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode : std::uint8_t { unconstrained, minSize, preferredSize };

    FitMode getHorizontalFit() const { return horizontalFit_; }
    void setHorizontalFit(FitMode mode);
    FitMode getVerticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode mode);

    void setLayout(RectTransform::Axis axis);

protected:
    void onAwake() override;
    void onRemove() override;
    void onEnabledChanged() override;

private:
    FitMode horizontalFit_ = FitMode::unconstrained;
    FitMode verticalFit_ = FitMode::unconstrained;
};

} // namespace Engine::UI
