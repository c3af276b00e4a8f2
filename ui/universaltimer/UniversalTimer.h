#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <string>

namespace Engine::UI {
class Image;
class Text;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::UniversalTimer {

// A window block with a caption over a countdown shown as hours, minutes and seconds, or the
// interface text "tournament.timeIsOver" once no time is left.
class UniversalTimer final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr const char* timeIsOverID = "tournament.timeIsOver";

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

    Parts parts_;
    int remainingTime_ = 0;
    float captionHeight_ = 0.0f;
    float timerHeight_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalTimer
