/*
 * Flies a skeletal effect along a Bezier curve to a crossword cell and opens the cell on the
 * skeleton's user event. Nothing moves until setData gives the cell and builds the curve; onUpdate
 * then advances the flight by frame time and turns the object along its path. Sounds run beside
 * it: the end of the launch sound starts the flight sound, and landing stops that one and plays
 * its own. Opening and removal follow the skeleton's events, not the curve's end, so a changed
 * flight time must still suit the animation.
 */
#include "puzzle/ui/game/hints/HintZipperAnim.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Settings.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hints/HintCellAnim.h"
#include "services/audio/IChannel.h"
#include "services/audio/Manager.h"

#include <cmath>
#include <numbers>

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::Vector2;
using Managers::Audio::SyncOptions;
using Restricting = SyncOptions::RestrictingPlayback;
using Stopping = SyncOptions::StoppingPlayback;

namespace {

// A zero vector stays zero instead of dividing by its length, so a curve whose start equals its
// target still gets finite points.
Vector2 unit(Vector2 v) {
    float length = v.magnitude();
    return length > 0.0f ? v * (1.0f / length) : Vector2{};
}

Vector2 turnCounterclockwise(Vector2 v) { return {-v.y, v.x}; }
Vector2 turnClockwise(Vector2 v) { return {v.y, -v.x}; }

SyncOptions syncOptions(const char* name, std::vector<Stopping> stopping) {
    SyncOptions options;
    options.name = name;
    options.restrictingPlaybackItems = std::vector<Restricting>{{name, Restricting::Type::parallel}};
    options.stoppingPlaybackItems = std::move(stopping);
    return options;
}

} // namespace

Engine::Template HintZipperAnim::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto* rect = root->addComponent<Engine::UI::RectTransform>().get();
        auto data = Engine::Anim::SkeletonData::load(skeletonPath);
        auto skeleton = root->addComponent<Engine::Anim::SkeletonAnimation>();
        if (data) {
            rect->setSizeDelta({data->getWidth(), data->getHeight()});
            skeleton->setSkeletonData(data);
        }
        skeleton->setStartingAnimation(HintCellAnim::animationName, false);
        Sounds sounds{Engine::Audio::Clip::load("Sounds/soundLaunch"), Engine::Audio::Clip::load("Sounds/soundFlight"),
                      Engine::Audio::Clip::load("Sounds/soundLanding")};
        root->addComponent<HintZipperAnim>(skeleton.get(), std::move(sounds));
    };
}

// The inner points sit at 20% and 80% of the straight line, each pushed aside by bendPixels. The
// second push is taken from the direction of p2 back to the start, not from the line itself. From
// (0, 0) to (1000, 0), p2 is (200, bendPixels), and p3 is moved from (800, 0) along (-bendPixels,
// 200), scaled to a length of bendPixels.
Types::BezierCurve HintZipperAnim::makeCurve(Vector2 start, Vector2 target) {
    Vector2 d = target - start;
    Vector2 p2 = start + d * 0.2f + turnCounterclockwise(unit(d)) * bendPixels;
    Vector2 p3 = start + d * 0.8f + turnClockwise(unit(start - p2)) * bendPixels;
    return {start, p2, p3, target};
}

HintZipperAnim::HintZipperAnim() : HintZipperAnim(nullptr) {}

HintZipperAnim::HintZipperAnim(Engine::Anim::SkeletonAnimation* skeletonGraphic, Sounds sounds, float flightTime)
    : skeletonGraphic_(skeletonGraphic), flightTime_(flightTime), sounds_(std::move(sounds)) {}

void HintZipperAnim::onCreate() {
    if (!skeletonGraphic_ && object()) skeletonGraphic_ = object()->getComponent<Engine::Anim::SkeletonAnimation>().get();
    if (!skeletonGraphic_) return;
    skeletonGraphic_->getUserEvent().subscribe(
        *this, [this](const Engine::Anim::TrackEntry&, const Engine::Anim::SkeletonData::Event&) { land(); });
    skeletonGraphic_->getCompleteEvent().subscribe(*this, [this](const Engine::Anim::TrackEntry&) {
        if (auto owner = getObject()) Engine::Object::destroy(owner);
    });
}

void HintZipperAnim::onStart() {
    auto* audio = Managers::Audio::Manager::getInstance();
    if (!audio) return;
    Managers::Audio::Events events;
    // A flier gone before its launch sound ends starts no flight sound.
    events.endedEvent = Engine::weakCallback(*this, [this](Managers::Audio::IChannel&, float) { playFlight(); });
    audio->playSoundWithSyncOptions(sounds_.soundLaunch, std::move(events),
                                    syncOptions("soundLaunch", {Stopping("soundLaunch", Stopping::Type::exceptParallel)}));
}

