#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Types {

// An exact decimal amount (a shop price). Here only whole amounts are made.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(std::int64_t wholeUnits) : unscaled_(wholeUnits) {}

    std::string toString(std::string_view separator = ".") const {
        (void)separator;
        return std::to_string(unscaled_);
    }
    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    std::int64_t unscaled_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Types
