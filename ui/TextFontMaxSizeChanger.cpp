/*
 * Reads the screen height once, at creation, and makes it the font-size limit of the text found;
 * without a text, nothing happens.
 */
#include "ui/TextFontMaxSizeChanger.h"

#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI {

void TextFontMaxSizeChanger::onCreate() {
    if (object()) uiText_ = object()->getComponent<Engine::UI::Text>().get();
    if (uiText_) uiText_->setFontSizeMax(static_cast<float>(Engine::Settings::get().screenHeight));
}

} // namespace Korvalin::Lumetria::Game::UI
