/*
 * Puts two colours and an angle on an image through its own copy of the material. The setters only
 * store colours, so init must run again for them to appear.
 */
#include "ui/LinearGradient.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

#include <memory>
#include <numbers>

namespace Korvalin::Lumetria::Game::UI {

LinearGradient::LinearGradient(const Settings& settings)
    : uiImage_(settings.uiImage),
      startingColor_(settings.startingColor),
      endingColor_(settings.endingColor),
      angle_(settings.angle),
      isInitOnAwake_(settings.isInitOnAwake) {}

void LinearGradient::onCreate() {
    if (!uiImage_ && object()) uiImage_ = object()->getComponent<Engine::UI::Image>().get();
    if (isInitOnAwake_) init();
}

void LinearGradient::init() {
    if (!uiImage_ || !uiImage_->getMaterial()) return;
    auto material = std::make_shared<Engine::UI::Material>(*uiImage_->getMaterial());
    material->setColor("_Color1", startingColor_);
    material->setColor("_Color2", endingColor_);
    // Degrees become radians with the sign turned: 90 gives about -1.571.
    material->setFloat("_Angle", -angle_ * std::numbers::pi_v<float> / 180.0f);
    uiImage_->setMaterial(std::move(material));
}

} // namespace Korvalin::Lumetria::Game::UI
