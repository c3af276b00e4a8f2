#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::UI {
class Image;
}

namespace Korvalin::Lumetria::Game::UI {

// Gives an image a two-colour linear gradient: a copy of the image's material with the two
// colours and the angle, so images that share a material do not change together.
class LinearGradient final : public Engine::Component {
public:
    struct Settings {
        // None: the image on the gradient's own object.
        Engine::UI::Image* uiImage = nullptr;
        Engine::Color startingColor = Engine::Color::white();
        Engine::Color endingColor = Engine::Color::black();
        float angle = 0.0f;
        bool isInitOnAwake = true;
    };

    LinearGradient() : LinearGradient(Settings{}) {}
    explicit LinearGradient(const Settings& settings);

    void onCreate() override;
    void init();
    void setStartingColor(Engine::Color color) { startingColor_ = color; }
    void setEndingColor(Engine::Color color) { endingColor_ = color; }

private:
    Engine::UI::Image* uiImage_;
    Engine::Color startingColor_;
    Engine::Color endingColor_;
    float angle_;
    bool isInitOnAwake_;
};

} // namespace Korvalin::Lumetria::Game::UI
