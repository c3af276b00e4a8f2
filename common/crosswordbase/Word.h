#pragma once

#include "common/LetterString.h"
#include "common/Point2I.h"
#include "common/crosswordbase/Direction.h"
#include "common/crosswordbase/Order.h"

namespace Korvalin::Common::CrosswordBase {

// One word of a crossword: its letters, the cell of its first letter and how the rest follow.
class Word {
public:
    Word(LetterString word, Point2I pos, Direction direction, Order order)
        : word_(std::move(word)), pos_(pos), direction_(direction), order_(order) {}

    const LetterString& getWord() const { return word_; }
    Point2I getPos() const { return pos_; }
    Direction getDirection() const { return direction_; }
    Order getOrder() const { return order_; }

    // The cell of letter i (in letters): horizontal direct (x + i, y), horizontal reverse
    // (x - i, y), vertical direct (x, y - i) since rows count from the bottom and the word reads
    // downwards, vertical reverse (x, y + i).
    Point2I getLetterPos(int i) const {
        bool isVertical = direction_ != Direction::horizontal;
        int step = order_ != Order::direct ? -i : i;
        return isVertical ? Point2I(pos_.x, pos_.y - step) : Point2I(pos_.x + step, pos_.y);
    }

private:
    LetterString word_;
    Point2I pos_;
    Direction direction_;
    Order order_;
};

} // namespace Korvalin::Common::CrosswordBase
