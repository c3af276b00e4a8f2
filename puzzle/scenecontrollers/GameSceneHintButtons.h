#pragma once

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class HintButton;
class HintButtonHammer;
class HintButtonLightForAdvertising;
} // namespace Korvalin::Lumetria::Game::UI::Game

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's four hint buttons beside the ring: the light hint and the advertised light
// on the left, the hammer and the zipper on the right. Level tutorials find the first three
// by their object names.
class GameSceneHintButtons final {
public:
    static constexpr const char* lightHintButtonName = "lightHintButton";
    static constexpr const char* hammerHintButtonName = "hammerHintButton";
    static constexpr const char* zipperHintButtonName = "zipperHintButton";
    static constexpr const char* lightForAdvertisingHintButtonName = "lightForAdvertisingHintButton";
    static constexpr float buttonSide = 130.0f;

    // Makes the buttons under the canvas.
    static GameSceneHintButtons build(const std::shared_ptr<Engine::Object>& canvas);

    void initElements();
    void showElements();
    void hideElements();
    // Switches the four buttons' objects on or off.
    void setIsInSight(bool isInSight);

    UI::Game::HintButton* getLight() const { return light_; }
    UI::Game::HintButtonHammer* getHammer() const { return hammer_; }
    UI::Game::HintButton* getZipper() const { return zipper_; }
    UI::Game::HintButtonLightForAdvertising* getLightForAdvertising() const { return lightForAdvertising_; }

private:
    UI::Game::HintButton* light_ = nullptr;
    UI::Game::HintButtonHammer* hammer_ = nullptr;
    UI::Game::HintButton* zipper_ = nullptr;
    UI::Game::HintButtonLightForAdvertising* lightForAdvertising_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
