/*
 * Lays out a modal window once and then keeps its height in step with its blocks. onStart leads to
 * init, which sizes the frame from the screen width, collects the blocks and indents found under
 * the content, sizes them, starts the logic and measures the column. During the "Show" animation
 * the start event runs the blocks' initShow and an early update runs their postShow. Later size
 * changes arrive from blocks through onHeightChanged, onShown and onHidden, which adjust
 * windowHeight_ by the difference instead of measuring again.
 */
#include "ui/universalwindow/UniversalWindow.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/universalwindow/UniversalWindowBlock.h"
#include "ui/universalwindow/UniversalWindowIndent.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

using Axis = Engine::UI::RectTransform::Axis;

namespace {

const std::string showName = "Show";

} // namespace

UniversalWindow::UniversalWindow(Parts parts, Settings settings) : Anim::Window(std::move(settings)), parts_(std::move(parts)) {}

void UniversalWindow::onStart() {
    Anim::Window::onStart();
    // Set before init, which would otherwise just record the request and return. isInitRequired_
    // carries a request made before the start.
    isStarted_ = true;
    if (parts_.isInitOnStart || isInitRequired_) init();
}

void UniversalWindow::init() {
    if (isInitialized_) return;
    if (!isStarted_) {
        isInitRequired_ = true;
        return;
    }
    // Checked before isInitialized_ is set, so a window that throws here does not count as laid
    // out.
    if (!parts_.uiRectTransformPlaceTitleIcon || !parts_.uiRectTransformPlaceButtonClose || !parts_.uiRectTransformContent) {
        throw std::logic_error("UI::UniversalWindow::UniversalWindow: \"" + getElementName() +
                               "\" lacks its title place, close button place or content column");
    }
    // Set ahead of the work, so a nested call, such as initWindow from the logic's own init,
    // returns at once.
    isInitialized_ = true;
    if (parts_.uiSpriteTitleIcon) setTitleIcon(parts_.uiSpriteTitleIcon);
    if (parts_.uiButtonClose) parts_.uiButtonClose->getClickEvent().subscribe(*this, [this] { onButtonCloseClicked(); });

    // A reference width of 1080 gives a window about 850 wide, a pseudo height of about 1000 and a
    // margin of about 36.5. The pseudo height is the yardstick for percentages; the real height
    // comes from the content in placeContent.
    windowWidth_ = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x) * windowWidthPercentFromScreenWidth / 100.0f;
    pseudoWindowHeight_ = windowWidth_ / windowHeightRatioFromWindowWidth;
    windowInnerVerticalMargin_ = pseudoWindowHeight_ * windowInnerVerticalMarginPercentFromPseudoWindowHeight / 100.0f;
    uiRectTransform_->setSizeWithCurrentAnchors(Axis::horizontal, windowWidth_);

    auto& titlePlace = *parts_.uiRectTransformPlaceTitleIcon;
    // The size is read on the next line, so the layout has to be up to date first.
    titlePlace.forceRebuildLayoutImmediate();
    titleIconHeight_ = titlePlace.getSize().y;
    // An icon place 200 high moves up by 4, so 196 of it stays inside the window.
    titlePlace.setAnchoredPosition({titlePlace.getAnchoredPosition().x, titleIconOffsetYPercent / 100.0f * titleIconHeight_});

    auto& closePlace = *parts_.uiRectTransformPlaceButtonClose;
    closePlace.forceRebuildLayoutImmediate();
    closePlace.setAnchoredPosition({-closePlace.getSize().x, -closePlace.getSize().y});

    Engine::Object& content = *parts_.uiRectTransformContent->object();
    // Plain pointers to components the content's objects hold. The list is filled just here, so a
    // block added after init gets no show steps from this window.
    uiBlocks_.clear();
    std::vector<UniversalWindowIndent*> indents;
    // Blocks and indents in one walk of the content.
    content.visit(true, [&](const Engine::Object& object) {
        for (const auto& component : object.getComponents()) {
            Engine::Component* part = component.get();
            // The indent's class is final: its own class tells it, without a cast.
            if (typeid(*part) == typeid(UniversalWindowIndent)) {
                indents.push_back(static_cast<UniversalWindowIndent*>(part));
            } else if (auto* block = dynamic_cast<UniversalWindowBlock*>(part)) {
                uiBlocks_.push_back(block);
            }
        }
        return true;
    });
    // preInit comes first so that the managers are there for later steps, and postInit last so
    // that it can read the final width and height. A height changed in postInit may shift
    // windowHeight_, but placeContent computes that value anew.
    for (UniversalWindowBlock* block : uiBlocks_) {
        block->preInit();
        block->setWindowInterface(this);
        block->calcWidth(windowWidth_);
        block->calcHeight(pseudoWindowHeight_);
        block->postInit();
    }
    for (const auto& indent : indents) indent->calcHeight(pseudoWindowHeight_);

    // Runs after the blocks have sizes and before the column is measured, so what the logic
    // changes in the content counts towards the window's height.
    if (parts_.uiLogic) parts_.uiLogic->init();
    placeContent();
}

