#pragma once

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Anim {

// Our stand-in for a skeletal 2D animation element (the logo, chests, gift rays, hint fliers):
// skeleton data, tracks that each play one animation once or looping, complete events with
// the finished entry at each end (each pass of a looping one) and the animation's user events
// at their times, each a signal a flow can co_await. Handlers are added and removed by the id
// add gives back (ids count per kind of handler), also from inside a
// handler (a removed handler is not called again, not even later in the same dispatch; one
// added during a dispatch is first called for the next event). Setting an animation on a
// track replaces the running one without any event for it. Advanced in the host's animation
// stage while its object is active. A graphic of its rectangle: the window draws the
// skeleton's sprite strip, or a labelled placeholder, of the skeleton's size centred on the
// rectangle's pivot (so an element scales it by its own scale); it takes no pointer.
class SkeletonAnimation final : public UI::Graphic, public Animated {
public:
    using CompleteHandler = std::function<void(const TrackEntry& entry)>;
    using EventHandler = std::function<void(const TrackEntry& entry, const SkeletonData::Event& event)>;
    using HandlerId = Signal<>::Token;
    static constexpr int trackCount = 4;

    SkeletonAnimation() { setRaycastTarget(false); }

    // The template's settings.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Played on track 0 by initialize (and so by the start handler): the animation that starts by itself.
    void setStartingAnimation(std::string name, bool isLoop);
    const std::string& getStartingAnimation() const { return startingAnimation_; }

    // Builds the runtime state once (again with overwrite) and plays the starting animation.
    void initialize(bool overwrite = false);
    bool isValid() const { return isInitialized_ && data_ != nullptr; }
    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return data_; }
    float getSkeletonWidth() const { return data_ ? data_->getWidth() : 0.0f; }
    float getSkeletonHeight() const { return data_ ? data_->getHeight() : 0.0f; }

    // None, with a logged error, for an unknown animation, a bad track or no skeleton data.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool isLoop);
    std::shared_ptr<TrackEntry> getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    float getTimeScale() const { return timeScale_; }

    HandlerId addCompleteHandler(CompleteHandler handler);
    bool removeCompleteHandler(HandlerId id);
    HandlerId addEventHandler(EventHandler handler);
    bool removeEventHandler(HandlerId id);
    Signal<const TrackEntry&>& getCompleteEvent() { return completeEvent_; }
    Signal<const TrackEntry&, const SkeletonData::Event&>& getUserEvent() { return userEvent_; }

    void onStart() override { initialize(); }
    void advanceAnimation(float deltaTime) override;

protected:
    void onAwake() override;

private:
    void advanceTrack(std::size_t track, float deltaTime);
    // False when the step of that track must stop (entry replaced, object off).
    bool stillCurrent(std::size_t track, const std::shared_ptr<TrackEntry>& entry) const;
    void fireComplete(const TrackEntry& entry);
    void fireEvent(const TrackEntry& entry, const SkeletonData::Event& event);

    std::shared_ptr<const SkeletonData> data_;
    std::string startingAnimation_;
    bool isStartingLoop_ = false;
    bool isInitialized_ = false;
    bool isRegistered_ = false;
    float timeScale_ = 1.0f;
    std::shared_ptr<TrackEntry> tracks_[trackCount];
    // Entries set during the animation stage start at the next one.
    std::uint64_t skipStep_[trackCount] = {};
    bool hasSkipStep_[trackCount] = {};
    Signal<const TrackEntry&> completeEvent_{"a skeleton complete handler"};
    Signal<const TrackEntry&, const SkeletonData::Event&> userEvent_{"a skeleton event handler"};
};

} // namespace Engine::Anim
