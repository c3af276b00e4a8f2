#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::Interfaces::UniversalWindow {
class IBlockToWindow;
}

namespace Korvalin::Lumetria::Game::Managers {
namespace InternalData { class Manager; }
namespace Localization { class Manager; }
namespace Advertisement { class Manager; }
namespace DailyWord { class Manager; }
} // namespace Korvalin::Lumetria::Game::Managers

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

// One block of a universal window's content column, sized in percent of the window: the
// width of the window's width, the height of its pseudo height. The window calls preInit,
// calcWidth, calcHeight and postInit at its layout, initShow at the start of every show and
// postShow on the show's first frame.
class UniversalWindowBlock : public Engine::Component {
public:
    static constexpr float defaultWidthPercent = 76.59f;
    static constexpr float defaultHeightPercent = 10.0f;

    struct Settings {
        // None: the rectangle of the block's own object.
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        float widthPercent = defaultWidthPercent;
        float heightPercent = defaultHeightPercent;
    };

    UniversalWindowBlock() : UniversalWindowBlock(Settings{}) {}
    explicit UniversalWindowBlock(const Settings& settings);

    void onCreate() override;

    // Fetches the player model, the interface texts, the advertisement and daily-word managers.
    virtual void preInit();
    virtual void postInit() {}
    virtual void initShow() {}
    virtual void postShow() {}

    void calcWidth(float windowWidth);
    void calcHeight(float pseudoWindowHeight);
    void setWindowInterface(Interfaces::UniversalWindow::IBlockToWindow* windowInterface) { windowInterface_ = windowInterface; }
    // Applies the new height and tells the window, which changes by the difference.
    void applyNewBlockHeight(float height);

    Engine::UI::RectTransform& getRectTransform() const { return *uiRectTransform_; }
    float getWidthPercent() const { return widthPercent_; }
    float getHeightPercent() const { return heightPercent_; }
    float getWindowWidth() const { return windowWidth_; }
    float getPseudoWindowHeight() const { return pseudoWindowHeight_; }
    float getBlockWidth() const { return blockWidth_; }
    float getBlockHeight() const { return blockHeight_; }

protected:
    Engine::UI::RectTransform* uiRectTransform_;
    float widthPercent_;
    float heightPercent_;
    Interfaces::UniversalWindow::IBlockToWindow* windowInterface_ = nullptr;
    float windowWidth_ = 0.0f;
    float pseudoWindowHeight_ = 0.0f;
    float blockWidth_ = 0.0f;
    float blockHeight_ = 0.0f;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    Managers::Localization::Manager* localizationManager_ = nullptr;
    Managers::Advertisement::Manager* advertisementManager_ = nullptr;
    Managers::DailyWord::Manager* dailyWordManager_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
