#pragma once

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
// group that turns interaction off.
class Button final : public Behaviour, public PointerClickHandler, public SelectHandler {
public:
    using Listener = std::function<void()>;
    using Token = std::uint64_t;

    Token addClickListener(Listener listener);
    void removeClickListener(Token token);
    void removeAllClickListeners();
    std::size_t getClickListenerCount() const { return listeners_.size(); }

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
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
    bool isInteractable_ = true;
    std::weak_ptr<Graphic> targetGraphic_;
};

} // namespace Engine::UI
