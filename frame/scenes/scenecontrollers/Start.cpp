/*
 * Drives the start-up as a chain of coroutines and callbacks. startController loads the save files
 * and starts the logo; the end of the logo's opening clip launches continueLoadAsync, which does
 * the remaining loading stage by stage. Its notification step calls back into loadScene, and from
 * there the bar's completion and the logo's closing clip lead to the activation of the next scene.
 * Progress on the bar comes from one static table of stages, which must be scaled before the first
 * stage is entered. Several links are one-shot handlers that have to be removed once they have
 * fired, or a step would run twice.
 */
#include "frame/scenes/scenecontrollers/Start.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/TimeUtils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/StartUpUtils.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/getdata/Function.h"
#include "server/connection/getlanguageid/Function.h"
#include "server/connection/login/Function.h"
#include "server/connection/setdata/ValueTable.h"
#include "server/utils/SyncUtils.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"
#include "services/purchase/Manager.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/Screen.h"
#include "ui/notification/NotificationController.h"
#include "ui/start/ProgressBar.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

// The bar is the menu's star bar: its dark rounded track, the gold fill inset in it.
constexpr Engine::Vector2 barSize{840.0f, 72.0f};
// The slices are the widths at the left and right of each sprite that keep their shape when the
// bar is stretched; the inset is the gap between track and fill.
constexpr float barTrackSlice = 40.0f;
constexpr float barFillSlice = 50.0f;
constexpr float barFillInset = 12.0f;

Engine::UI::RectTransform& element(const char* name, const std::shared_ptr<Engine::Object>& parent, Engine::Vector2 pos,
                                   Engine::Vector2 size) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    rect.setAnchoredPosition(pos);
    rect.setSizeDelta(size);
    return rect;
}

// Anchors on the parent's opposite corners with a zero size delta make the element exactly as
// large as its parent; callers then move its edges with setOffsetMin and setOffsetMax.
Engine::UI::RectTransform& stretched(const char* name, const std::shared_ptr<Engine::Object>& parent) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    return rect;
}

// The element begins hidden, so the bar's screen stays out of sight until startLogo calls
// showAnim.
UI::Anim::Base::Settings stockHidden() {
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return settings;
}

void animate(const std::shared_ptr<Engine::Object>& object) { UI::Anim::ElementClips::addAnimator(object); }

// Its answer is not used: what it did not send stays owed.
Engine::Async<void> uploadOwedAsync() {
    // Wraps the bool task in a void one, the form continueLoadAsync passes to saveOrLogAsync.
    Engine::Async<bool> uploading = Utils::SyncUtils::syncAsync(false);
    (void)co_await uploading;
}

// Compares calendar fields, not elapsed time: 23:59 and 00:01 the next day are different days
// although two minutes apart. Both times must already be in UTC.
bool isSameUtcDay(const Types::DateTime& a, const Types::DateTime& b) {
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth() && a.getDay() == b.getDay();
}

} // namespace

// The map sorts by enum value, so the bar's order follows the numbers in LoadingStage and not the
// order of these lines. A new stage needs an entry here, because setProgressBar looks it up with
// at(), which throws when the key is absent.
Start::LoadingStageDescs Start::makeLoadingStageDescs() {
    LoadingStageDescs descs;
    descs.emplace(LoadingStage::login, LoadingStageDesc(0.3f, false, loginTimeout));
    descs.emplace(LoadingStage::setAndSaveLoginDataInSaveManager, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::getLanguage, LoadingStageDesc(nwP, true, nwT));
    descs.emplace(LoadingStage::localization, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::notificationLocalization, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::dailyWord, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::sync, LoadingStageDesc(nwP, true, nwT));
    descs.emplace(LoadingStage::getData, LoadingStageDesc(nwP, true, nwT));
    descs.emplace(LoadingStage::getShopProducts, LoadingStageDesc(nwP, true, nwT));
    descs.emplace(LoadingStage::saveLogin, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::backgrounds, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::tournaments, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::notification, LoadingStageDesc(fsP, true, fsT));
    descs.emplace(LoadingStage::nextScene, LoadingStageDesc(0.3f, false, 1.0f));
    return descs;
}

