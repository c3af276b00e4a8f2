#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "menu/enums/backgrounds/LevelStatus.h"
#include "ui/PrizeChest.h"

#include <memory>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class Chest;

// One cell of a level block: the level's number on a plate coloured by how far the player is,
// or, for the block's last level, the gift chest.
class Level final : public Engine::Component {
public:
    static constexpr float fontAreaWidthPercent = 85.71f;
    static constexpr float fontAreaHeightRatio = 2.86f;
    static constexpr float fontSizeFactorForNumeric = 1.55f;
    static constexpr const char* colorCompleted = "#FFFFFF";
    static constexpr const char* colorActive = "#99D875";
    static constexpr const char* colorNotAvailable = "#333333";

    // What the scene object sets.
    struct Parts {
        Engine::UI::Text* uiTextLevelNumber = nullptr;
        // Under the number: dark where the number is light, light where it is dark.
        Engine::UI::Image* uiImagePlate = nullptr;
        Chest* uiChest = nullptr;
    };

    explicit Level(Parts parts) : parts_(parts) {}

    void onCreate() override;

    // A square cell levelWidth wide. The gift's number is hidden and its chest scaled; any
    // other cell hides the chest and writes its number in the status's colour.
    void init(float levelWidth, int levelNumber, Enums::Backgrounds::LevelStatus levelStatus, bool isGift);
    // Gives the chest parent as the container to fly from, and callback as its gift, then opens it.
    void doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback);

    static Engine::Color getNumberColor(Enums::Backgrounds::LevelStatus levelStatus);
    // None once the chest has flown.
    Chest* getChest() const;
    Engine::UI::Text* getTextLevelNumber() const { return parts_.uiTextLevelNumber; }
    Engine::UI::Image* getImagePlate() const { return parts_.uiImagePlate; }
    bool getIsGift() const { return isGift_; }
    int getLevelNumber() const { return levelNumber_; }

private:
    Parts parts_;
    // The chest destroys itself after its flight.
    std::weak_ptr<Engine::Object> chestObject_;
    bool isGiftPlayed_ = false;
    bool isGift_ = false;
    int levelNumber_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
