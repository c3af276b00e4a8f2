#pragma once

#include "engine/core/Math.h"
#include "ui/anim/Base.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// One upper-case letter of the composed word; it destroys itself when its hide ends.
class WordLetter : public Anim::Base {
public:
    explicit WordLetter(Engine::UI::Text* uiText = nullptr, Settings settings = {});

    void setLetter(const std::string& letter);
    Engine::Color getColor() const;
    void setColor(Engine::Color color);
    Engine::UI::Text* getUIText() const { return uiText_; }

protected:
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    Engine::UI::Text* uiText_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
