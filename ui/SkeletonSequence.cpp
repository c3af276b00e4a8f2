/*
 * Starts an animation and, when a step follows, keeps the id of a one-shot completion handler in
 * pending_, so cancel() can withdraw it.
 */
#include "ui/SkeletonSequence.h"

#include "engine/anim/TrackEntry.h"

namespace Korvalin::Lumetria::Game::UI {

void SkeletonSequence::cancel() {
    if (pending_ && skeleton_) skeleton_->removeCompleteHandler(*pending_);
    pending_.reset();
}

void SkeletonSequence::play(const std::string& name, bool isLoop, Step then) {
    cancel();
    if (!skeleton_) {
        if (then) then();
        return;
    }
    if (then) {
        pending_ = skeleton_->addCompleteHandler([this, name, then](const Engine::Anim::TrackEntry& entry) {
            // Completions on other tracks or of other animations leave the step waiting.
            if (entry.getTrackIndex() != 0 || entry.getAnimationName() != name) return;
            // Copied first: dropping the handler frees this lambda's captures.
            Step step = then;
            cancel();
            step();
        });
    }
    // The handler is already registered, so a false result withdraws it before running the step
    // directly.
    if (!skeleton_->setAnimation(0, name, isLoop) && then) {
        cancel();
        then();
    }
}

} // namespace Korvalin::Lumetria::Game::UI
