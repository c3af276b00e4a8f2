/*
 * Builds the column of buttons, then animates the strip's height and its buttons together. open()
 * and startClosingHeight() only record a start height, a target and zero progress; onUpdate() then
 * moves the height and shows or hides buttons by that progress. close() first hides the lowest
 * shown button and starts the height when that hide ends. isNeedOpened_ holds the direction of a
 * run, and isOpened_ follows it only when the run is complete. init() must come first, since the
 * target heights are made from the sizes it measures.
 */
#include "ui/hiddenverticalbuttonstrip/Controller.h"

#include "data/enums/ui/anim/VisibilityState.h"
#include "data/extensions/RectTransformExtensions.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "ui/hiddenverticalbuttonstrip/Button.h"
#include "ui/hiddenverticalbuttonstrip/CheckButton.h"
#include "ui/hiddenverticalbuttonstrip/MainButton.h"

#include <cmath>

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

using Ext = Extensions::RectTransformExtensions;
using Enums::UI::Anim::VisibilityState;

namespace {

constexpr float buttonSizeShare = 0.8313253f;
constexpr float spacingShare = 0.3f;
constexpr float bottomMarginShare = 0.15f;

} // namespace

std::shared_ptr<Button> Controller::getButton(const std::string& name) const {
    auto found = uiButtons_.find(name);
    return found == uiButtons_.end() ? nullptr : found->second;
}

float Controller::getStripHeight() const { return settings_.uiRectTransform ? Ext::getHeight(*settings_.uiRectTransform) : 0.0f; }

void Controller::setStripHeight(float height) {
    if (settings_.uiRectTransform) Ext::setHeight(*settings_.uiRectTransform, height);
}

// Measures the main button, then creates the others hidden and in the order of their descriptions.
// The lists are emptied first, so a second call does not mix old buttons with new ones.
void Controller::init() {
    auto strip = getObject();
    if (!strip || !strip->checkAlive("HiddenVerticalButtonStrip::Controller::init")) return;
    uiButtons_.clear();
    uiOrderedButtons_.clear();
    auto mainObject = Engine::instantiate(settings_.uiMainButtonTemplate, "MainButton", strip);
    mainButton_ = mainObject->getComponent<MainButton>();
    if (!mainButton_) {
        Engine::Log::error("UI::HiddenVerticalButtonStrip::Controller: the main button template has no main button");
        return;
    }
    mainButton_->setClickEvent(Engine::weakCallback(*this, [this] { onMainButtonClicked(); }));
    // The layout is rebuilt before the height and width are read, because the sizes and positions
    // below all come from them.
    mainButton_->forceRebuildLayoutImmediate();
    mainButtonHeight_ = mainButton_->getHeight();
    buttonSize_ = mainButton_->getWidth() * buttonSizeShare;
    buttonsSpacing_ = buttonSize_ * spacingShare;
    for (std::size_t i = 0; i < settings_.uiButtonsDescs.size(); ++i) {
        const auto& desc = settings_.uiButtonsDescs[i];
        auto buttonObject = Engine::instantiate(desc.uiButtonTemplate, desc.name, strip);
        auto button = buttonObject->getComponent<Button>();
        if (!button) {
            Engine::Log::error("UI::HiddenVerticalButtonStrip::Controller: the template of \"" + desc.name + "\" has no strip button");
            continue;
        }
        auto index = static_cast<float>(i);
        // Gives the centre of the button, downwards from the strip's top. With a main height of
        // 100, a size of 80 and a spacing of 24, the first lands at -(100 + 24 + 40) = -164 and
        // the second 104 lower, at -268.
        button->setPos({0.0f, -(mainButtonHeight_ + buttonsSpacing_ + (buttonSize_ + buttonsSpacing_) * index + buttonSize_ * 0.5f)});
        // Made here, the button has not started yet: its animations are built now so it can hide.
        button->initializationAnimationSystem(true);
        button->hideAnim(false);
        // With a repeated name the first button keeps it in the map, but the second still joins
        // the ordered list and unfolds with the rest.
        if (!uiButtons_.emplace(desc.name, button).second) {
            Engine::Log::error("UI::HiddenVerticalButtonStrip::Controller: the button name \"" + desc.name + "\" is used twice");
        }
        uiOrderedButtons_.push_back(button);
    }
    // Sets both toggles to the stored settings without raising their events. A strip that lacks
    // such a button, or has one of another type under that name, is passed over by the cast.
    if (auto* model = Managers::InternalData::Manager::getInstance()) {
        if (auto music = std::dynamic_pointer_cast<CheckButton>(getButton("Music"))) music->setIsChecked(model->getIsMusicEnabled());
        if (auto sound = std::dynamic_pointer_cast<CheckButton>(getButton("Sound"))) sound->setIsChecked(model->getIsSoundsEnabled());
    }
}

void Controller::select() {
    Engine::UI::EventSystem::ensure().setSelected(object());
}

void Controller::onMainButtonClicked() {
    select();
    if (isOpened_) close();
    else open();
}

