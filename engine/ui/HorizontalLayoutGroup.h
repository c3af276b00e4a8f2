#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine::UI {

// Children placed in a row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace Engine::UI
