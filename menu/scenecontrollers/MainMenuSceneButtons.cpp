/*
 * Builds the round face shared by several menu buttons, then turns it into the backgrounds button
 * or a promo button. buildRoundButton makes the objects and hands back pointers to the pieces,
 * addIcon puts a picture into the icon place, and the two other builders attach the element that
 * ties the pieces together. The element comes last because its constructor takes pieces that must
 * already exist. No state is kept between calls: what is built hangs under the canvas passed in.
 */
#include "menu/scenecontrollers/MainMenuSceneButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/PromoButton.h"
#include "menu/ui/mainmenu/PromoIcon.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;

UI::Anim::EmergenceAndDisappearance::Effect popEffect() {
    UI::Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return effect;
}

UI::Anim::Base::Settings elementSettings() {
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    return settings;
}

} // namespace

// button stays null when isButton is false and text stays null when isPlate is false, so a caller
// that hands them on must ask for them. The plain pointers lead into the built objects and hold
// only as long as those do.
MainMenuSceneButtons::RoundButton MainMenuSceneButtons::buildRoundButton(const std::shared_ptr<Engine::Object>& canvas,
                                                                         const std::string& name, Engine::Vector2 anchor, bool isPlate,
                                                                         bool isButton) {
    auto& root = Builder::rect(name, canvas, anchor, anchor, {0.5f, 0.5f}, {0, 0}, {faceSide, faceSide});
    Builder::image(root, Engine::Color::white(), UI::Style::roundButtonSprite);
    RoundButton made;
    made.object = root.getObject();
    if (isButton) {
        auto button = root.getObject()->addComponent<Engine::UI::Button>();
        // Looks up the Image that Builder::image put on the root above, so the image has to be
        // added before the button.
        button->setTargetGraphic(root.getObject()->getComponent<Engine::UI::Image>());
        made.button = button.get();
    }
    // Centred and raised by 4: a 118 square in the 180 face leaves 31 at each side, 35 below and
    // 27 above.
    made.iconPlace = &Builder::rect("Icon", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {iconSide, iconSide});
    if (isPlate) {
        // Hung by its top edge from the bottom of the face and raised by 6, so 6 of its 66 units
        // overlap the face and 60 hang below it.
        auto& plate = Builder::rect("Plate", root.getObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 6}, plateSize);
        Builder::image(plate, Engine::Color::white(), UI::Style::panelSprite).setRaycastTarget(false);
        auto& textRect = Builder::stretched("Text", plate.getObject());
        textRect.setOffsetMin({18, 8});
        textRect.setOffsetMax({-18, -8});
        auto& text = Builder::text(textRect, UI::Style::captionLight);
        text.setFontStyle(Engine::FontStyle::bold);
        // With wrapping off, a line too long for the 204 by 50 area inside the insets can only
        // shrink, and not below minBodyTextSize.
        text.setIsWordWrapping(false);
        text.setIsAutoSizing(true);
        text.setFontSizeMin(UI::Style::minBodyTextSize);
        text.setRaycastTarget(false);
        made.text = &text;
    }
    UI::Anim::ElementClips::addAnimator(made.object);
    return made;
}

// Pictures added to the same button fill the same rectangle and lie over each other. The image is
// returned so that the caller can decide whether it catches taps.
Engine::UI::Image& MainMenuSceneButtons::addIcon(const RoundButton& button, const std::string& name, const char* sprite) {
    auto& icon = Builder::stretched(name, button.iconPlace->getObject());
    auto& image = Builder::image(icon, Engine::Color::white(), sprite);
    image.setPreserveAspect(true);
    return image;
}

UI::MainMenu::ButtonBackground& MainMenuSceneButtons::buildButtonBackground(const std::shared_ptr<Engine::Object>& canvas,
                                                                            Engine::Vector2 anchor) {
    auto made = buildRoundButton(canvas, "ButtonBackground", anchor, true);
    addIcon(made, "Picture", "Sprites/UI/MainMenu/BackgroundsIcon").setRaycastTarget(false);
    return *made.object->addComponent<UI::MainMenu::ButtonBackground>(UI::MainMenu::ButtonBackground::Parts{made.button, made.text},
                                                                      popEffect(), elementSettings());
}

UI::MainMenu::PromoButton& MainMenuSceneButtons::buildPromoButton(const std::shared_ptr<Engine::Object>& canvas, const std::string& name,
                                                                  Engine::Vector2 anchor) {
    // A promo button answers its own taps.
    auto made = buildRoundButton(canvas, name, anchor, false, false);
    // Its raycast target is left alone, unlike the backgrounds picture, because PromoIcon sits on
    // this same object.
    auto& picture = addIcon(made, "PromoIcon", "Sprites/UI/MainMenu/PromoIcon");
    auto icon = picture.getObject()->addComponent<UI::MainMenu::PromoIcon>();
    return *made.object->addComponent<UI::MainMenu::PromoButton>(icon.get(), popEffect(), elementSettings());
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
