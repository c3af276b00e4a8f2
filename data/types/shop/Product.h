/*
 * Holds the data that the kinds of shop product share, and leaves construction to the derived
 * classes through its protected constructors. Strings and content are taken by value and moved
 * into place. The getters for them return references into the product, which stay valid only while
 * it lives and is not assigned to or moved from.
 */
#pragma once

#include "data/types/Decimal.h"
#include "data/types/shop/Content.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Types::Shop {

// A product of the shop: a pass or a bundle. Set once by its constructor and only read.
class Product {
public:
    const std::string& getID() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getDescription() const { return description_; }
    int getPriority() const { return priority_; }
    const Decimal& getCost() const { return cost_; }
    // The price text the shop shows; none for passes.
    const std::optional<std::string>& getFormatCost() const { return formatCost_; }
    const std::vector<Content>& getContent() const { return content_; }

protected:
    // Leaves formatCost_ without a value, which is how a reader can tell that there is no price
    // text.
    Product(std::string id, std::string name, std::string description, int priority, Decimal cost,
            std::vector<Content> content)
        : id_(std::move(id)), name_(std::move(name)), description_(std::move(description)), priority_(priority),
          cost_(cost), content_(std::move(content)) {}
    Product(std::string id, std::string name, std::string description, int priority, Decimal cost,
            std::string formatCost, std::vector<Content> content)
        : id_(std::move(id)), name_(std::move(name)), description_(std::move(description)), priority_(priority),
          cost_(cost), formatCost_(std::move(formatCost)), content_(std::move(content)) {}
    // Protected, so outside code cannot slice a derived product into a bare Product, while derived
    // classes can still be copied and moved within vectors.
    Product(const Product&) = default;
    Product(Product&&) = default;
    Product& operator=(const Product&) = default;
    Product& operator=(Product&&) = default;
    // Not virtual, hence protected: outside code cannot delete a derived product through a Product
    // pointer.
    ~Product() = default;

private:
    std::string id_;
    std::string name_;
    std::string description_;
    int priority_;
    Decimal cost_;
    std::optional<std::string> formatCost_;
    std::vector<Content> content_;
};

} // namespace Korvalin::Lumetria::Game::Types::Shop
