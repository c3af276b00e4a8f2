#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine::UI {

// Children placed in a column, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace Engine::UI
