/*
 * Plays clips on four layers and turns passing time into event calls and property changes. A play
 * finds its clip through the controller, resets the layer, picks the start time and looks up the
 * track targets, but fires nothing itself. The animation system then calls advanceAnimation, which
 * moves each layer's time, fires the events it has passed and applies the tracks. Handlers run in
 * the middle of that walk and may play the layer again, so each play raises the layer's generation
 * and a step stops once the number has changed.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipSignalReceiver.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Engine::Anim {
namespace {

// A looping clip far too short for the frame would spin; past this many passes in one step
// the rest of the time is dropped.
constexpr std::uint32_t maxPassesPerStep = 64;

std::string objectName(const Component& c) { return c.object() ? c.object()->getName() : std::string("?"); }

} // namespace

int Animator::stringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps a byte above 127 from being sign-extended, which would change the upper
        // bits. Results can be negative: "a" gives -468965076.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::onCreate() {
    if (isRegistered_ || !object()) return;
    // The system needs the shared pointer that owns this component, so it is looked up in the
    // object's list. The isRegistered_ flag keeps a second call from adding the animator twice,
    // which would advance it twice a step.
    for (const auto& component : object()->getComponents()) {
        if (component.get() == this) {
            AnimationSystem::get().add(component, *this);
            isRegistered_ = true;
            return;
        }
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    if (controller_) {
        // A copy of its own, so setFloat changes this animator and not others that share the
        // controller.
        for (const auto& [name, value] : controller_->getParameters()) parameters_.emplace_back(name, value);
    }
    // Drops what each layer was playing without firing an ended signal; a state has to be played
    // again under the new controller.
    for (Playback& playback : layers_) playback = Playback{};
    offset_ = {};
}

void Animator::setFloat(std::string_view name, float value) {
    for (auto& [key, stored] : parameters_) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    if (controller_) Log::warning("Engine::Anim::Animator: parameter \"" + std::string(name) + "\" does not exist on \"" + objectName(*this) + "\"");
}

float Animator::getFloat(std::string_view name) const {
    for (const auto& [key, stored] : parameters_) {
        if (key == name) return stored;
    }
    // A controller without a "speed" parameter ends here, and playResolved then treats the play as
    // one that cannot run.
    return 0.0f;
}

// Maps -1 to layer 0 and answers -1 for a layer outside 0 to 3, so callers test the result for a
// negative value.
int Animator::checkLayer(int layer) {
    if (layer == -1) return 0;
    if (layer < 0 || layer >= layerCount) return -1;
    return layer;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) return;
    playResolved(controller_->findClip(stateName), std::string(stateName), layer, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return;
    auto clip = controller_->findClip(stateHash);
    // Without a clip the hash has no name, so the number takes its place in the log and as the
    // state name.
    playResolved(clip, clip ? clip->getName() : "#" + std::to_string(stateHash), layer, normalizedTime);
}

void Animator::playResolved(const std::shared_ptr<const AnimationClip>& clip, std::string stateName, int layer,
                            float normalizedTime) {
    int index = checkLayer(layer);
    if (index < 0) {
        Log::error("Engine::Anim::Animator: layer " + std::to_string(layer) + " does not exist on \"" + objectName(*this) + "\"");
        return;
    }
    Playback& playback = layers_[static_cast<std::size_t>(index)];
    // The count survives the reset, so a step still inside a handler can tell that its layer was
    // replaced.
    std::uint64_t generation = playback.generation + 1;
    playback = Playback{};
    playback.generation = generation;
    playback.isActive = true;
    playback.stateName = std::move(stateName);
    playback.clip = clip;
    AnimationSystem& system = AnimationSystem::get();
    // The step count rises at the end of a step, so during one it still names that step, and
    // advanceLayer can skip this play until the next.
    if (system.isStepping()) playback.skipStep = system.getStepCount();

    float speed = getFloat("speed");
    if (!clip || !std::isfinite(speed) || speed <= 0.0f) {
        std::ostringstream message;
        message << "Engine::Anim::Animator: state \"" << playback.stateName << "\" on \"" << objectName(*this) << "\" ";
        if (!clip) message << "has no clip";
        else message << "would play at speed " << speed;
        message << "; its started and ended signals fire at once";
        Log::error(message.str());
        playback.isDegenerate = true;
        return;
    }
    float length = clip->getLength();
    float start = std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.0f, 1.0f) * length : 0.0f;
    playback.time = start;
    const auto& events = clip->getEvents();
    // Finds the first event at or after the start. With events at 0, 0.5 and 1 and a start at 0.5
    // the cursor is 1: the event at 0.5 will fire, and the one at 0 is left to the early range.
    auto first = std::lower_bound(events.begin(), events.end(), start, [](const ClipEvent& e, float t) { return e.time < t; });
    playback.cursor = static_cast<std::size_t>(first - events.begin());
    // Started mid-way, the clip still says it started.
    playback.earlyEnd = playback.cursor;
    const auto& tracks = clip->getTracks();
    playback.targets.reserve(tracks.size());
    // Paths are resolved once per play. A track whose object is not found still adds an empty
    // target, because applyTracks pairs tracks and targets by index.
    for (const Track& track : tracks) {
        TrackTarget target;
        if (track.getPath().empty()) {
            target.isSelf = true;
            target.object = getObject();
        } else if (object()) {
            target.object = object()->findByPath(track.getPath());
        }
        playback.targets.push_back(std::move(target));
    }
}

const std::string& Animator::getCurrentStateName(int layer) const {
    static const std::string none;
    int index = checkLayer(layer);
    return index < 0 ? none : layers_[static_cast<std::size_t>(index)].stateName;
}

float Animator::getNormalizedTime(int layer) const {
    int index = checkLayer(layer);
    if (index < 0) return 0.0f;
    const Playback& p = layers_[static_cast<std::size_t>(index)];
    if (!p.isActive) return 0.0f;
    if (p.isDegenerate) return p.isFinished ? 1.0f : 0.0f;
    float length = p.clip->getLength();
    if (length <= 0.0f) return p.isFinished ? 1.0f : 0.0f;
    float fraction = static_cast<float>(p.time / length);
    // After two passes of a looping clip 0.5 long, time 0.25 gives 2.5.
    return p.clip->isLooping() ? static_cast<float>(p.loops) + fraction : std::min(fraction, 1.0f);
}

float Animator::getCurrentClipLength(int layer) const {
    int index = checkLayer(layer);
    if (index < 0) return 0.0f;
    const Playback& p = layers_[static_cast<std::size_t>(index)];
    return p.isActive && p.clip ? p.clip->getLength() : 0.0f;
}

bool Animator::isPlaying(int layer) const {
    int index = checkLayer(layer);
    if (index < 0) return false;
    const Playback& p = layers_[static_cast<std::size_t>(index)];
    return p.isActive && !p.isFinished;
}

bool Animator::fire(Playback& playback, const ClipEvent& event, std::uint64_t generation) {
    Object* self = object();
    if (!self) return false;
    // Copied first: a handler may add or remove components.
    std::vector<std::shared_ptr<Component>> components = self->getComponents();
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<ClipSignalReceiver*>(component.get());
        if (!receiver || component->isDestroyed()) continue;
        guarded("a clip event handler", [&] {
            switch (event.kind) {
                case ClipEvent::Kind::started: receiver->anStarted(); break;
                case ClipEvent::Kind::signal: receiver->anEvent(event.name); break;
                case ClipEvent::Kind::ended: receiver->anEnded(); break;
            }
        });
        if (playback.generation != generation) return false;
    }
    if (!clipEvent_.isEmpty()) {
        clipEvent_.emit(event);
        if (playback.generation != generation) return false;
    }
    return playback.generation == generation && isActiveAndEnabled();
}

void Animator::advanceAnimation(float deltaTime) {
    // Layers advance from 0 up, so where two drive the same property of one object the higher one
    // is written last.
    for (Playback& playback : layers_) advanceLayer(playback, deltaTime);
}

void Animator::advanceLayer(Playback& playback, float deltaTime) {
    if (!playback.isActive || playback.isFinished) return;
    if (playback.skipStep && *playback.skipStep == AnimationSystem::get().getStepCount()) return;
    playback.skipStep.reset();
    std::uint64_t generation = playback.generation;

    if (playback.isDegenerate) {
        if (!playback.hasFiredDegenerateStart) {
            playback.hasFiredDegenerateStart = true;
            if (!fire(playback, ClipEvent{0.0f, ClipEvent::Kind::started, {}}, generation)) return;
        }
        playback.isFinished = true;
        if (fire(playback, ClipEvent{0.0f, ClipEvent::Kind::ended, {}}, generation)) endState(playback);
        return;
    }

    const AnimationClip& clip = *playback.clip;
    const auto& events = clip.getEvents();
    while (playback.earlyCursor < playback.earlyEnd) {
        const ClipEvent& event = events[playback.earlyCursor++];
        if (event.kind != ClipEvent::Kind::started) continue;
        if (!fire(playback, event, generation)) return;
    }

    double length = clip.getLength();
    // Read at each step, so a change of speed takes effect mid-clip. A value that is zero,
    // negative or not finite holds the time where it is.
    float speed = getFloat("speed");
    if (std::isfinite(speed) && speed > 0.0f) playback.time += static_cast<double>(deltaTime) * speed;
    if (!clip.isLooping()) playback.time = std::min(playback.time, length);

    std::uint32_t passes = 0;
    // One turn is one pass of the clip. For a looping clip of length 0.5 with the cursor at 0 and
    // time 1.25, two whole passes fire, loops rises by 2 and time drops to 0.25, then the events
    // up to 0.25 fire.
    for (;;) {
        while (playback.cursor < events.size() && events[playback.cursor].time <= playback.time) {
            // The cursor moves before the handlers run: if one switches the object off, the step
            // stops and the walk later resumes with the next event instead of repeating this one.
            const ClipEvent& event = events[playback.cursor++];
            if (!fire(playback, event, generation)) return;
        }
        if (playback.time < length || playback.cursor < events.size()) break;
        if (!clip.isLooping()) {
            playback.isFinished = true;
            // The last values are applied before the end is announced, so a handler finds the
            // final pose in place and a state it plays is not sampled by this step.
            applyTracks(playback);
            endState(playback);
            return;
        }
        // A looping clip of zero length fires its events once a step. At the pass limit the
        // remainder keeps the position inside the clip, and the events up to it wait for the next
        // step.
        if (length <= 0.0 || ++passes >= maxPassesPerStep) {
            playback.time = length > 0.0 ? std::fmod(playback.time, length) : 0.0;
            ++playback.loops;
            playback.cursor = 0;
            break;
        }
        playback.time -= length;
        ++playback.loops;
        playback.cursor = 0;
    }
    applyTracks(playback);
}

void Animator::endState(const Playback& playback) {
    if (stateEndEvent_.isEmpty()) return;
    // A copy: a handler may play the layer again.
    std::string name = playback.stateName;
    stateEndEvent_.emit(name);
}

void Animator::applyTracks(Playback& playback) {
    const auto& tracks = playback.clip->getTracks();
    float time = static_cast<float>(playback.time);
    for (std::size_t i = 0; i < tracks.size() && i < playback.targets.size(); ++i) {
        const Track& track = tracks[i];
        auto target = playback.targets[i].object.lock();
        if (!target || target->isDestroyed()) continue;
        Track::Value value = track.sample(time);
        switch (track.getProperty()) {
            case Track::Property::offset:
                // The value is stored for getOffset and not written to the object; an offset track
                // aimed at another object is ignored.
                if (playback.targets[i].isSelf) offset_ = {value[0], value[1]};
                break;
            case Track::Property::active: {
                // The sampled number counts as on from 0.5 up, so 0.49 is off.
                bool isActive = value[0] >= 0.5f;
                if (target->isActiveSelf() != isActive) target->setActive(isActive);
                break;
            }
            case Track::Property::alpha: {
                // A group fades the element with everything under it; without one the
                // element's own renderer alpha is the one the clip drives.
                auto* rect = UI::RectTransform::of(target);
                if (!rect) break;
                if (rect->parts().group) rect->parts().group->setAlpha(value[0]);
                else if (rect->parts().renderer) rect->parts().renderer->setAlpha(value[0]);
                break;
            }
            case Track::Property::localScale:
                if (auto* rect = UI::RectTransform::of(target)) rect->setLocalScale({value[0], value[1], value[2]});
                break;
            case Track::Property::color: {
                auto* rect = UI::RectTransform::of(target);
                if (rect && rect->parts().graphic) rect->parts().graphic->setColor({value[0], value[1], value[2], value[3]});
                break;
            }
        }
    }
}

} // namespace Engine::Anim
