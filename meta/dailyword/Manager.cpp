#include "meta/dailyword/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/utils/ResourcePathUtils.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::DailyWord {

Engine::Async<void> Manager::loadAsync() {
    auto* model = InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Managers.DailyWord.Manager.loadAsync(): the player model does not exist");
    auto path = Utils::ResourcePathUtils::getDailyWordsPath(model->getLanguageID());
    if (!path) {
        throw std::runtime_error("Managers.DailyWord.Manager.loadAsync(): no daily words for the language \"" +
                                 model->getLanguageID() + "\"");
    }
    Engine::Async<Utils::DailyWordUtils::WordList> loading = Utils::DailyWordUtils::loadFromDatabaseAsync(*path);
    // The manager is a process-wide singleton, so it is still there when the load completes.
    descriptions_ = co_await loading;
}

} // namespace Korvalin::Lumetria::Game::Managers::DailyWord
