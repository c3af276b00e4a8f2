#include "menu/ui/rating/RatingButton.h"

#include "engine/ui/Button.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

void RatingButton::onStart() {
    // The engine's pictures take taps on their whole rectangle: there is no alpha hit test to set.
    if (uiButton_ && !buttonToken_) buttonToken_ = uiButton_->getClickEvent().subscribe(*this, [this] { clickEvent_.emit(); });
}

void RatingButton::setClickEvent(const Engine::Component& owner, ClickEvent handler) {
    if (clickToken_) clickEvent_.unsubscribe(*clickToken_);
    clickToken_ = clickEvent_.subscribe(owner, std::move(handler));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
