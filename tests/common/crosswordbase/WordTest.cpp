/*
 * Checks where a Word places its letters on the grid, starting from its position and stepping one
 * cell per letter according to direction and order.
 */
#include "common/crosswordbase/Word.h"

#include <gtest/gtest.h>

using Korvalin::Common::Point2I;
using Korvalin::Common::CrosswordBase::Direction;
using Korvalin::Common::CrosswordBase::Order;
using Korvalin::Common::CrosswordBase::Word;

TEST(Word, LetterCellsFollowDirectionAndOrder) {
    struct Case {
        Direction direction;
        Order order;
        // The cell of the letter at index 2, two steps from the start at 5,5. A vertical direct
        // word goes down, so its y is 5 - 2 = 3, and a reversed one reaches 7.
        Point2I third;
    };
    // Rows count from the bottom, so a vertical direct word reads downwards.
    const Case cases[] = {
        {Direction::horizontal, Order::direct, {7, 5}},
        {Direction::horizontal, Order::reverse, {3, 5}},
        {Direction::vertical, Order::direct, {5, 3}},
        {Direction::vertical, Order::reverse, {5, 7}},
        {static_cast<Direction>(2), static_cast<Order>(9), {5, 7}},
    };
    // The last case holds values outside the named ones. They give the same cell as vertical and
    // reverse, so any change to the branching must keep that fallback.
    for (const auto& c : cases) {
        Word word("окно", {5, 5}, c.direction, c.order);
        EXPECT_EQ(word.getLetterPos(0), Point2I(5, 5));
        EXPECT_EQ(word.getLetterPos(2), c.third) << static_cast<int>(c.direction) << " " << static_cast<int>(c.order);
    }
}
