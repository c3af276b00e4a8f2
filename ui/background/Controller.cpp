#include "ui/background/Controller.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// The element is a screen-sized frame that moves and scales; the fitter centres its own
// rectangle, so the picture covering the frame is a child.
Background* makePicture(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    auto object = stretched(name, parent);
    auto picture = Engine::UI::RectTransform::createObject("Image", object);
    auto image = picture->addComponent<Engine::UI::Image>();
    image->setRaycastTarget(false);
    image->setEnabled(false);
    auto fitter = picture->addComponent<Engine::UI::AspectRatioFitter>();
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::envelopeParent);
    Anim::ElementClips::addAnimator(object);
    return object->addComponent<Background>(Background::Parts{image.get(), fitter.get()}, elementSettings()).get();
}

} // namespace

std::shared_ptr<Controller> Controller::create(const std::shared_ptr<Engine::Object>& parent) {
    // The whole screen: a window wider or taller than the layout shows the picture beside it.
    auto root = ToolkitBuilder::screenCover("Background", parent).getObject();

    auto main = stretched("LayerMain", root);
    stretched("ImageColor", main)->addComponent<Engine::UI::Image>()->setColor({0.08f, 0.09f, 0.14f, 1.0f});
    auto pictures = stretched("Backgrounds", main);
    Background* current = makePicture("BackgroundCurrent", pictures);
    Background* next = makePicture("BackgroundNext", pictures);
    // The next picture waits off screen until a change brings it in.
    next->setPos(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x), 0.0f);
    auto layerMain = main->addComponent<LayerMain>(current, next);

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
