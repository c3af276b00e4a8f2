#pragma once

#include "data/network/http/server/DataBase.h"
#include "data/types/shop/Bundle.h"
#include "data/types/shop/Pass.h"

#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Types::Shop {

// The shop's catalogue: its passes and its bundles, each list in the order its products were
// found. Replaced whole when a new one is built, never edited.
class Products : public Network::Http::Server::DataBase {
public:
    Products(std::vector<Pass> passes, std::vector<Bundle> bundles)
        : passes_(std::move(passes)), bundles_(std::move(bundles)) {}

    const std::vector<Pass>& getPasses() const { return passes_; }
    const std::vector<Bundle>& getBundles() const { return bundles_; }

private:
    std::vector<Pass> passes_;
    std::vector<Bundle> bundles_;
};

} // namespace Korvalin::Lumetria::Game::Types::Shop
