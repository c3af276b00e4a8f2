/*
 * Keeps a list of listeners and passes each change notice on to them. The list holds plain
 * pointers and owns nothing, so a listener's destructor takes it out of the list.
 */
#include "data/updatedata/Manager.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Managers::UpdateData {

IUpdateData::~IUpdateData() {
    // The manager may already be gone when a listener is destroyed; then there is no list to
    // leave.
    if (auto* manager = Manager::getInstance()) manager->remove(this);
}

void Manager::add(IUpdateData* updateDataInterface) {
    // Refusing a listener already in the list keeps it to one call per change and lets add be
    // repeated.
    if (!updateDataInterface || contains(updateDataInterface)) return;
    updateDataInterfaces_.push_back(updateDataInterface);
}

void Manager::remove(IUpdateData* updateDataInterface) { std::erase(updateDataInterfaces_, updateDataInterface); }

void Manager::clear() { updateDataInterfaces_.clear(); }

bool Manager::contains(const IUpdateData* updateDataInterface) const {
    return std::find(updateDataInterfaces_.begin(), updateDataInterfaces_.end(), updateDataInterface) !=
           updateDataInterfaces_.end();
}

void Manager::call(UpdateDataType updateDataType) {
    // Iterating a copy keeps the loop valid when onUpdateData adds or removes listeners.
    const std::vector<IUpdateData*> snapshot = updateDataInterfaces_;
    for (IUpdateData* listener : snapshot) {
        // Looks in the live list again, since an earlier listener may have removed or destroyed
        // this one; only the pointer is compared.
        if (!contains(listener)) continue;
        listener->onUpdateData(updateDataType);
    }
}

} // namespace Korvalin::Lumetria::Game::Managers::UpdateData
