#pragma once

#include "common/LetterString.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "puzzle/enums/game/CrosswordCellState.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IHintsState;
class ILetterOpened;
} // namespace Korvalin::Lumetria::Game::Interfaces::Game

namespace Korvalin::Lumetria::Game::UI::Game {

// One square of the crossword: its letter, hidden until the square opens, the words through
// it, and the hammer's aim (a slight enlargement of the square while the hammer is pressed on it).
class CrosswordCell : public Anim::EmergenceAndDisappearance,
                      public Engine::UI::PointerEnterHandler,
                      public Engine::UI::PointerDownHandler,
                      public Engine::UI::PointerUpHandler,
                      public Engine::UI::PointerExitHandler,
                      public Engine::UI::PointerClickHandler {
public:
    struct WordInfo {
        Common::LetterString word;
        int index = 0;
    };

    static constexpr float timeForScaleAnimation = 0.1f;
    static constexpr float hammerScale = 1.02f;
    // The resource of the closed square; its pixel size is the cell size.
    static constexpr const char* closedSpritePath = "Sprites/Game/CrosswordCellClosed";

    // The slide/pop settings every grid cell uses.
    static Effect cellEffect();
    // The named animations of the stock cell clips.
    static Settings cellSettings();
    // A cell object: a rectangle of the sprite's size, an animator on the stock cell clips, a
    // child "Background" image of the sprite and a child "Letter" text, off until the opening.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> closedSprite);

    CrosswordCell(Engine::UI::Image* uiImageClosed = nullptr, Engine::UI::Text* uiTextLetter = nullptr,
                  Effect effect = cellEffect(), Settings settings = cellSettings());

    void onUpdate(float deltaTime) override;
    void init() override;

    void setLetter(const std::string& letter, Enums::Game::CrosswordCellState state);
    const std::string& getLetter() const { return letter_; }
    void addWordInfo(const Common::LetterString& word, int index);
    int getWordsInfosCount() const { return static_cast<int>(wordsInfos_.size()); }
    const WordInfo& getWordInfo(int index) const;
    const std::vector<WordInfo>& getWordsInfos() const { return wordsInfos_; }

    // Switches the state at once; the grid hears of it when the opening animation ends.
    void open(bool isAsWholeWord, bool isWithoutAnimation, bool isSkipEvent);
    void sync();
    Enums::Game::CrosswordCellState getState() const { return state_; }
    // The pixel size of the closed square's sprite.
    Engine::Vector2 getCellSize() const;
    bool checkFirstInWord() const;
    bool checkWordIntersection() const;
    int calcOpeningPriority() const;
    void makeIndependent() { isIndependent_ = true; }
    bool getIsIndependent() const { return isIndependent_; }
    bool getIsSyncing() const { return isSyncing_; }
    bool getIsHammerEnlarged() const { return isActive_; }
    void setParentScale(float scale) { parentScale_ = scale; }
    float getParentScale() const { return parentScale_; }
    void setHintsStateInterface(Interfaces::Game::IHintsState* hintsState) { hintsStateInterface_ = hintsState; }
    void setLetterOpenedInterface(Interfaces::Game::ILetterOpened* letterOpened) { letterOpenedInterface_ = letterOpened; }
    Engine::UI::Image* getUIImageClosed() const { return uiImageClosed_; }

    void onPointerEnter(const Engine::UI::PointerEvent& event) override;
    void onPointerDown(const Engine::UI::PointerEvent& event) override;
    void onPointerUp(const Engine::UI::PointerEvent& event) override;
    void onPointerExit(const Engine::UI::PointerEvent& event) override;
    void onPointerClick(const Engine::UI::PointerEvent& event) override;

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimSignalEvent(const std::string& animName, const std::string& eventName, float elapsedTime,
                           float requiredTime, bool isStartingEvent) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    bool isHammerActive() const;
    void startHammerScale(float target);
    void enlarge();
    void shrink();

    Engine::UI::Image* uiImageClosed_;
    Engine::UI::Text* uiTextLetter_;
    std::string letter_;
    float parentScale_ = 1.0f;
    Interfaces::Game::IHintsState* hintsStateInterface_ = nullptr;
    Interfaces::Game::ILetterOpened* letterOpenedInterface_ = nullptr;
    Enums::Game::CrosswordCellState state_ = Enums::Game::CrosswordCellState::closed;
    std::vector<WordInfo> wordsInfos_;
    bool isDown_ = false;
    bool isActive_ = false;
    bool isScaleAnimatingForHammer_ = false;
    Engine::Vector3 saveScaleForScaleAnimation_ = Engine::Vector3::one();
    Engine::Vector3 needScaleForScaleAnimation_ = Engine::Vector3::one();
    float progressForScaleAnimation_ = 0.0f;
    bool isIndependent_ = false;
    bool isAsWholeWord_ = false;
    bool isWithoutAnimationOpenEvent_ = false;
    bool isSkipOpenEvent_ = false;
    bool isSyncing_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
