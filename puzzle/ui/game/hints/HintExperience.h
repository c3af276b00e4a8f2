#pragma once

#include "engine/core/Object.h"
#include "ui/anim/Base.h"

#include <limits>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

class CrosswordCell;

// The "+N" experience label that rises from a cell a hint opened, then fades and goes. It keeps
// below a ceiling: a cell in the grid's top row would otherwise send it over the top bar's buttons.
class HintExperience : public Anim::Base {
public:
    static constexpr float iconHeightPercent = 6.0f;
    static constexpr float showAlphaTime = 0.25f;
    static constexpr float moveTime = 0.25f;
    static constexpr float waitTime = 0.75f;
    static constexpr float hideAlphaTime = 0.25f;

    // A label on the stock element clips: a row of the amount's text and the icon.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon = nullptr);

    explicit HintExperience(Engine::UI::Text* uiText = nullptr, Engine::UI::Image* uiImage = nullptr, Settings settings = {});

    // ceilingY: the highest screen y its top may reach; the rise keeps its length and starts lower.
    void init(CrosswordCell& uiCell, int count, float ceilingY = std::numeric_limits<float>::infinity());
    // "+10" for 10, the plain number for 0 or less.
    static std::string toText(int count);
    bool getIsHiding() const { return isHiding_; }

protected:
    void onTimerEndedEvent(float requiredTime) override;
    void onAlphaAnimEndedEvent(float savedAlpha, float requiredAlpha, float requiredTime) override;

private:
    Engine::UI::Text* uiText_;
    Engine::UI::Image* uiImage_;
    bool isHiding_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
