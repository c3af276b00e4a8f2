/*
 * Assembles the level's star bar under the canvas and returns the component that runs it. The
 * bar's plate comes first, then the fill, then one socket per star, so later children lie over
 * earlier ones. Sizes come from the header's constants and star places from the progress shares of
 * GameSceneBoard, so changing a share there moves its socket here. The finished fill image and
 * star components are handed to StarsProgressBar in star order.
 */
#include "puzzle/scenecontrollers/GameSceneStarsBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/starsbar/StarsProgressBar.h"
#include "puzzle/ui/game/starsbar/StarsProgressBarStar.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"

#include <array>
#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::UI::RectTransform;

// Slices the pill sprite along one axis only, so its ends keep their shape while the middle
// stretches.
constexpr Engine::UI::Image::Border pillBorder{UI::Style::pillSlice, 0.0f, UI::Style::pillSlice, 0.0f};

// A square sprite in the middle of its parent, closed to raycasts so that it takes no pointer
// input.
Engine::UI::Image& centredImage(const std::string& name, const std::shared_ptr<Engine::Object>& parent, float side,
                                Engine::Color color, const char* sprite) {
    auto& rect = Builder::rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {side, side});
    auto& image = Builder::image(rect, color, sprite);
    image.setRaycastTarget(false);
    return image;
}

} // namespace

UI::Game::StarsProgressBar* GameSceneStarsBar::build(const std::shared_ptr<Engine::Object>& canvas) {
    auto& bar = Builder::rect(objectName, canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, {width, height});
    Builder::image(bar, Engine::Color::white(), UI::Style::panelSprite).setBorder(pillBorder);
    // Stretched to the bar and shrunk by the inset on every side: 500 x 100 becomes 480 x 80.
    auto& fill = Builder::rect("Fill", bar.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {-2.0f * inset, -2.0f * inset});
    auto& fillImage = Builder::image(fill, UI::Style::accent, UI::Style::pillSprite);
    fillImage.setBorder(pillBorder);
    fillImage.setRaycastTarget(false);

    // Each star's socket is centred on the fill's round end at that star's progress, so the
    // three stand evenly, inside the rim, over the fill rather than under it.
    const float trackWidth = width - 2.0f * inset;
    const float trackHeight = height - 2.0f * inset;
    std::array<UI::Game::StarsProgressBarStar*, 3> stars{};
    const std::array<float, 3> shares{GameSceneBoard::oneStarProgress, GameSceneBoard::twoStarsProgress,
                                      GameSceneBoard::threeStarsProgress};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Measured from the bar's left edge, as the star's anchor is there. A share of 0.5 gives
        // 10 + 240 - 40 = 210; a share of 1 gives 450, where the 72 wide socket ends at 486, short
        // of the fill's end at 490.
        const float x = inset + shares[i] * trackWidth - trackHeight * 0.5f;
        auto& star = Builder::rect("Star" + std::to_string(i), bar.getObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                                   {x, 0.0f}, {socketSide, socketSide});
        // Darker than the bar and the fill, so a lit star never stands on its own colour.
        Builder::image(star, UI::Style::background, UI::Style::starSocketSprite).setRaycastTarget(false);
        auto& off = centredImage("Off", star.getObject(), starSide, UI::Style::panelEdge, UI::Style::starIcon);
        auto& on = centredImage("On", star.getObject(), starSide, UI::Style::gold, UI::Style::starIcon);
        // Both icons share one place and size, so the star starts unlit with its gold icon
        // switched off.
        on.getObject()->setActive(false);
        stars[i] = star.getObject()->addComponent<UI::Game::StarsProgressBarStar>(off.getObject().get(), on.getObject().get()).get();
    }
    return bar.getObject()->addComponent<UI::Game::StarsProgressBar>(&fillImage, stars).get();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
