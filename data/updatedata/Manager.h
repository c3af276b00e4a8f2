#pragma once

#include "data/Singleton.h"
#include "data/updatedata/IUpdateData.h"

#include <vector>

namespace Korvalin::Lumetria::Game::Managers::UpdateData {

// Tells the screens which shown player value changed; the value itself is read from the model.
class Manager : public Singleton<Manager> {
public:
    void add(IUpdateData* updateDataInterface);
    void remove(IUpdateData* updateDataInterface);
    void clear();
    // Calls every listener once, in order of addition. A listener removed during the call is
    // not called; one added during the call waits for the next. A listener that throws ends
    // the call there.
    void call(UpdateDataType updateDataType);

    bool contains(const IUpdateData* updateDataInterface) const;
    std::size_t size() const { return updateDataInterfaces_.size(); }

private:
    std::vector<IUpdateData*> updateDataInterfaces_;
};

} // namespace Korvalin::Lumetria::Game::Managers::UpdateData