Start::LoadingStageDescs& Start::getLoadingStageDescs() {
    // Built on the first call and then shared by every Start object; starting and ending progress
    // stay 0 until scaleLoadingStageDescs has run.
    static LoadingStageDescs descs = makeLoadingStageDescs();
    return descs;
}

void Start::scaleLoadingStageDescs(LoadingStageDescs& descs) {
    float fixedSum = 0.0f;
    float scalableSum = 0.0f;
    for (const auto& entry : descs) (entry.second.isScalableProgress ? scalableSum : fixedSum) += entry.second.progress;
    // Checked before anything is written, so a table that throws is left unchanged.
    if (fixedSum >= 1.0f) {
        std::ostringstream sum;
        sum << fixedSum;
        throw std::logic_error("Not scalabre progress is greater than or equal to 1 (" + sum.str() + ")!");
    }
    // With the stock table the fixed shares are 0.3 + 0.3 = 0.6 and the scalable ones 8 * 0.001 +
    // 4 * 0.01 = 0.048, so the factor is 0.4 / 0.048, about 8.33: a 0.01 share becomes about 0.083
    // and nextScene runs from 0.7 to 1. On a table already scaled the factor comes out as about 1,
    // so a repeated call does no harm. Without scalable shares the zero avoids a division by zero.
    const float factor = scalableSum > 0.0f ? (1.0f - fixedSum) / scalableSum : 0.0f;
    float sum = 0.0f;
    for (auto& entry : descs) {
        LoadingStageDesc& desc = entry.second;
        if (desc.isScalableProgress) desc.progress *= factor;
        desc.startingProgress = sum;
        sum += desc.progress;
        desc.endingProgress = sum;
    }
    // Rounding, or a table with fixed shares alone, can leave the sum short of 1; pinning the last
    // stage lets the bar still reach its end.
    if (!descs.empty()) descs.rbegin()->second.endingProgress = 1.0f;
}