// Does nothing while the strip is already growing. Called during a closing run, it turns the strip
// round from its present height and takes the full time again.
void Controller::open() {
    if (isAnimHeight_ && isNeedOpened_) return;
    isAnimHeight_ = true;
    saveHeight_ = getStripHeight();
    heightProgress_ = 0.0f;
    isNeedOpened_ = true;
    auto count = static_cast<float>(uiOrderedButtons_.size());
    // Room for each button with its spacing, plus a margin below. With a main height of 100, a
    // size of 80, a spacing of 24 and three buttons this is 100 + 104 * 3 + 12 = 424, which leaves
    // 12 under the last button.
    needHeight_ = mainButtonHeight_ + (buttonSize_ + buttonsSpacing_) * count + buttonSize_ * bottomMarginShare;
    heightTimeFactor_ = settings_.time > 0.0f ? 1.0f / settings_.time : 0.0f;
    lastButtonNumber_ = 0;
}

void Controller::close() {
    if (isAnimHeight_ && !isNeedOpened_) return;
    std::shared_ptr<Button> lowest;
    for (auto it = uiOrderedButtons_.rbegin(); it != uiOrderedButtons_.rend(); ++it) {
        if ((*it)->getAnimVisibilityState() == VisibilityState::shown) {
            lowest = *it;
            break;
        }
    }
    // With no button shown there is no hide to wait for, so the height starts to shrink at once.
    if (!lowest) {
        startClosingHeight();
        return;
    }
    // Stops an opening run, so the height stands still until the lowest button has gone.
    isAnimHeight_ = false;
    // Kept by the button: it must not reach a strip that is gone.
    lowest->setHideAnimEndedEvent(Engine::weakCallback(*this, [this](Anim::Base& button, const std::string&, float) {
        button.setHideAnimEndedEvent(nullptr);
        startClosingHeight();
    }));
    lowest->hideAnim(false);
}

void Controller::startClosingHeight() {
    isAnimHeight_ = true;
    saveHeight_ = getStripHeight();
    heightProgress_ = 0.0f;
    isNeedOpened_ = false;
    needHeight_ = mainButtonHeight_;
    heightTimeFactor_ = settings_.time > 0.0f ? 1.0f / settings_.time : 0.0f;
    lastButtonNumber_ = 0;
}

void Controller::onUpdate(float deltaTime) {
    if (isAnimHeight_) {
        // With a time of 0.25 the factor is 4, so a frame of 0.1 s adds 0.4. A time of zero or
        // less completes the run in one update.
        if (settings_.time > 0.0f) heightProgress_ += deltaTime * heightTimeFactor_;
        else heightProgress_ = 1.0f;
        if (heightProgress_ >= 1.0f) {
            // Held at 1 so that the last step lands exactly on needHeight_ and the button numbers
            // stay in range.
            heightProgress_ = 1.0f;
            isAnimHeight_ = false;
        }
        setStripHeight(saveHeight_ + (needHeight_ - saveHeight_) * heightProgress_);
        auto count = static_cast<int>(uiOrderedButtons_.size());
        int end = 0;
        if (isNeedOpened_) {
            // Numbers count from 1 at the top. With four buttons, progress 0.5 gives 2, so the
            // upper two are shown; the last one waits for progress 1.
            end = static_cast<int>(std::floor(heightProgress_ * static_cast<float>(count)));
            // Goes on from the number reached before, so a long frame that jumps from 0 to 3 still
            // shows buttons 1 and 2.
            for (int i = lastButtonNumber_; i <= end; ++i) {
                if (i < 1 || i > count) continue;
                auto& button = uiOrderedButtons_[static_cast<std::size_t>(i - 1)];
                if (!button->checkHideAnimPossibility()) button->showAnim(false);
            }
        } else {
            // Here numbers count from the bottom and run ahead of the height. With four buttons,
            // progress 0 gives 1, progress 0.5 gives ceil(1.5) + 1 = 3, and progress 1 gives 4, so
            // buttons go before the strip shrinks past them.
            end = static_cast<int>(std::ceil(heightProgress_ * static_cast<float>(count - 1))) + 1;
            for (int i = lastButtonNumber_; i <= end; ++i) {
                if (i < 1 || i > count) continue;
                auto& button = uiOrderedButtons_[static_cast<std::size_t>(count - i)];
                if (!button->checkShowAnimPossibility()) button->hideAnim(false);
            }
        }
        lastButtonNumber_ = end;
        if (!isAnimHeight_) isOpened_ = isNeedOpened_;
    }
    if (isNeedSelectThisObject_) {
        isNeedSelectThisObject_ = false;
        select();
    }
}

// Walks from the new target up through its parents, so a click on a child of a button counts as
// that button. With no target, or one that is under none of the buttons, the strip closes.
void Controller::onDeselect(const Engine::UI::PointerEvent& event) {
    Engine::Object* target = event.currentTarget;
    if (target == object()) return;
    for (Engine::Object* o = target; o && o != object(); o = o->parent()) {
        for (const auto& button : uiOrderedButtons_) {
            if (button->object() != o) continue;
            // A click on one of our buttons: stay selected, and fold up if the button says so.
            isNeedSelectThisObject_ = true;
            if (button->getIsNeedToCloseStrip()) close();
            return;
        }
    }
    close();
}

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip
