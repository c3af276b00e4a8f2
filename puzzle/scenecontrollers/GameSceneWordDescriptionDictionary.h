#pragma once

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
class WordDescriptionDictionaryWindow;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's word-meaning dictionary window, made in code and hidden: the tabs, the two
// scrolling word lists with their entry template, and the two meaning buttons. It brings the
// scene's window stack when the scene has none yet.
class GameSceneWordDescriptionDictionary final {
public:
    static constexpr const char* windowName = "WordDescriptionDictionaryWindow";
    static constexpr const char* windowID = "wordDescriptionDictionary";
    // Shares of the window: the words block's width of its width, the heights of its pseudo
    // height.
    static constexpr float wordsWidthPercent = 90.0f;
    static constexpr float wordsHeightPercent = 85.0f;
    static constexpr float tabsHeightPercent = 9.0f;
    static constexpr float buttonsHeightPercent = 17.0f;
    static constexpr float meaningButtonSide = 140.0f;

    // Builds the window under the canvas; the banner reports advertisement outcomes.
    static GameSceneWordDescriptionDictionary build(const std::shared_ptr<Engine::Object>& canvas,
                                                    UI::Notification::NotificationController* banner);

    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow* getWindow() const { return window_; }

private:
    UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow* window_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
