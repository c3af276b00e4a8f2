#pragma once

#include "engine/anim/SkeletonData.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine::Anim {

// One animation set on one track of a skeleton: what setAnimation returns and what the
// complete and user-event handlers receive.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation, int trackIndex,
               bool isLoop)
        : data_(std::move(data)), animation_(&animation), trackIndex_(trackIndex), isLoop_(isLoop) {}

    const std::string& getAnimationName() const { return animation_->name; }
    const SkeletonData::Animation& getAnimation() const { return *animation_; }
    int getTrackIndex() const { return trackIndex_; }
    bool getLoop() const { return isLoop_; }
    // Seconds into the current pass.
    float getTrackTime() const { return static_cast<float>(time_); }
    float getAnimationEnd() const { return animation_->duration; }
    // Passes completed so far.
    int getCompletedCount() const { return completed_; }
    // A non-looping entry that reached its end holds its last frame.
    bool isComplete() const { return !isLoop_ && completed_ > 0; }

private:
    friend class SkeletonAnimation;

    // Keeps the animation record alive.
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Animation* animation_;
    int trackIndex_;
    bool isLoop_;
    double time_ = 0.0;
    std::size_t cursor_ = 0;
    int completed_ = 0;
};

} // namespace Engine::Anim
