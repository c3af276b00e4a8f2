#pragma once

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::Anim {

// An element's animation state machine: plays the controller's states by name on a layer
// from a normalised time, at the parameter "speed", firing each clip's events in time order
// to the ClipSignalReceiver components of its object (only while the object is active), and
// applying the clip's tracks. Without a controller every play does nothing. A state with no
// clip, or played at a speed that is 0, negative or not finite, logs an error and fires its
// started and then its ended signal at the next step, so no element waits forever for an end.
// The clip events and the ends of states are also signals a flow can co_await.
class Animator final : public Component, public Animated {
public:
    static constexpr int layerCount = 4;

    // The hash a state is played by: stable across runs (FNV-1a of the name).
    static int stringToHash(std::string_view name);

    Animator() = default;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& getController() const { return controller_; }
    bool hasController() const { return controller_ != nullptr; }

    // An unknown parameter is refused with a warning (get gives 0).
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // layer -1 is the first layer; normalizedTime 0 is the start and 1 the end.
    void play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void play(int stateHash, int layer = 0, float normalizedTime = 0.0f);

    // The state last played on the layer (empty when none).
    const std::string& getCurrentStateName(int layer = 0) const;
    // Time over length: 0..1 for a clip that plays once (1 once it has ended), and the passes
    // so far plus the fraction for a looping one; 0 when nothing plays.
    float getNormalizedTime(int layer = 0) const;
    // The clip's length of the current state, 0 when none.
    float getCurrentClipLength(int layer = 0) const;
    // True while the layer's state has not reached its end (looping ones never do).
    bool isPlaying(int layer = 0) const;

    // The offset track's value of the current clips on this object, (0, 0) when none.
    Vector2 getOffset() const { return offset_; }

    // The state's name each time a state that plays once reaches its end, after its events.
    Signal<const std::string&>& getStateEndEvent() { return stateEndEvent_; }
    // Every clip event, after the receivers of the object have had it.
    Signal<const ClipEvent&>& getClipEvent() { return clipEvent_; }

    void onCreate() override;
    void advanceAnimation(float deltaTime) override;

private:
    struct TrackTarget {
        std::weak_ptr<Object> object;
        bool isSelf = false;
    };
    struct Playback {
        std::shared_ptr<const AnimationClip> clip;
        std::string stateName;
        double time = 0.0;
        std::uint32_t loops = 0;
        std::size_t cursor = 0;
        // Started events before a mid-way start point, still to fire.
        std::size_t earlyCursor = 0;
        std::size_t earlyEnd = 0;
        std::optional<std::uint64_t> skipStep;
        std::uint64_t generation = 0;
        bool isActive = false;
        bool isDegenerate = false;
        bool hasFiredDegenerateStart = false;
        bool isFinished = false;
        std::vector<TrackTarget> targets;
    };

    void playResolved(const std::shared_ptr<const AnimationClip>& clip, std::string stateName, int layer,
                      float normalizedTime);
    static int checkLayer(int layer);
    // False when the step must stop: the layer was played again, or the object went off.
    bool fire(Playback& playback, const ClipEvent& event, std::uint64_t generation);
    void advanceLayer(Playback& playback, float deltaTime);
    void applyTracks(Playback& playback);
    void endState(const Playback& playback);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::pair<std::string, float>> parameters_;
    std::array<Playback, layerCount> layers_;
    Vector2 offset_;
    bool isRegistered_ = false;
    Signal<const std::string&> stateEndEvent_{"a state end handler"};
    Signal<const ClipEvent&> clipEvent_{"a clip event handler"};
};

} // namespace Engine::Anim
