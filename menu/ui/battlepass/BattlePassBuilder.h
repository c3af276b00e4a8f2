#pragma once

#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

class BattlePassScreen;

// Builds the battle-pass layer's scene objects in code, closed: the header, the list with its
// column titles and star line, the templates of a separator, a row half and a free reward, the
// reward pictures drawn from tools/content/svg, and the purchase layer.
class BattlePassBuilder final {
public:
    BattlePassBuilder() = delete;

    static constexpr const char* screenName = "BattlePassScreen";
    static constexpr const char* coinSpritePath = "Sprites/BattlePass/Coin";
    static constexpr const char* lightSpritePath = "Sprites/BattlePass/Light";
    static constexpr const char* hammerSpritePath = "Sprites/BattlePass/Hammer";
    static constexpr const char* zipperSpritePath = "Sprites/BattlePass/Zipper";
    static constexpr const char* rewardPlatePath = "Sprites/BattlePass/Reward";
    static constexpr const char* receivedSpritePath = "Sprites/BattlePass/Received";
    static constexpr const char* passIconPath = "Sprites/Shop/PassCurrency";
    static constexpr float topPanelHeight = 180.0f;
    static constexpr float underlineHeight = 8.0f;
    static constexpr float starLineX = 400.0f;
    static constexpr float starLineWidth = 24.0f;
    static constexpr float titleHeight = 80.0f;
    static constexpr float rewardWidth = 200.0f;
    static constexpr float rewardHeight = 220.0f;
    static constexpr float separatorHeight = 4.0f;

    static BattlePassScreen* buildScreen(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