void HintZipperAnim::playFlight() {
    auto* audio = Managers::Audio::Manager::getInstance();
    if (!audio) return;
    auto result = audio->playSoundWithSyncOptions(sounds_.soundFlight, std::nullopt,
                                                  syncOptions("soundFlight", {Stopping("soundFlight", Stopping::Type::exceptParallel)}));
    // The counter identifies this one playback, so that land can name it and not the flight sound
    // of another flier; -1 stands for none started.
    syncFlightCounter_ = result.state == Managers::Audio::Result::State::ok && result.channel ? result.channel->getSyncCounter() : -1;
}

void HintZipperAnim::land() {
    if (auto* audio = Managers::Audio::Manager::getInstance()) {
        audio->playSoundWithSyncOptions(sounds_.soundLanding, std::nullopt,
                                        syncOptions("soundLanding", {Stopping("soundFlight", Stopping::Type::equalCounter, syncFlightCounter_),
                                                                     Stopping("soundLanding", Stopping::Type::exceptParallel)}));
    }
    // The landing sound plays even when the cell has gone; only the opening is skipped.
    if (CrosswordCell* cell = getUICell()) cell->open(false, false, false);
}

CrosswordCell* HintZipperAnim::getUICell() const {
    auto held = uiCellObject_.lock();
    return held && !held->isDestroyed() ? uiCell_ : nullptr;
}

Vector2 HintZipperAnim::getGlobal() const {
    auto* rect = Engine::UI::RectTransform::of(object());
    if (!rect) return {};
    Engine::Vector3 pos = rect->getPosition();
    return {pos.x, pos.y};
}

void HintZipperAnim::setGlobal(Vector2 pos) {
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setPosition({pos.x, pos.y, 0.0f});
}

void HintZipperAnim::setData(CrosswordCell& uiCell, int positionIndex) {
    uiCell_ = &uiCell;
    uiCellObject_ = uiCell.getObject();
    auto* rect = Engine::UI::RectTransform::of(object());
    if (!rect) return;
    float scale = uiCell.getParentScale();
    rect->setLocalScale({scale, scale, 1.0f});
    // The layout is rebuilt before the size is read, because the start points on the left and at
    // the top lie one full width or height outside the screen.
    rect->forceRebuildLayoutImmediate();
    Vector2 size = rect->getSize();
    const auto& settings = Engine::Settings::get();
    const float screenWidth = static_cast<float>(settings.screenWidth);
    const float screenHeight = static_cast<float>(settings.screenHeight);
    Vector2 start;
    // On a screen of 1080 by 1920 with a size of 300 by 400, the starts are (1080, 960), (-300,
    // 960) and (540, 2320). The modifier gives the sign of the turn, which onUpdate cannot get
    // from its angle.
    switch (positionIndex) {
    case 0:
        start = {screenWidth, screenHeight / 2.0f};
        rotationModifier_ = 1.0f;
        break;
    case 1:
        start = {-size.x, screenHeight / 2.0f};
        rotationModifier_ = -1.0f;
        break;
    case 2:
        start = {screenWidth / 2.0f, screenHeight + size.y};
        rotationModifier_ = 1.0f;
        break;
    default:
        break;
    }
    curve_ = makeCurve(start, uiCell.getGlobalPos());
    // Progress per second: a flight of 0.5 s gives 2, so a frame of 0.1 s adds 0.2. A flight time
    // of zero or less gives 0, which onUpdate takes as arriving at once.
    flightTimeFactor_ = flightTime_ > 0.0f ? 1.0f / flightTime_ : 0.0f;
    // Calling setData again restarts the flight from the beginning with the new curve.
    isFlying_ = true;
    flightProgress_ = 0.0f;
    setGlobal(curve_.getPos(0.0f));
    lastPos_ = curve_.getPos(0.0f);
}

void HintZipperAnim::onUpdate(float deltaTime) {
    if (!isFlying_) return;
    flightProgress_ += deltaTime * flightTimeFactor_;
    if (flightProgress_ >= 1.0f || flightTimeFactor_ == 0.0f) {
        // Progress is held to 1 so that a long last frame ends on the target and not beyond it.
        // This frame still moves and turns the object; the next one returns early.
        flightProgress_ = 1.0f;
        isFlying_ = false;
    }
    // Read before the move, so the difference below is this frame's step and gives the heading.
    lastPos_ = getGlobal();
    Vector2 pos = curve_.getPos(flightProgress_);
    setGlobal(pos);
    Vector2 d = pos - lastPos_;
    float angle = 0.0f;
    if (d.magnitude() > 0.0f) {
        // The cosine is that of the angle between the step and straight up: a step of (0, 10)
        // gives 0 degrees, (10, 0) and (-10, 0) both give 90, and (0, -10) gives 180. The clamp
        // keeps rounding from pushing the ratio past 1, where acos returns NaN.
        float cosine = std::clamp(d.y / d.magnitude(), -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    // The angle has no sign, so left and right differ only by the modifier chosen with the start
    // side. A frame without movement sets the rotation to 0.
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setLocalRotation(angle * rotationModifier_);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
