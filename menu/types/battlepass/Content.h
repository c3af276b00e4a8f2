#pragma once

#include "menu/types/battlepass/Progress.h"

#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Types::BattlePass {

// A battle pass's steps, in the order they are reached.
class Content {
public:
    explicit Content(std::vector<Progress> progress) : progress_(std::move(progress)) {}

    const std::vector<Progress>& getProgress() const { return progress_; }

private:
    std::vector<Progress> progress_;
};

} // namespace Korvalin::Lumetria::Game::Types::BattlePass
