/*
 * Shows and hides the mark by switching its scene object on or off; with no object, nothing
 * happens and getIsShown is false.
 */
#include "shop/ExclamationMark.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

void ExclamationMark::show() {
    if (object()) object()->setActive(true);
}

void ExclamationMark::hide() {
    if (object()) object()->setActive(false);
}

bool ExclamationMark::getIsShown() const { return object() && object()->isActiveSelf(); }

} // namespace Korvalin::Lumetria::Game::UI::Shop
