#pragma once

#include "engine/core/Component.h"
#include "engine/core/Host.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::UI {

// The UI layer's input and frame hooks, one per world on a kept object "EventSystem" that the
// first canvas creates. The window backend (or a test) feeds it one pointer and the keyboard;
// the events are handled in the host's input stage in arrival order: the topmost active
// raycast target under the pointer is hit (reverse drawing order, masks and groups that pass
// the pointer respected), and each event goes to the nearest object up from the hit that
// handles it. Enter and exit go to every object along the pointer's path that it entered or
// left. Drags stay with the object where they began; a press that moves past the threshold
// (10 reference units) can no longer click. Before drawing, the layout of changed canvases
// is rebuilt.
class EventSystem final : public Component {
public:
    static constexpr float defaultDragThreshold = 10.0f;

    static EventSystem* current();
    // The current one, created (kept across scenes) when there is none.
    static EventSystem& ensure();

    void pointerDown(Vector2 screen);
    void pointerMove(Vector2 screen);
    void pointerUp(Vector2 screen);
    // Keyboard input for the focused input field.
    void textInput(std::string utf8);
    void backspace();
    void submit();

    // Handles everything queued now; the input stage calls it each frame.
    void processQueue();

    // The object whose graphic takes a press at a screen point; null over nothing.
    Object* raycast(Vector2 screen) const;

    Object* getSelected() const;
    // Moves the selection from code; the old selection's deselect notice has no pointer target.
    void setSelected(Object* object);

    bool isPressed() const { return press_.isActive; }
    bool isDragging() const { return press_.isDragging; }
    Vector2 getPointerPosition() const { return position_; }
    // In reference units; the pixel threshold follows the pressed canvas's scale.
    float getDragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float referenceUnits) { dragThreshold_ = referenceUnits; }

    void onCreate() override;
    void onDestroy() override;

private:
    enum class Kind : std::uint8_t { down, move, up, text, backspace, submit };
    struct Input {
        Kind kind;
        Vector2 position;
        std::string text;
    };
    struct Press {
        bool isActive = false;
        bool isEligibleForClick = false;
        bool isDragging = false;
        bool isDragAsked = false;
        float thresholdPixels = 0.0f;
        Vector2 position{};
        std::weak_ptr<Object> target;
        std::weak_ptr<Object> downHandler;
        std::weak_ptr<Object> upHandler;
        std::weak_ptr<Object> clickHandler;
        std::weak_ptr<Object> dragHandler;
    };

    void handle(const Input& input);
    Object* moveTo(Vector2 position);
    void updateHover(Object* hit, const PointerEvent& event);
    PointerEvent makeEvent(Object* hit) const;
    void changeSelection(Object* object, const PointerEvent& event);
    void handleDown(Vector2 position);
    void handleMove(Vector2 position);
    void handleUp(Vector2 position);
    void releasePress(const PointerEvent& event);
    class InputField* focusedField() const;

    std::vector<Input> queue_;
    std::vector<Input> processing_;
    std::vector<std::weak_ptr<Object>> hovered_;
    mutable std::vector<Object*> chain_;
    Press press_;
    std::weak_ptr<Object> selected_;
    Vector2 position_{};
    Vector2 delta_{};
    float dragThreshold_ = defaultDragThreshold;
    Host* host_ = nullptr;
    Host::Token inputToken_ = 0;
    Host::Token renderToken_ = 0;
};

} // namespace Engine::UI
