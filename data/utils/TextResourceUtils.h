#pragma once

#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"

#include <memory>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils {

// The text resource a content loader cannot do without: a missing one logs the reason and throws
// std::runtime_error naming the loader, e.g. 'Utils.LevelUtils.loadFromDatabase(): Missing
// text resource "Levels/EN/Pools/1/Common/7"!'.
std::shared_ptr<const Engine::TextAsset> loadRequired(std::string_view path, std::string_view loader);
// The same check for a completed asynchronous request; its failure's reason is logged.
std::shared_ptr<const Engine::TextAsset> require(const Engine::ResourceRequest<Engine::TextAsset>& request,
                                                 std::string_view loader);
// The same check for an asset already loaded (asynchronously) from path.
std::shared_ptr<const Engine::TextAsset> require(std::shared_ptr<const Engine::TextAsset> asset, std::string_view path,
                                                 std::string_view loader);

} // namespace Korvalin::Lumetria::Game::Utils::TextResourceUtils
