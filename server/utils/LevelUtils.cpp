#include "server/utils/LevelUtils.h"

#include "data/utils/TextResourceUtils.h"

namespace Korvalin::Lumetria::Game::Utils::LevelUtils {

Common::LumetriaBase::Level loadFromDatabase(std::string_view path) {
    auto asset = TextResourceUtils::loadRequired(path, "Utils.LevelUtils.loadFromDatabase()");
    return Common::LumetriaBase::Level::load(std::string_view(asset->getBytes()));
}

} // namespace Korvalin::Lumetria::Game::Utils::LevelUtils