void Start::onCreate() {
    using Builder = UI::ToolkitBuilder;
    auto canvas = Engine::UI::Canvas::create("Canvas");
    // The style's backdrop over the whole screen: its navy lit from behind the logo.
    Builder::image(Builder::screenCover("Background", canvas), Engine::Color::white(), UI::Style::backdropSprite).setRaycastTarget(false);

    auto& logo = element("Logo", canvas, {0.0f, 250.0f}, {900.0f, 450.0f});
    uiSkeletonLogo_ = logo.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    uiSkeletonLogo_->setSkeletonData(Engine::Anim::SkeletonData::load("Skeletons/Logo"));

    // The bar keeps moving while its screen is faded out, so the screen fades rather than
    // switching its object off.
    auto& screen = UI::ToolkitBuilder::screenCover("ProgressBarScreen", canvas);
    screen.getObject()->addComponent<Engine::UI::CanvasGroup>();
    animate(screen.getObject());
    auto screenSettings = stockHidden();
    screenSettings.isVisibilityEqualsActive = false;
    uiProgressBarScreen_ = screen.getObject()->addComponent<UI::Anim::Screen>(screenSettings);
    auto& bar = element("ProgressBar", screen.getObject(), {0.0f, -450.0f}, barSize);
    Builder::image(bar, Engine::Color::white(), UI::Style::starBarSprite).setBorder({barTrackSlice, 0.0f, barTrackSlice, 0.0f});
    // The fill's width follows the progress over the track; its round ends reach half its height
    // beyond, so it starts as a dot and ends at the bar's ends.
    const float fillHeight = barSize.y - 2.0f * barFillInset;
    auto& track = stretched("Track", bar.getObject());
    // In numbers: the fill is 72 - 24 = 48 high, so the track is inset by 12 + 24 = 36 at each
    // side and is 840 - 72 = 768 wide. The picture adds 24 at both ends of the fill, which makes
    // it 48 wide at zero progress and 768 + 48 = 816 at full, 12 short of each end of the bar.
    track.setOffsetMin({barFillInset + fillHeight * 0.5f, barFillInset});
    track.setOffsetMax({-barFillInset - fillHeight * 0.5f, -barFillInset});
    auto& fill = element("Fill", track.getObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // The pivot on the left edge makes the fill grow to the right from the track's start.
    fill.setPivot({0.0f, 0.5f});
    auto& fillPicture = stretched("Picture", fill.getObject());
    fillPicture.setOffsetMin({-fillHeight * 0.5f, 0.0f});
    fillPicture.setOffsetMax({fillHeight * 0.5f, 0.0f});
    Builder::image(fillPicture, Engine::Color::white(), UI::Style::starBarFillSprite).setBorder({barFillSlice, 0.0f, barFillSlice, 0.0f});
    uiProgressBar_ = bar.getObject()->addComponent<UI::Start::ProgressBar>(UI::Start::ProgressBar::Settings{&track, &fill});

    // The banner of every other scene.
    uiNotificationController_ =
        Builder::banner(canvas, {0.0f, 800.0f}, 900.0f).getObject()->getComponent<UI::Notification::NotificationController>();
}

// For the language ID "en" and the suffix "Start" this gives "ENStart"; without a data manager the
// suffix stands alone. The cast to unsigned char is needed because std::toupper is undefined for
// negative char values.
std::string Start::getLogoAnimationName(const char* suffix) const {
    std::string name = managers_.internalDataManager ? managers_.internalDataManager->getLanguageID() : std::string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return name + suffix;
}

Engine::Async<void> Start::startController() {
    uiProgressBar_->setProgressWithoutAnimation(0.0f);
    // Must come before the first setProgressBar, which reads the ending progress worked out here.
    scaleLoadingStageDescs(getLoadingStageDescs());
    initLogo();
    managers_.saveManager->init();
    uiNotificationController_->init();
    // Returns once the logo has been started, not when loading is finished: the later stages run
    // in the separate flow begun by onLogoStartComplete.
    co_await loadAsync();
}

// The logo's clip depends on the language, so it stays off until loadAsync has applied the save
// files and startLogo turns it on.
void Start::initLogo() { uiSkeletonLogo_->getObject()->setActive(false); }

Engine::Async<void> Start::loadAsync() {
    auto& saves = *managers_.saveManager;
    co_await saves.loadAsync();
    // Read right after the load and kept for continueLoadAsync, which decides by it whether an
    // upload is still owed.
    isNeedSync_ = saves.getNetworkEntity()->getBool("isNeedSync");
    const bool isLanguageChanged = Utils::StartUpUtils::applyDataFromSaveManager();
    co_await Utils::StartUpUtils::saveMissingProgressFilesAsync(isLanguageChanged);
    startLogo();
}

void Start::startLogo() {
    auto& logo = *uiSkeletonLogo_;
    logo.getObject()->setActive(true);
    logo.initialize();
    auto& rect = *Engine::UI::RectTransform::of(logo.getObject());
    // The scale below needs the rect's current size and the skeleton's width, hence the layout
    // rebuild and the initialize call before it.
    rect.forceRebuildLayoutImmediate();
    if (logo.getSkeletonWidth() > 0.0f) {
        // Fits the skeleton to the rect's width: a skeleton 1800 wide in a rect 900 wide gets 0.5.
        // Height follows by the same factor, and a width of zero skips the step instead of
        // dividing by it.
        const float scale = rect.getSize().x / logo.getSkeletonWidth();
        rect.setLocalScale({scale, scale, rect.getLocalScale().z});
    }
    // Registered before the clip starts, so its completion cannot be missed.
    logoStartHandler_ =
        logo.addCompleteHandler(Engine::weakCallback(*this, [this](const Engine::Anim::TrackEntry&) { onLogoStartComplete(); }));
    uiProgressBarScreen_->showAnim(false);
    if (!logo.setAnimation(0, getLogoAnimationName("Start"), false)) {
        Engine::Log::error("SceneControllers.Start: the logo cannot play \"" + getLogoAnimationName("Start") +
                           "\"; the start-up goes on without it");
        // No completion will come from a clip that did not start, so the next step is called
        // directly; otherwise loading would stop here.
        onLogoStartComplete();
    }
}

void Start::onLogoStartComplete() {
    // Removed before the looping idle clip starts, since a completed loop would otherwise call
    // continueLoad again.
    uiSkeletonLogo_->removeCompleteHandler(logoStartHandler_);
    uiSkeletonLogo_->setAnimation(0, getLogoAnimationName("Idle"), true);
    continueLoad();
}

// Lets the plain void handler start the coroutine without waiting for it.
Engine::Flow Start::continueLoad() { co_await continueLoadAsync(); }

// Aims the bar at the end of the stage as the stage begins, so it creeps on while the work runs. A
// stage that is skipped leaves no gap: the next target lies further on and the bar sweeps over
// both shares.
void Start::setProgressBar(LoadingStage stage) {
    loadingStage_ = stage;
    const LoadingStageDesc& desc = getLoadingStageDescs().at(stage);
    uiProgressBar_->setProgress(desc.endingProgress, desc.speed);
}

void Start::onLoadSceneProgress(float progress) {
    const LoadingStageDesc& desc = getLoadingStageDescs().at(LoadingStage::nextScene);
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Maps the load's own 0 to 1 onto the last stage's share: with the stock table, 0.5 gives 0.7
    // + 0.3 * 0.5 = 0.85. loadingStage_ is not touched here and stays at notification.
    uiProgressBar_->setProgress(desc.startingProgress + (desc.endingProgress - desc.startingProgress) * t, 1.0f);
}

void Start::countLogin() {
    auto& model = *managers_.internalDataManager;
    const Types::DateTime now = Types::DateTime::utcNow();
    // The count covers one UTC day: a third start on the same day makes 2 into 3, and the first on
    // another day gives 1. The old time has to be compared before the next line overwrites it.
    model.setLoginsCount(isSameUtcDay(now, model.getLastLoginTime()) ? model.getLoginsCount() + 1 : 1);
    model.setLastLoginTime(now);
}

Engine::Async<void> Start::continueLoadAsync() {
    auto& model = *managers_.internalDataManager;
    auto& saves = *managers_.saveManager;
    auto& dailyWords = *managers_.dailyWordManager;

    setProgressBar(LoadingStage::login);
    // The same constant times the bar and limits the call, so the bar arrives at the end of the
    // login share about when a silent server is given up on.
    auto login = co_await Managers::Connection::Login::Function::callAsync(loginTimeout, false);
    if (login.checkSuccess() && login.data) {
        model.setLoginData(std::make_shared<Network::Http::Server::Login::Data>(*login.data));
        setProgressBar(LoadingStage::setAndSaveLoginDataInSaveManager);
        Engine::Async<void> saving =
            Managers::Save::Manager::saveOrLogAsync(model.setAndSaveLoginDataInSaveManager(), "saving the login");
        co_await saving;
        // Three cases: a chosen language is stored, a returning player's is asked from the server,
        // and a new player goes on with the one the model already holds. A failed answer also
        // leaves the model's language as it is.
        if (Utils::LanguageUtils::getChosenLanguageID()) {
            // The language asked for at the start wins over the server's, which it replaces.
            setProgressBar(LoadingStage::getLanguage);
            co_await Utils::StartUpUtils::storeChosenLanguageAsync();
        } else if (!model.getLoginData()->getIsNewUser()) {
            setProgressBar(LoadingStage::getLanguage);
            auto language = co_await Managers::Connection::GetLanguageID::Function::callAsync(0.0f);
            if (language.checkSuccess() && language.data) model.setLanguageID(language.data->getLanguageID());
        }
        setProgressBar(LoadingStage::localization);
        co_await managers_.localizationManager->loadAsync();
        setProgressBar(LoadingStage::notificationLocalization);
        co_await managers_.notificationLocalizationManager->loadAsync();
        setProgressBar(LoadingStage::dailyWord);
        dailyWords.init();
        co_await dailyWords.loadAsync();
        // The upload goes before the download: an answer fetched first could lack the owed
        // progress, and applyPlayerData would then put that answer into the game.
        if (isNeedSync_) {
            setProgressBar(LoadingStage::sync);
            // A disk that fails now must not stop the start: the upload stays owed.
            Engine::Async<void> uploading = Managers::Save::Manager::saveOrLogAsync(
                uploadOwedAsync(), "saving the owed upload in " + Managers::Connection::SetData::ValueTable::describeFiles());
            co_await uploading;
        }
        setProgressBar(LoadingStage::getData);
        auto data = co_await Managers::Connection::GetData::Function::callAsync(0.0f);
        // Without a usable answer the player goes on with the data applied from the save files.
        if (data.checkSuccess() && data.data) {
            Utils::StartUpUtils::applyPlayerData(*data.data, Utils::StartUpUtils::LevelVariant::setLevel);
        }
        managers_.purchaseManager->init();
    } else {
        // Start without a login: the same texts and daily words are loaded, but there is no sync,
        // no player data and no purchase manager. The bar jumps from 0.3 to the end of
        // localization, about 0.4, over the two skipped stages.
        setProgressBar(LoadingStage::localization);
        co_await managers_.localizationManager->loadAsync();
        setProgressBar(LoadingStage::notificationLocalization);
        co_await managers_.notificationLocalizationManager->loadAsync();
        setProgressBar(LoadingStage::dailyWord);
        dailyWords.init();
        co_await dailyWords.loadAsync();
    }

    // Runs after either branch, so a start without a login is counted too. It must precede the
    // entity updates, which copy the new values from the model.
    countLogin();
    setProgressBar(LoadingStage::saveLogin);
    auto& loginEntity = *saves.getLoginEntity();
    loginEntity.addOrUpdate("loginsCount", model.getLoginsCount());
    loginEntity.addOrUpdate("lastLoginTime", Utils::TimeUtils::toCrossTimeStampString(model.getLastLoginTime()));
    // The count is in the model either way: a disk that fails now must not stop the start.
    Engine::Async<void> savingLogin =
        Managers::Save::Manager::saveOrLogAsync(saves.saveLoginAsync(), "saving the login count");
    co_await savingLogin;

    managers_.advertisementManager->init();
    setProgressBar(LoadingStage::backgrounds);
    co_await managers_.backgroundsManager->loadAsync();
    setProgressBar(LoadingStage::tournaments);
    co_await managers_.tournamentsManager->initAsync();

    setProgressBar(LoadingStage::notification);
    // The notification manager may call back before init returns: the next scene then starts
    // loading before the analytics clients start, and both go on side by side.
    managers_.notificationManager->setInitEvent(
        Engine::weakCallback(*this, [this](bool isSuccessed) { onNotificationInitEnded(isSuccessed); }));
    // From here the way to the next scene hangs on the callback set above, not on the rest of this
    // method.
    managers_.notificationManager->init();

    // The desktop build installs no analytics client: both managers then drop every event.
    if (!managers_.firebaseAnalyticsManager->getHasClient() && !managers_.amplitudeAnalyticsManager->getHasClient()) {
        Engine::Log::info("Start: analytics is not available on this platform");
    }
    // Login data is absent when no login has filled the model; neither analytics manager is then
    // initialised.
    if (const auto& loginData = model.getLoginData()) {
        managers_.firebaseAnalyticsManager->init(
            loginData->getUserID(),
            Engine::weakCallback(*this, [this](bool isSuccessed) { onFirebaseAnalyticsInitializedEnded(isSuccessed); }));
        managers_.amplitudeAnalyticsManager->init(loginData->getUserID());
        // This manager gets both events for a new player, registered and then loggedIn;
        // onFirebaseAnalyticsInitializedEnded sends one or the other.
        if (loginData->getIsNewUser()) managers_.amplitudeAnalyticsManager->registered();
        managers_.amplitudeAnalyticsManager->loggedIn(model.getLoginsCount());
    }
}

void Start::onFirebaseAnalyticsInitializedEnded(bool isSuccessed) {
    if (!isSuccessed) return;
    const auto& loginData = managers_.internalDataManager->getLoginData();
    if (!loginData) return;
    if (loginData->getIsNewUser()) managers_.firebaseAnalyticsManager->registered();
    else managers_.firebaseAnalyticsManager->loggedIn();
}

// The result is ignored on purpose of the flow: a refused or failed initialisation still leads to
// the next scene.
void Start::onNotificationInitEnded(bool isSuccessed) {
    (void)isSuccessed;
    if (isNeedResetNotifications_) {
        // Cleared before the request, so a further call of this method goes straight to loadScene.
        isNeedResetNotifications_ = false;
        managers_.notificationManager->removeAllNotifications(
            Engine::weakCallback(*this, [this](bool isRemoved) { onRemoveAllNotifications(isRemoved); }));
        // The removal's callback loads the scene; falling through would load it twice.
        return;
    }
    loadScene();
}

void Start::onRemoveAllNotifications(bool isSuccessed) {
    (void)isSuccessed;
    loadScene();
}

Engine::Flow Start::loadScene() {
    // Read this late so that a level number from the server's player data is already in the model.
    // Level 1 leads to "Game", any other to "MainMenu".
    std::string next = managers_.internalDataManager->getLevelNumber() == 1 ? "Game" : "MainMenu";
    loadSceneAsyncOperation_ = co_await startLoadSceneAsync(
        std::move(next), Engine::weakCallback(*this, [this](float progress) { onLoadSceneProgress(progress); }));
    // The scene is loaded but not yet active. The bar may have finished during the wait, in which
    // case waiting for its event could hang, so its state is checked first.
    if (uiProgressBar_->getIsCompleted()) {
        endLogo();
    } else {
        uiProgressBar_->setCompletedEvent(Engine::weakCallback(*this, [this] { endLogo(); }));
    }
}

void Start::endLogo() {
    // Dropped first, so a later completion of the bar cannot start the closing a second time.
    uiProgressBar_->setCompletedEvent(nullptr);
    auto& logo = *uiSkeletonLogo_;
    logoEndHandler_ = logo.addCompleteHandler(
        Engine::weakCallback(*this, [this](const Engine::Anim::TrackEntry& entry) { onLogoEndComplete(entry); }));
    uiProgressBarScreen_->hideAnim(false);
    const std::string name = getLogoAnimationName("End");
    if (!logo.setAnimation(0, name, false)) {
        Engine::Log::error("SceneControllers.Start: the logo cannot play \"" + name + "\"; the next scene comes without it");
        // The closing clip will not complete, so its handler is taken off and the scene is
        // activated at once.
        logo.removeCompleteHandler(logoEndHandler_);
        activateNextScene();
    }
}

void Start::onLogoEndComplete(const Engine::Anim::TrackEntry& entry) {
    // The idle clip may still report a completed loop after the handler is added, and that must
    // not end the scene early. The name is built anew from the current language, so the language
    // must not change while the closing clip plays.
    if (entry.getAnimationName() != getLogoAnimationName("End")) return;
    uiSkeletonLogo_->removeCompleteHandler(logoEndHandler_);
    // Relies on the operation that loadScene stored before it let endLogo run.
    activateNextScene();
}

// Nothing follows the activation: the flow only holds this scene's objects until it ends.
Engine::Flow Start::activateNextScene() { co_await endLoadSceneAsync(loadSceneAsyncOperation_); }

} // namespace Korvalin::Lumetria::Game::SceneControllers
