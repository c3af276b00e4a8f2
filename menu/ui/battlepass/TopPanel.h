/*
 * An animated panel that also carries a pointer to its picture, handed out as given; the class
 * neither changes nor deletes the image.
 */
#pragma once

#include "ui/anim/Panel.h"

namespace Engine::UI {
class Image;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// The battle-pass screen's header strip.
class TopPanel final : public Anim::Panel {
public:
    TopPanel(Engine::UI::Image* uiImage, Settings settings) : Panel(std::move(settings)), uiImage_(uiImage) {}

    Engine::UI::Image* getImage() const { return uiImage_; }

private:
    Engine::UI::Image* uiImage_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
