/*
 * Shows a window that asks for a name and always has a fallback ready. Each showing draws a
 * default name and puts it in the field as placeholder; getName cleans whatever was typed and
 * returns that default when nothing is left. The OK button is wired in init, made ready during the
 * show animation, and on a click starts the hiding.
 */
#include "menu/ui/mainmenu/NameWindow.h"

#include "common/extensions/StringExtensions.h"
#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WeakCallback.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

std::string NameWindow::getText(const char* id) const {
    auto* texts = Managers::Localization::Manager::getInstance();
    return texts && texts->getIsInitialized() ? texts->getText(id) : std::string(id);
}

void NameWindow::init() {
    initializationAnimationSystem(true);
    const auto height = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    if (parts_.uiTextDescription) parts_.uiTextDescription->setFontSizeMax(height);
    if (parts_.uiTextComment) parts_.uiTextComment->setFontSizeMax(height);
    if (parts_.uiButtonOk) {
        // The old handler is dropped first, so a repeated init leaves one handler on the button.
        parts_.uiButtonOk->unsetClickedEvent();
        parts_.uiButtonOk->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonOkClicked(); }));
    }
}

void NameWindow::showAnim(bool isSkipAnimationEvent) {
    // Drawn anew at each showing and kept, so getName falls back to the very name the placeholder
    // displays.
    defaultName_ = "Player" + std::to_string(Engine::RandomSource::range(defaultNumberMin, defaultNumberMax + 1));
    if (parts_.uiTextDescription) parts_.uiTextDescription->setText(getText("tournament.nameWindow.text"));
    if (parts_.uiInputName) {
        if (auto* placeholder = parts_.uiInputName->getPlaceholder()) placeholder->setText(defaultName_);
    }
    if (parts_.uiTextComment) parts_.uiTextComment->setText(getText("tournament.nameWindow.comment"));
    if (parts_.uiRectTransformScreenDarkness) parts_.uiRectTransformScreenDarkness->getObject()->setActive(true);
    Window::showAnim(isSkipAnimationEvent);
}

// Repairing the UTF-8 comes first, so the loop steps over well-formed sequences. Trimming comes
// last, because dropping a character can bare a blank: a tab, a space and "Anna" lose the tab in
// the loop and the space in the trim.
std::string NameWindow::cleanName(const std::string& entry) {
    const std::string text = Engine::Utf8::sanitize(entry);
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Engine::Utf8::Step step = Engine::Utf8::next(text, i);
        using Category = Engine::Unicode::GeneralCategory;
        const Category category = Engine::Unicode::getGeneralCategory(step.codePoint);
        // Copies the whole byte sequence of the code point, so multi-byte letters stay intact.
        if (category != Category::Cc && category != Category::Zl && category != Category::Zp) kept.append(text, i, step.length);
        i += step.length;
    }
    return std::string(Common::Extensions::StringExtensions::trim(kept));
}

std::string NameWindow::getName() const {
    std::string name = cleanName(parts_.uiInputName ? parts_.uiInputName->getText() : std::string());
    return name.empty() ? defaultName_ : name;
}

void NameWindow::onButtonOkClicked() {
    // The dimming goes off at once, before the hide animation starts.
    if (parts_.uiRectTransformScreenDarkness) parts_.uiRectTransformScreenDarkness->getObject()->setActive(false);
    hideAnim(false);
}

void NameWindow::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Window::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if ((animName == "Show" || animName == "Shown") && !isStartingEvent && parts_.uiButtonOk) parts_.uiButtonOk->init();
}

void NameWindow::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Window::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
