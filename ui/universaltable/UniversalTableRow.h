/*
 * Declares a row that a table creates from a template and refills through its setters. The row
 * keeps plain pointers to its parts and does not delete them; the one piece of content state it
 * remembers is whether it belongs to the current player.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class AspectRatioFitter;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {
class TournamentChest;
}

namespace Korvalin::Lumetria::Game::UI::UniversalTable {

// One row of a standings table: place, name, a prize mark or the tournament chest, and a
// score with its counter icon, over a three-part body and shadow.
class UniversalTableRow final : public Engine::Component {
public:
    // Tints for the three body pieces; the shadow keeps its own colour.
    static constexpr const char* currentPlayerColor = "#86E28F";
    static constexpr const char* otherPlayerColor = "#EDEDED";
    // Places up to this one carry a prize.
    static constexpr int lastPrizePlace = 10;

    // Each part may be null, and the code that uses it checks for that.
    struct Parts {
        Engine::UI::RectTransform* uiRectTransformShadow = nullptr;
        Engine::UI::Image* uiImageShadowLeft = nullptr;
        Engine::UI::Image* uiImageShadowMiddle = nullptr;
        Engine::UI::Image* uiImageShadowRight = nullptr;
        Engine::UI::Image* uiImageLeft = nullptr;
        Engine::UI::Image* uiImageMiddle = nullptr;
        Engine::UI::Image* uiImageRight = nullptr;
        Engine::UI::Text* uiTextPlace = nullptr;
        Engine::UI::Text* uiTextName = nullptr;
        // Its width, measured in init, sets the size of the chest.
        Engine::UI::RectTransform* uiRectTransformPrizeArea = nullptr;
        Engine::UI::Image* uiImagePrize = nullptr;
        MainMenu::TournamentChest* uiTournamentChest = nullptr;
        Engine::UI::Image* uiImageCounterBackground = nullptr;
        Engine::UI::Text* uiTextCounterScore = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitterCounter = nullptr;
        Engine::UI::Image* uiImageCounter = nullptr;
    };

    explicit UniversalTableRow(const Parts& parts) : parts_(parts) {}

    void onCreate() override;

    // Needs onCreate to have run. It may be called again for a reused row, as sizes are set
    // outright and do not add up.
    void init(float pseudoWindowHeight, float rowHeight);
    void setIsCurrentPlayer(bool isCurrentPlayer);
    bool getIsCurrentPlayer() const { return isCurrentPlayer_; }
    // Uses the flag from the last setIsCurrentPlayer, so call that first when a row is refilled.
    void setPlace(bool isTournamentEnded, int place, bool isChestAvailable);
    // Shown as typed: names come from players.
    void setName(const std::string& text);
    // The sprite may be null; the image then receives null too.
    void setCounterSprite(std::shared_ptr<const Engine::Sprite> sprite);
    void setCounterScore(int score);
    void setImageColor(Engine::Color color);
    // Returned whether or not the chest is showing, and null if the row has none.
    MainMenu::TournamentChest* getTournamentChest() const { return parts_.uiTournamentChest; }
    // Valid only after onCreate, which finds the rectangle or throws.
    Engine::UI::RectTransform& getRectTransform() const { return *uiRectTransform_; }
    const Parts& getParts() const { return parts_; }

private:
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    Parts parts_;
    float pseudoWindowHeight_ = 0.0f;
    float rowHeight_ = 0.0f;
    // Kept because setPlace needs it after the colour has been set.
    bool isCurrentPlayer_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalTable
