#pragma once

#include "ui/anim/Window.h"
#include "ui/interfaces/universalwindow/IBlockToWindow.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class AspectRatioFitter;
class Button;
class Image;
class RectTransform;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

class UniversalWindowBlock;
class UniversalWindowLogic;

// The frame of every modal window: a title icon at the top edge, a close button, a lock
// overlay and a column of content blocks, sized from the screen width in reference units.
// Its logic, on the same object, opens and closes it; the frame lays itself out once and runs
// the blocks' show steps.
class UniversalWindow final : public Anim::Window, public Interfaces::UniversalWindow::IBlockToWindow {
public:
    static constexpr float windowWidthPercentFromScreenWidth = 78.7f;
    static constexpr float windowHeightRatioFromWindowWidth = 0.85f;
    static constexpr float windowInnerVerticalMarginPercentFromPseudoWindowHeight = 3.65f;
    static constexpr float titleIconOffsetYPercent = 2.0f;
    // The post-show step runs on a frame of "Show" no later than this.
    static constexpr float postShowTime = 0.2f;

    // What the scene object sets.
    struct Parts {
        Engine::UI::RectTransform* uiRectTransformPlaceTitleIcon = nullptr;
        Engine::UI::Image* uiImageTitleIcon = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitterTitleIcon = nullptr;
        std::shared_ptr<const Engine::Sprite> uiSpriteTitleIcon;
        Engine::UI::RectTransform* uiRectTransformPlaceButtonClose = nullptr;
        Engine::UI::Button* uiButtonClose = nullptr;
        Engine::UI::RectTransform* uiRectTransformContent = nullptr;
        Engine::UI::VerticalLayoutGroup* uiVerticalLayoutGroupContent = nullptr;
        Engine::UI::RectTransform* uiRectTransformLock = nullptr;
        UniversalWindowLogic* uiLogic = nullptr;
        bool isInitOnStart = true;
    };

    UniversalWindow(Parts parts, Settings settings);

    void onStart() override;

    // Lays the window out once; before the engine started the frame it only asks for it.
    void init();
    void setTitleIcon(std::shared_ptr<const Engine::Sprite> sprite);
    void setIsLock(bool isLock);
    bool getIsLock() const { return isLock_; }
    void hideAsParent();
    void hideAnimAsParent();

    void setLogic(UniversalWindowLogic* uiLogic) { parts_.uiLogic = uiLogic; }
    UniversalWindowLogic* getLogic() const { return parts_.uiLogic; }
    bool getIsInitialized() const { return isInitialized_; }
    bool getIsInitOnStart() const { return parts_.isInitOnStart; }
    float getWindowWidth() const { return windowWidth_; }
    float getPseudoWindowHeight() const { return pseudoWindowHeight_; }
    float getWindowInnerVerticalMargin() const { return windowInnerVerticalMargin_; }
    float getTitleIconHeight() const { return titleIconHeight_; }
    float getWindowHeight() const { return windowHeight_; }
    const std::vector<UniversalWindowBlock*>& getBlocks() const { return uiBlocks_; }
    bool getIsPostShowCalled() const { return isPostShowCalled_; }

    void onHeightChanged(UniversalWindowBlock& uiBlock, float oldHeight, float newHeight) override;
    void onShown(UniversalWindowBlock& uiBlock, float blockHeight) override;
    void onHidden(UniversalWindowBlock& uiBlock, float blockHeight) override;

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimUpdateEvent(const std::string& animName, float elapsedTime, float requiredTime, bool isStartingEvent) override;

private:
    void onButtonCloseClicked();
    // The column below the title and the margins around it; the window's height follows.
    void placeContent();
    void applyWindowHeight();

    Parts parts_;
    bool isStarted_ = false;
    bool isInitRequired_ = false;
    bool isInitialized_ = false;
    float windowWidth_ = 0.0f;
    float pseudoWindowHeight_ = 0.0f;
    float titleIconHeight_ = 0.0f;
    float windowInnerVerticalMargin_ = 0.0f;
    float windowHeight_ = 0.0f;
    std::vector<UniversalWindowBlock*> uiBlocks_;
    bool isLock_ = true;
    bool isPostShowCalled_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
