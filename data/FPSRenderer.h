#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
namespace UI {
class Text;
}
} // namespace Engine

namespace Korvalin::Lumetria::Game {

// A developer aid placed by hand in a scene: a smoothed frame time and rate in a strip along
// the top of the screen, drawn above everything else.
class FPSRenderer : public Engine::Component {
public:
    Engine::TextLayout::HorizontalAlignment textAlignment = Engine::TextLayout::HorizontalAlignment::right;
    float textSize = 16.0f;  // screen pixels
    Engine::Color textColor{0.0f, 0.8f, 0.0f, 1.0f};

    void onStart() override;
    void onUpdate(float deltaTime) override;
    void onDestroy() override;

    float getDelta() const { return delta_; }
    // "16.7 ms (60 fps)" for a delta of 1/60 s.
    static std::string format(float delta);

private:
    float delta_ = 0.0f;
    std::shared_ptr<Engine::Object> overlay_;
    std::shared_ptr<Engine::UI::Text> text_;
};

} // namespace Korvalin::Lumetria::Game
