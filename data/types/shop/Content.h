#pragma once

#include "data/enums/shop/ContentType.h"

namespace Korvalin::Lumetria::Game::Types::Shop {

// One item a shop product gives: its kind and amount.
class Content {
public:
    Content(Enums::Shop::ContentType type, int value) : type_(type), value_(value) {}

    Enums::Shop::ContentType getContentType() const { return type_; }
    int getValue() const { return value_; }

    friend bool operator==(const Content&, const Content&) = default;

private:
    Enums::Shop::ContentType type_;
    int value_;
};

} // namespace Korvalin::Lumetria::Game::Types::Shop
