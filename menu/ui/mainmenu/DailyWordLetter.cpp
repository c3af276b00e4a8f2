/*
 * Builds and drives one cell of the daily word from two stacked looks and a text. The template
 * makes the looks and the text, gathers their pointers into Parts and adds the component last,
 * when everything it points at exists. Closing or opening a cell switches the looks and sets the
 * text. No separate state is kept, so getIsOpened asks the opened look itself.
 */
#include "menu/ui/mainmenu/DailyWordLetter.h"

#include "data/internaldata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

Engine::Template DailyWordLetter::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<Engine::UI::RectTransform>();
        // The cell starts with no width over its parent's full height;
        // DailyWordLettersBlock::makeCell sets the width and the x position afterwards.
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect.setPivot({0.0f, 0.5f});
        rect.setSizeDelta({0.0f, 0.0f});
        auto& off = ToolkitBuilder::stretched("Off", root);
        // Neither the looks nor the letter are raycast targets, so they do not catch taps.
        ToolkitBuilder::image(off, Engine::Color::white(), closedSprite).setRaycastTarget(false);
        auto& on = ToolkitBuilder::stretched("On", root);
        ToolkitBuilder::image(on, Engine::Color::white(), openedSprite).setRaycastTarget(false);
        auto& letter = ToolkitBuilder::stretched("Letter", root);
        // Inside the opened look's white face.
        letter.setOffsetMin({0.0f, 14.0f});
        letter.setOffsetMax({0.0f, -10.0f});
        auto& text = ToolkitBuilder::text(letter, Style::cellLetter);
        text.setFontStyle(Engine::FontStyle::bold);
        text.setIsWordWrapping(false);
        text.setIsAutoSizing(true);
        text.setRaycastTarget(false);
        Parts parts{&off, &on, &text};
        Effect effect;
        effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
        Settings settings;
        settings.animations = Anim::ElementClips::animations();
        Anim::ElementClips::addAnimator(root);
        root->addComponent<DailyWordLetter>(parts, effect, settings);
    };
}

void DailyWordLetter::setLetterFontSize() {
    // So high a limit, the reference screen's whole height, leaves the letter's size to
    // auto-sizing within its box.
    if (parts_.uiTextLetter) parts_.uiTextLetter->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
}

void DailyWordLetter::setClosedState() {
    if (parts_.uiRectTransformOff) parts_.uiRectTransformOff->getObject()->setActive(true);
    if (parts_.uiRectTransformOn) parts_.uiRectTransformOn->getObject()->setActive(false);
    setLetterFontSize();
    if (parts_.uiTextLetter) parts_.uiTextLetter->setText("");
}

void DailyWordLetter::setOpenedState(const std::string& letter) {
    if (parts_.uiRectTransformOff) parts_.uiRectTransformOff->getObject()->setActive(false);
    if (parts_.uiRectTransformOn) parts_.uiRectTransformOn->getObject()->setActive(true);
    setLetterFontSize();
    // The word's own language decides the case, whatever the device's.
    const auto* model = Managers::InternalData::Manager::getInstance();
    // Without a model or a language ID the overload that takes no language is used. The language
    // matters to the case: the Turkish capital of "i" is "İ".
    const std::string language = model ? model->getLanguageID() : std::string();
    if (parts_.uiTextLetter) {
        parts_.uiTextLetter->setText(language.empty() ? Engine::Culture::toUpper(letter) : Engine::Culture::toUpper(letter, language));
    }
}

// The look's own flag is read, so an opened overlay counts as opened even while its cell object is
// switched off.
bool DailyWordLetter::getIsOpened() const { return parts_.uiRectTransformOn && parts_.uiRectTransformOn->getObject()->isActiveSelf(); }

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
