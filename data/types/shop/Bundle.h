#pragma once

#include "data/types/shop/Product.h"

namespace Korvalin::Lumetria::Game::Types::Shop {

// A product of kind "bundle" from the server's products document, or a coin pack of the store
// with its localized price and price text.
class Bundle : public Product {
public:
    Bundle(std::string id, std::string name, std::string description, int priority, Decimal cost,
           std::vector<Content> content)
        : Product(std::move(id), std::move(name), std::move(description), priority, cost, std::move(content)) {}
    Bundle(std::string id, std::string name, std::string description, int priority, Decimal cost,
           std::string formatCost, std::vector<Content> content)
        : Product(std::move(id), std::move(name), std::move(description), priority, cost, std::move(formatCost),
                  std::move(content)) {}
};

} // namespace Korvalin::Lumetria::Game::Types::Shop
