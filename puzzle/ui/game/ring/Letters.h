#pragma once

#include "common/LetterString.h"
#include "engine/core/Object.h"
#include "puzzle/enums/game/LetterSelectionMode.h"
#include "puzzle/interfaces/game/ILettersContainerToLetters.h"
#include "puzzle/interfaces/game/ILettersSelection.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace Korvalin::Lumetria::Game::Interfaces::Game {
class ILettersAddition;
class ILettersChecking;
} // namespace Korvalin::Lumetria::Game::Interfaces::Game

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {
class IElement;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Element;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class Letter;
class LetterButton;
class LettersContainer;
class LettersLines;

// The letter ring: the level's letters on a circle, composed into a word by a drag or by taps,
// handed to the scene to judge, shown judged, and shuffled with a spin. It never knows the
// level's words.
class Letters : public Anim::EmergenceAndDisappearance,
                public Interfaces::Game::ILettersSelection,
                public Interfaces::Game::ILettersContainerToLetters {
public:
    using WaitingTimeEvent = std::function<void()>;

    static constexpr float radiusFactor = 0.602f;
    static constexpr float letterMoveTime = 0.25f;
    // Letter circle radius f = R s / (s + this), s = sin(180 degrees / n).
    static constexpr float circleFactor = 1.32882f;

    struct Parts {
        // A Letter on its root with a LetterImage on its circle (e.g. Letters::stockLetterTemplate).
        Engine::Template uiLetterTemplate;
        LettersContainer* uiLettersContainer = nullptr;
        LettersLines* uiLettersLines = nullptr;
        Engine::UI::Button* uiButtonShuffle = nullptr;
        LetterButton* uiButtonOk = nullptr;
        LetterButton* uiButtonCancel = nullptr;
    };

    // A letter object: its rectangle, an animator on the stock element clips, a child "Image"
    // (the circle, with the LetterImage and the colour changer) and a child "Text".
    static Engine::Template stockLetterTemplate();

    Letters();
    explicit Letters(Parts parts, Effect effect = {}, Settings settings = {});

    void onCreate() override;
    void onStart() override;
    void onUpdate(float deltaTime) override;

    void form(const Common::LetterString& letters);
    void setLettersAdditionInterface(Interfaces::Game::ILettersAddition* addition) { lettersAdditionInterface_ = addition; }
    void setLettersCheckingInterface(Interfaces::Game::ILettersChecking* checking) { lettersCheckingInterface_ = checking; }
    void setTutorialElementInterface(Interfaces::Tutorial::IElement* element) { tutorialElementInterface_ = element; }
    // The ring's own tutorial element and the shuffle button's, when the scene has them.
    void setTutorialElements(UI::Tutorial::Element* ringElement, UI::Tutorial::Element* shuffleElement);

    void lockInput();
    void unlockInput();
    void doNotEnoughLetters();
    void doJustOpened();
    void doAlreadyOpen();
    void doNotFound();
    void clear();
    void onTutorialWordSelectionEnded();
    void tutorialStartPointer(Engine::Vector2 pos);
    void tutorialUpdatePointer(Engine::Vector2 pos);
    void tutorialEndPointer();

    // The shuffle button's click, the OK and Cancel buttons' clicks.
    void shuffle();
    void onOk();
    void onCancel();

    void begin(Letter& uiLetter, Enums::Game::LetterSelectionMode mode, bool isTutorial) override;
    void add(Letter& uiLetter) override;
    void startPointer(Engine::Vector2 screenPosition) override;
    void updatePointer(Engine::Vector2 screenPosition) override;
    void endPointer() override;
    bool checkForPrevious(const Letter& uiLetter) const override;
    bool checkForLast(const Letter& uiLetter) const override;
    void cancelLast() override;
    void end() override;
    Enums::Game::LetterSelectionMode getMode() const override { return selectionMode_; }
    bool getIsTutorialStageActive() const override { return isTutorialStageActive_; }
    bool getIsWaitingTime() const override { return isWaitingTime_; }
    void onRotationCompleted() override;

    float getRadius() const { return radius_; }
    const std::vector<Letter*>& getAllUILetters() const { return allUILetters_; }
    const std::vector<Letter*>& getSelectedUILetters() const { return selectedUILetters_; }
    // The selected letters' strings joined in selection order.
    std::string getSelectedWord() const;
    bool getIsShuffling() const;
    const Parts& getParts() const { return parts_; }

private:
    void clearSelection();
    void startWaiting();
    void showButtonsOfTap(bool isTapOpen);
    void onLetterMoveEnded();
    void syncLettersMoveAndRotation();
    void shufflePositions(bool isInstant);
    void completeShuffle();
    bool toRingSpace(Engine::Vector2 screen, Engine::Vector2& local) const;

    Parts parts_;
    float radius_ = 0.0f;
    Interfaces::Tutorial::IElement* tutorialElementInterface_ = nullptr;
    Interfaces::Game::ILettersAddition* lettersAdditionInterface_ = nullptr;
    Interfaces::Game::ILettersChecking* lettersCheckingInterface_ = nullptr;
    UI::Tutorial::Element* tutorialElement_ = nullptr;
    UI::Tutorial::Element* shuffleTutorialElement_ = nullptr;
    std::vector<Letter*> allUILetters_;
    std::vector<std::shared_ptr<Engine::Object>> letterObjects_;
    Enums::Game::LetterSelectionMode selectionMode_ = Enums::Game::LetterSelectionMode::none;
    std::vector<Letter*> selectedUILetters_;
    bool isWaitingTime_ = false;
    float pastWaitingTime_ = 0.0f;
    float requestWaitingTime_ = 0.0f;
    WaitingTimeEvent waitingTimeEvent_;
    bool isTutorialStageActive_ = false;
    int completedLettersCountForMove_ = 0;
    int requiredLettersCountForMove_ = 0;
    bool isSyncLettersMoveAndRotationCompleted_ = false;
    bool isLettersMoveCompleted_ = false;
    bool isLettersRotationCompleted_ = false;
    bool isShuffleRunning_ = false;
    std::string word_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