void UniversalWindow::placeContent() {
    auto& content = *parts_.uiRectTransformContent;
    content.forceRebuildLayoutImmediate();
    float titleInside = titleIconHeight_ - titleIconOffsetYPercent / 100.0f * parts_.uiRectTransformPlaceTitleIcon->getSize().y;
    content.setAnchoredPosition({content.getAnchoredPosition().x, -titleInside - windowInnerVerticalMargin_});
    windowHeight_ = titleInside + windowInnerVerticalMargin_ + content.getSize().y + windowInnerVerticalMargin_;
    applyWindowHeight();
}

void UniversalWindow::applyWindowHeight() { uiRectTransform_->setSizeWithCurrentAnchors(Axis::vertical, windowHeight_); }

// The aspect is read before the sprite is moved away. A null sprite leaves the aspect alone but
// still reaches the image.
void UniversalWindow::setTitleIcon(std::shared_ptr<const Engine::Sprite> sprite) {
    if (sprite && parts_.uiAspectRatioFitterTitleIcon) parts_.uiAspectRatioFitterTitleIcon->setAspectRatio(sprite->getAspect());
    if (parts_.uiImageTitleIcon) parts_.uiImageTitleIcon->setSprite(std::move(sprite));
}

// The flag is kept even when the window has no lock overlay, so getIsLock stays meaningful.
void UniversalWindow::setIsLock(bool isLock) {
    isLock_ = isLock;
    if (parts_.uiRectTransformLock) parts_.uiRectTransformLock->object()->setActive(isLock);
}

void UniversalWindow::hideAsParent() {
    if (parts_.uiLogic) parts_.uiLogic->hideAsParent();
}

void UniversalWindow::hideAnimAsParent() {
    if (parts_.uiLogic) parts_.uiLogic->hideAnimAsParent();
}

void UniversalWindow::onButtonCloseClicked() {
    // The close button does not look at the lock: the dimming screen does.
    if (!parts_.uiLogic || parts_.uiLogic->getIsCantCloseWindow()) return;
    parts_.uiLogic->hideAnim();
}

// A block going from 100 to 140 turns a window of 769 into one of 809. The column itself is not
// moved.
void UniversalWindow::onHeightChanged(UniversalWindowBlock& uiBlock, float oldHeight, float newHeight) {
    (void)uiBlock;
    windowHeight_ += newHeight - oldHeight;
    applyWindowHeight();
}

// Adds what onHidden takes off, so a block has to report the same height both times or the
// window's height drifts until the next placeContent.
void UniversalWindow::onShown(UniversalWindowBlock& uiBlock, float blockHeight) {
    (void)uiBlock;
    windowHeight_ += blockHeight;
    applyWindowHeight();
}

void UniversalWindow::onHidden(UniversalWindowBlock& uiBlock, float blockHeight) {
    (void)uiBlock;
    windowHeight_ -= blockHeight;
    applyWindowHeight();
}

void UniversalWindow::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Anim::Window::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if (animName != showName || isStartingEvent) return;
    // Rearms the post-show step for this show, before the blocks prepare themselves.
    isPostShowCalled_ = false;
    for (UniversalWindowBlock* block : uiBlocks_) block->initShow();
}

void UniversalWindow::onAnimUpdateEvent(const std::string& animName, float elapsedTime, float requiredTime, bool isStartingEvent) {
    Anim::Window::onAnimUpdateEvent(animName, elapsedTime, requiredTime, isStartingEvent);
    // The flag lets the step through once per show: an update at 0.016 runs it, and one at 0.032
    // stops here.
    if (animName != showName || elapsedTime > postShowTime || isPostShowCalled_) return;
    isPostShowCalled_ = true;
    // A window laid out before its content was final measures again now.
    if (!parts_.isInitOnStart && isInitialized_) placeContent();
    for (UniversalWindowBlock* block : uiBlocks_) block->postShow();
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
