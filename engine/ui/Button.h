#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/SelectHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {

class Graphic;

// The toolkit's button: a click on its object (or on anything under it without a click
// handler of its own) calls its listeners while it is interactable, enabled and under no
// group that turns interaction off. The listeners are its click signal's handlers, and a flow
// can co_await getClickEvent().next().
class Button final : public Behaviour, public PointerClickHandler, public SelectHandler {
public:
    using Listener = std::function<void()>;
    using Token = Signal<>::Token;

    Token addClickListener(Listener listener) { return clickEvent_.subscribe(std::move(listener)); }
    void removeClickListener(Token token) { clickEvent_.unsubscribe(token); }
    void removeAllClickListeners() { clickEvent_.unsubscribeAll(); }
    std::size_t getClickListenerCount() const { return clickEvent_.getSubscriberCount(); }
    Signal<>& getClickEvent() { return clickEvent_; }

    bool getInteractable() const { return isInteractable_; }
    void setInteractable(bool isInteractable) { isInteractable_ = isInteractable; }
    // Interactable, enabled, active, and allowed by every group above.
    bool isInteractable() const;

    // The graphic that shows the button (kept for the window's pressed tint).
    Graphic* getTargetGraphic() const { return targetGraphic_.lock().get(); }
    void setTargetGraphic(const std::shared_ptr<Graphic>& graphic) { targetGraphic_ = graphic; }

    // Calls the listeners as a click would.
    void click();

    void onPointerClick(const PointerEvent& event) override;
    bool canSelect() const override { return isInteractable(); }

private:
    Signal<> clickEvent_{"a button click listener"};
    bool isInteractable_ = true;
    std::weak_ptr<Graphic> targetGraphic_;
};

} // namespace Engine::UI
