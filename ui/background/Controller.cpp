#include "ui/background/Controller.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Background {
namespace {

using Types::UI::Anim::SpeedInfo;

std::shared_ptr<Engine::Object> stretched(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    return object;
}

Anim::Base::Settings elementSettings() {
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    return settings;
}

// What the pictures are tinted with behind the sliding cards of a change.
constexpr Engine::Color backdropTint{0.45f, 0.46f, 0.52f, 1.0f};
// The cards' rim and shadow, in canvas units.
constexpr float cardRim = 8.0f;
constexpr Engine::Color cardRimColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Engine::Color cardShadowColor{0.0f, 0.0f, 0.0f, 0.45f};

// The element is a screen-sized frame that moves and scales; the fitter centres its own
// rectangle, so the picture covering the frame is a child, cut to the frame while it is a card.
Background* makePicture(const std::string& name, const std::shared_ptr<Engine::Object>& parent, bool isCard) {
    auto object = stretched(name, parent);
    Background::Parts parts;
    if (isCard) {
        auto edge = stretched("Edge", object);
        auto shadow = stretched("Shadow", edge);
        Engine::UI::RectTransform::of(shadow)->setOffsetMin({-cardRim, -cardRim - Style::shadowOffset * 2.0f});
        Engine::UI::RectTransform::of(shadow)->setOffsetMax({cardRim, cardRim - Style::shadowOffset * 2.0f});
        shadow->addComponent<Engine::UI::Image>()->setColor(cardShadowColor);
        auto rim = stretched("Rim", edge);
        Engine::UI::RectTransform::of(rim)->setOffsetMin({-cardRim, -cardRim});
        Engine::UI::RectTransform::of(rim)->setOffsetMax({cardRim, cardRim});
        rim->addComponent<Engine::UI::Image>()->setColor(cardRimColor);
        for (const auto& part : {shadow, rim}) part->getComponent<Engine::UI::Image>()->setRaycastTarget(false);
        edge->setActive(false);
        parts.uiCardEdge = edge.get();
    }
    auto clip = stretched("Clip", object);
    if (isCard) {
        parts.uiMask = clip->addComponent<Engine::UI::RectMask>().get();
        parts.uiMask->setEnabled(false);
    }
    auto picture = Engine::UI::RectTransform::createObject("Image", clip);
    auto image = picture->addComponent<Engine::UI::Image>();
    image->setRaycastTarget(false);
    image->setEnabled(false);
    auto fitter = picture->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::envelopeParent);
    Anim::ElementClips::addAnimator(object);
    parts.uiImage = image.get();
    parts.uiAspectRatioFitter = fitter.get();
    return object->addComponent<Background>(parts, elementSettings()).get();
}

// A dimmed copy of a picture over the whole layer, under the cards; off until a change.
Background* makeBackdrop(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    Background* backdrop = makePicture(name, parent, false);
    backdrop->object()->addComponent<Engine::UI::CanvasGroup>();
    backdrop->setColor(backdropTint);
    backdrop->object()->setActive(false);
    return backdrop;
}

} // namespace

