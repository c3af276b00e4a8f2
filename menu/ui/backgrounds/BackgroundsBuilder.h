#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class Container;

// Builds the background packs screen's scene objects in code: the scroll view filling its
// parent with its "Viewport" and content, and the templates of a pack panel, of a row of levels
// and of a level with its gift chest; the pictures drawn from tools/content/svg.
class BackgroundsBuilder final {
public:
    BackgroundsBuilder() = delete;

    static constexpr const char* containerName = "Backgrounds";
    static constexpr const char* viewportName = "Viewport";
    static constexpr const char* contentName = "Content";
    static constexpr const char* packName = "Pack";
    static constexpr const char* levelsRowName = "LevelsRow";
    static constexpr const char* chestSkeletonPath = "Skeletons/BackgroundsChest";
    static constexpr const char* lockedSpritePath = "Sprites/Backgrounds/Locked";
    static constexpr const char* loadingSpritePath = "Sprites/Backgrounds/Loading";
    static constexpr const char* frameSpritePath = "Sprites/Backgrounds/Frame";
    // The gradient runs from the pack's top colour down to its bottom one.
    static constexpr float gradientAngle = 90.0f;

    // The list under parent, not yet built: the controller's start builds it from the catalogue.
    // The list's viewport starts topInset units below its parent's top: what scrolls up is cut
    // there rather than showing under a bar.
    static Container* buildContainer(const std::shared_ptr<Engine::Object>& parent, float topInset = 0.0f);
    static Engine::Template packTemplate();
    static Engine::Template levelsRowTemplate();
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
