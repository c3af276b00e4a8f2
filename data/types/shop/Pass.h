#pragma once

#include "data/types/shop/Product.h"

namespace Korvalin::Lumetria::Game::Types::Shop {

// A product of kind "pass" from the server's products document: a whole-number cost and no
// price text.
class Pass : public Product {
public:
    Pass(std::string id, std::string name, std::string description, int priority, int cost, std::vector<Content> content)
        : Product(std::move(id), std::move(name), std::move(description), priority, Decimal(cost), std::move(content)) {}
};

} // namespace Korvalin::Lumetria::Game::Types::Shop