std::shared_ptr<Controller> Controller::create(const std::shared_ptr<Engine::Object>& parent) {
    // The whole screen: a window wider or taller than the layout shows the picture beside it.
    auto root = ToolkitBuilder::screenCover("Background", parent).getObject();

    auto main = stretched("LayerMain", root);
    stretched("ImageColor", main)->addComponent<Engine::UI::Image>()->setColor(baseColor);
    // Under the cards of a change the pictures themselves, dimmed: no bare gap shows between or
    // around them.
    auto backdrops = stretched("Backdrops", main);
    LayerMain::Parts layerParts;
    layerParts.uiBackdropCurrent = makeBackdrop("BackdropCurrent", backdrops);
    layerParts.uiBackdropNext = makeBackdrop("BackdropNext", backdrops);
    auto pictures = stretched("Backgrounds", main);
    layerParts.uiBackgroundCurrent = makePicture("BackgroundCurrent", pictures, true);
    layerParts.uiBackgroundNext = makePicture("BackgroundNext", pictures, true);
    // The next picture waits off screen until a change brings it in.
    layerParts.uiBackgroundNext->setPos(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x), 0.0f);
    auto layerMain = main->addComponent<LayerMain>(layerParts);

    auto layerAnim = stretched("LayerAnim", root)->addComponent<LayerAnim>();

    auto vignetteLayer = stretched("LayerVignette", root);
    auto vignetteObject = stretched("Vignette", vignetteLayer);
    auto vignetteImage = vignetteObject->addComponent<Engine::UI::Image>();
    vignetteImage->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/UI/Vignette"));
    vignetteImage->setRaycastTarget(false);
    Anim::ElementClips::addAnimator(vignetteObject);
    // The vignette fades out and back; its object stays on so the show can start.
    auto vignetteSettings = elementSettings();
    vignetteSettings.isVisibilityEqualsActive = false;
    auto vignette = vignetteObject->addComponent<Vignette>(std::move(vignetteSettings));
    auto layerVignette = vignetteLayer->addComponent<LayerVignette>(vignette.get());

    auto controller = root->addComponent<Controller>(Parts{layerMain.get(), layerAnim.get(), layerVignette.get()});
    // The picture from the scene's first frame: a scene that follows another shows no black
    // frame while it starts.
    if (Managers::Backgrounds::Manager::getIsCreated()) controller->init();
    return controller;
}

void Controller::init() {
    backgroundsManager_ = Managers::Backgrounds::Manager::getInstance();
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    if (!backgroundsManager_) {
        Engine::Log::error("UI::Background::Controller::init: the background catalogue does not exist");
        return;
    }
    auto sprite = backgroundsManager_->getCurrentBackgroundSprite();
    if (isSoftPicture_) {
        if (auto soft = findSoftPicture()) sprite = std::move(soft);
    }
    if (sprite) parts_.uiLayerMain->getCurrentBackground()->setSprite(sprite);
}

std::shared_ptr<const Engine::Sprite> Controller::findSoftPicture() {
    const int number = backgroundsManager_->getCurrentBackgroundNumber();
    if (number <= 0) return nullptr;
    std::string path = Managers::Backgrounds::Manager::getSoftBackgroundSpritePath(backgroundsManager_->getCurrentPackName(), number);
    if (path == softPicturePath_) return softPicture_;
    softPicturePath_ = std::move(path);
    softPicture_ = Engine::ResourceDatabase::tryLoad<Engine::Sprite>(softPicturePath_).asset;
    // The sharp picture still shows; only its softening is missing.
    if (!softPicture_) Engine::Log::error("UI::Background::Controller: no soft copy \"" + softPicturePath_ + "\"; the picture shows as it is");
    return softPicture_;
}

void Controller::setPictureColor(Engine::Color color) {
    for (Background* picture : {parts_.uiLayerMain->getCurrentBackground(), parts_.uiLayerMain->getNextBackground()}) {
        picture->setColor(color);
    }
}

void Controller::hideVignette() {
    if (auto* layer = parts_.uiLayerVignette; layer && layer->object()) layer->object()->setActive(false);
}

void Controller::changeBackground(std::shared_ptr<const Engine::Sprite> spriteNewBackground,
                                  ChangeBackgroundEndedEvent changeBackgroundEndedEvent) {
    changeBackgroundEndedEvent_ = std::move(changeBackgroundEndedEvent);
    parts_.uiLayerVignette->getVignette()->hideAnim(SpeedInfo::time(vignetteShowHideTime), false);
    parts_.uiLayerMain->changeBackground(std::move(spriteNewBackground),
                                         Engine::weakCallback(*this, [this] { onChangeBackgroundLastStage(); }),
                                         Engine::weakCallback(*this, [this] { onChangeBackgroundEnded(); }));
}

void Controller::onChangeBackgroundLastStage() {
    parts_.uiLayerVignette->getVignette()->showAnim(SpeedInfo::time(vignetteShowHideTime), false);
}

void Controller::onChangeBackgroundEnded() {
    if (!changeBackgroundEndedEvent_) return;
    ChangeBackgroundEndedEvent running = changeBackgroundEndedEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::UI::Background
