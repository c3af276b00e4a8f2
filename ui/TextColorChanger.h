#pragma once

#include "engine/ui/Text.h"
#include "ui/ColorChangerBase.h"

namespace Korvalin::Lumetria::Game::UI {

// Changes a text's colour linearly (the letters of the ring); without a text given, the text
// on its own object.
class TextColorChanger final : public ColorChangerBase<TextColorChanger, Engine::UI::Text> {
public:
    explicit TextColorChanger(Engine::UI::Text* uiText = nullptr) : ColorChangerBase(uiText) {}
    Engine::UI::Text* getUiText() const { return target_; }
};

} // namespace Korvalin::Lumetria::Game::UI
