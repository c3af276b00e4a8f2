#pragma once

#include "data/enums/victory/PrizeType.h"
#include "data/types/victory/PrizeSprite.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Signal.h"
#include "frame/base/scenecontrollers/Base.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine::UI {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}
namespace Korvalin::Lumetria::Game::UI::Background {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}
namespace Korvalin::Lumetria::Game::UI::Victory {
class VictoryPrize;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "Victory" scene: the star title of the level just won, the experience it brought, a
// centred row of prize tiles and Next, which may show an interstitial and goes on to the
// "Backgrounds" scene when a new background is due, else to "MainMenu". It reads what the
// level victory left in the player model; it grants and saves nothing.
class Victory final : public Base {
public:
    static constexpr float experienceSpacingPercent = 2.0f;
    static constexpr float experienceWidthPercent = 36.11f;
    static constexpr float experienceRation = 2.79f;
    static constexpr float experienceTextHeightPercentOfIcon = 65.0f;
    static constexpr float nextButtonShowTimer = 3.0f;
    // Gap between tiles as a share of a tile's height; the tallest the row may stand on screen.
    static constexpr float prizesGapFactor = 0.119f;
    static constexpr float prizesMaxHeightShare = 0.2188f;
    static constexpr float sceneChangeDelay = 0.25f;

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    // A new tile of that prize at the end of the row's container, its emergence ready.
    UI::Victory::VictoryPrize& addPrize(Enums::Victory::PrizeType type, int count);

    const std::vector<UI::Victory::VictoryPrize*>& getPrizes() const { return uiPrizes_; }
    Engine::Anim::SkeletonAnimation& getSkeletonTitle() const { return *uiSkeletonTitle_; }
    UI::UniversalButton& getButtonNext() const { return *uiButtonNext_; }
    Engine::UI::Text& getTextExperience() const { return *uiTextExperience_; }
    Engine::UI::RectTransform& getLinePrizes() const { return *uiRectTransformLinePrazes_; }
    Engine::UI::RectTransform& getPlacePrizes() const { return *uiRectTransformPlacePrazes_; }
    Engine::UI::RectTransform& getPlaceTitle() const { return *uiRectTransformPlaceTitle_; }
    Engine::UI::Text& getTextTitle() const { return *uiTextTitle_; }
    Engine::UI::RectTransform& getExperience() const { return *uiRectTransformExperience_; }
    bool getIsNextButtonShown() const { return isNextButtonShown_; }
    bool getIsSceneShown() const { return isSceneShown_; }
    // The prizes held an experience line.
    bool getIsExperiencePrize() const { return isExperiencePrize_; }
    // Scene changes asked for by Next; one at most.
    int getSceneChangesCount() const { return sceneChangesCount_; }

protected:
    Engine::Async<void> startController() override;
    void onSceneShown() override;

private:
    // Where the lines stand, top to bottom, for the screen's height in reference space: the
    // centre of each from the top and the factors that shrink them when the screen is short.
    struct LinesLayout {
        float titleY = 0.0f;
        float textTitleY = 0.0f;
        float experienceY = 0.0f;
        float prizesY = 0.0f;
        float nextY = 0.0f;
        // The title and its text.
        float ownFactor = 1.0f;
        // Every line, the experience, the prize row and Next included.
        float allFactor = 1.0f;
    };
    static LinesLayout layOutLines(float referenceHeight, bool isExperience, float prizesHeight);
    void applyLinesLayout();

    void fitTitle();
    void buildPrizes();
    void fillExperience(int count);
    void onSkeletonTitleAnimCompleted(const Engine::Anim::TrackEntry& trackEntry);
    void showNextButton();
    void onButtonNextClicked();
    Engine::Async<void> showSceneAsync();
    Engine::Async<void> prepareForSceneChange();
    Engine::Async<void> nextSceneAsync();

    UI::Background::Controller* uiBackground_ = nullptr;
    UI::Anim::EmergenceAndDisappearance* uiEADSkeletonTitle_ = nullptr;
    UI::Anim::EmergenceAndDisappearance* uiEADTextTitle_ = nullptr;
    UI::Anim::EmergenceAndDisappearance* uiEADExperience_ = nullptr;
    UI::Anim::EmergenceAndDisappearance* uiEADLinePrizes_ = nullptr;
    UI::Anim::EmergenceAndDisappearance* uiEADShare_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformPlaceTitle_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformTextTitle_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformExperience_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformShare_ = nullptr;
    Engine::Anim::SkeletonAnimation* uiSkeletonTitle_ = nullptr;
    Engine::UI::Text* uiTextTitle_ = nullptr;
    Engine::UI::HorizontalLayoutGroup* uiHorizontalLayoutGroupExperience_ = nullptr;
    Engine::UI::Text* uiTextExperience_ = nullptr;
    Engine::UI::Image* uiImageExperience_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformLinePrazes_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformPlacePrazes_ = nullptr;
    Engine::UI::RectTransform* uiRectTransformContainerPrazes_ = nullptr;
    std::vector<Types::Victory::PrizeSprite> prizeSprites_;
    UI::UniversalButton* uiButtonNext_ = nullptr;
    UI::Notification::NotificationController* uiNotificationController_ = nullptr;

    std::map<Enums::Victory::PrizeType, std::shared_ptr<const Engine::Sprite>> preparedPrizeSprites_;
    std::vector<UI::Victory::VictoryPrize*> uiPrizes_;
    Engine::Anim::SkeletonAnimation::HandlerId titleCompletedHandler_{};
    bool isNextButtonShownTimerEnabled_ = false;
    float nextButtonShownPastTime_ = 0.0f;
    bool isNextButtonShown_ = false;
    bool isNextBackgroundLoading_ = false;
    Engine::Signal<> nextBackgroundLoaded_{"the victory's next background handler"};
    int sceneChangesCount_ = 0;
    bool isSceneShown_ = false;
    bool isExperiencePrize_ = false;
    LinesLayout linesLayout_;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
