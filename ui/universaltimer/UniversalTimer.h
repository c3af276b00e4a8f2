#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <string>

namespace Engine::UI {
class Image;
class Text;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::UniversalTimer {

// A window block with a caption over a countdown shown as hours, minutes and seconds on its
// pill, or the interface text "tournament.timeIsOver" once no time is left: then the pill
// alone, as wide as that text needs, for a running caption ("Ends in") would contradict it.
class UniversalTimer final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr const char* timeIsOverID = "tournament.timeIsOver";
    // In parts of the window's pseudo height: the caption's line, the pill and the gap between
    // them. The caption's line holds a caption of the type scale, the pill the time above it.
    static constexpr float captionHeightShare = 0.046f;
    static constexpr float timerHeightShare = 0.064f;
    static constexpr float spacingShare = 0.006f;
    // What the pill's text keeps clear of: its round ends across, its rim up and down, in
    // parts of the pill's height.
    static constexpr float pillInsetX = 0.5f;
    static constexpr float pillInsetY = 0.125f;

    struct Parts {
        Engine::UI::VerticalLayoutGroup* uiVerticalLayoutGroup = nullptr;
        Engine::UI::Text* uiTextCaption = nullptr;
        Engine::UI::Image* uiImageTimerBackground = nullptr;
        Engine::UI::Text* uiTextTimer = nullptr;
        bool isSetCaptionText = false;
        std::string captionTextForSet;
        bool isCaptionLocalization = false;
        std::string captionLocalizationID;
    };

    UniversalTimer(Parts parts, const UniversalWindowBlock::Settings& settings) : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void initShow() override;
    void setCaption(const std::string& text);
    // A negative time counts as none left.
    void setTime(int seconds);
    int getRemainingTime() const { return remainingTime_; }
    // "01:01:01" for 3661; a part of 100 or more shows all its digits.
    static std::string format(int seconds);

private:
    void setTimeIsOverText();
    // The caption shows while time runs; the pill is as wide as its text needs, never
    // narrower than its picture's proportions.
    void showTimeIsOver(bool isOver);
    void fitPill();

    Parts parts_;
    int remainingTime_ = 0;
    float captionHeight_ = 0.0f;
    float timerHeight_ = 0.0f;
    float pillMinWidth_ = 0.0f;
    bool isTimeOver_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalTimer
