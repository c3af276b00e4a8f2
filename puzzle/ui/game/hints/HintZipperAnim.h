#pragma once

#include "data/types/BezierCurve.h"
#include "engine/audio/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class CrosswordCell;

// One flier of the zipper hint: it comes in from a screen edge along a curve to its cell,
// with launch, flight and landing sounds, and opens the cell at its landing.
class HintZipperAnim : public Engine::Component {
public:
    using ClipPtr = std::shared_ptr<const Engine::Audio::Clip>;

    static constexpr const char* skeletonPath = "Skeletons/HintZipper";
    static constexpr float defaultFlightTime = 2.0f / 3.0f;
    static constexpr float bendPixels = 32.0f;

    struct Sounds {
        ClipPtr soundLaunch;
        ClipPtr soundFlight;
        ClipPtr soundLanding;
    };

    // The flier on the skeleton "Skeletons/HintZipper" with the game's three zipper sounds.
    static Engine::Template stockTemplate();
    // The path from start to target, bent about 32 pixels to one side.
    static Types::BezierCurve makeCurve(Engine::Vector2 start, Engine::Vector2 target);

    HintZipperAnim();
    explicit HintZipperAnim(Engine::Anim::SkeletonAnimation* skeletonGraphic, Sounds sounds = {},
                            float flightTime = defaultFlightTime);

    void onCreate() override;
    void onStart() override;
    void onUpdate(float deltaTime) override;

    // positionIndex 0: from the right edge, 1: from the left, 2: from the top.
    void setData(CrosswordCell& uiCell, int positionIndex);

    bool getIsFlying() const { return isFlying_; }
    float getFlightProgress() const { return flightProgress_; }
    const Types::BezierCurve& getCurve() const { return curve_; }
    float getRotationModifier() const { return rotationModifier_; }
    int getSyncFlightCounter() const { return syncFlightCounter_; }
    CrosswordCell* getUICell() const;

private:
    void playFlight();
    void land();
    Engine::Vector2 getGlobal() const;
    void setGlobal(Engine::Vector2 pos);

    Engine::Anim::SkeletonAnimation* skeletonGraphic_;
    float flightTime_;
    Sounds sounds_;
    CrosswordCell* uiCell_ = nullptr;
    std::weak_ptr<Engine::Object> uiCellObject_;
    Types::BezierCurve curve_;
    bool isFlying_ = false;
    float flightTimeFactor_ = 0.0f;
    float flightProgress_ = 0.0f;
    Engine::Vector2 lastPos_;
    float rotationModifier_ = 1.0f;
    int syncFlightCounter_ = -1;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
