#pragma once

#include "engine/core/Math.h"

#include "engine/core/Component.h"
#include "ui/background/LayerAnim.h"
#include "ui/background/LayerMain.h"
#include "ui/background/LayerVignette.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Background {

// The player's current background behind everything else in its scene, and the one animated
// change to the next picture of the pack: the vignette fades out while the pictures move and
// comes back for the last stage.
class Controller final : public Engine::Component {
public:
    using ChangeBackgroundEndedEvent = std::function<void()>;

    static constexpr float vignetteShowHideTime = 0.25f;
    // The layer's own colour under the pictures, for a frame with no picture yet.
    static constexpr Engine::Color baseColor{0.08f, 0.09f, 0.14f, 1.0f};

    struct Parts {
        LayerMain* uiLayerMain = nullptr;
        LayerAnim* uiLayerAnim = nullptr;
        LayerVignette* uiLayerVignette = nullptr;
    };

    explicit Controller(Parts parts) : parts_(parts) {}

    // The scene object: a full-screen object under parent with the colour image, the two
    // pictures covering it, the decorative layer and the vignette, in drawing order.
    static std::shared_ptr<Controller> create(const std::shared_ptr<Engine::Object>& parent);

    // Shows the catalogue's current picture (none leaves the image empty).
    void init();
    void changeBackground(std::shared_ptr<const Engine::Sprite> spriteNewBackground,
                          ChangeBackgroundEndedEvent changeBackgroundEndedEvent);

    // Darkens both pictures by multiplying them with the colour: a scene whose texts stand on the
    // picture gets its contrast with no second layer drawn over the whole screen.
    void setPictureColor(Engine::Color color);
    // Leaves the vignette out: a scene that darkens the whole picture draws one opaque copy
    // of it a frame and no translucent layer over the screen.
    void hideVignette();
    // Shows the current background's blurred copy in place of its picture, from the next init:
    // behind a board, darkened, a sharp sun would stand out as a dull disc among the cells.
    void setIsSoftPicture(bool isSoftPicture) { isSoftPicture_ = isSoftPicture; }

    LayerMain* getLayerMain() const { return parts_.uiLayerMain; }
    LayerVignette* getLayerVignette() const { return parts_.uiLayerVignette; }

private:
    void onChangeBackgroundLastStage();
    void onChangeBackgroundEnded();
    // The current background's blurred copy, loaded once per background; none without one.
    std::shared_ptr<const Engine::Sprite> findSoftPicture();

    Parts parts_;
    Managers::Backgrounds::Manager* backgroundsManager_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    ChangeBackgroundEndedEvent changeBackgroundEndedEvent_;
    bool isSoftPicture_ = false;
    std::string softPicturePath_;
    std::shared_ptr<const Engine::Sprite> softPicture_;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
