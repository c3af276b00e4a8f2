#pragma once

#include "data/updatedata/UpdateDataType.h"

namespace Korvalin::Lumetria::Game::Managers::UpdateData {

// A screen that redraws a player value when told it changed. A listener leaves the
// notifier when it is destroyed, so the notifier never calls a dead screen.
class IUpdateData {
public:
    virtual void onUpdateData(UpdateDataType updateDataType) = 0;

protected:
    IUpdateData() = default;
    IUpdateData(const IUpdateData&) = default;
    IUpdateData& operator=(const IUpdateData&) = default;
    virtual ~IUpdateData();
};

} // namespace Korvalin::Lumetria::Game::Managers::UpdateData
