#pragma once

#include <functional>
#include <map>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Save {

// The pairs of one save file: keys compared exactly, one value per key. Ordered, because the
// file lists its pairs in ascending order of their keys.
using Parameters = std::map<std::string, std::string, std::less<>>;

} // namespace Korvalin::Lumetria::Game::Managers::Save
