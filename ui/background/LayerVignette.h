/*
 * Stores a raw vignette pointer given at construction and hands the same one back; nothing here
 * checks it for null or deletes it.
 */
#pragma once

#include "engine/core/Component.h"
#include "ui/background/Vignette.h"

namespace Korvalin::Lumetria::Game::UI::Background {

// The layer that holds the vignette.
class LayerVignette final : public Engine::Component {
public:
    explicit LayerVignette(Vignette* uiVignette) : uiVignette_(uiVignette) {}
    Vignette* getVignette() const { return uiVignette_; }

private:
    Vignette* uiVignette_;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
