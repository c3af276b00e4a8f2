#pragma once

#include "menu/types/mainmenu/PromoButtonDesc.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Audio {
class Clip;
}
namespace Engine::UI {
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
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::MainMenu {
class ButtonBackground;
class ButtonDailyWord;
class ButtonTournament;
class ChestProgressBar;
class DailyWordWindow;
class NameWindow;
class TournamentWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu
namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {
class RatingButton;
class RatingWindow;
} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}
namespace Korvalin::Lumetria::Game::UI::Settings {
class SettingsWindow;
}
namespace Korvalin::Lumetria::Game::UI::Shop {
class ShopControlPanel;
class ShopScreen;
} // namespace Korvalin::Lumetria::Game::UI::Shop
namespace Korvalin::Lumetria::Game::UI::Tutorial2 {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// What the "MainMenu" scene hands its controller: every element the menu drives, made with the
// scene. The controller creates none of them.
struct MainMenuReferences {
    static constexpr int count = 24;

    // Come and go together; the one named "shopControlPanel" stays while the shop is open.
    std::vector<UI::Anim::EmergenceAndDisappearance*> uiEADs;
    UI::Background::Controller* uiBackgroundController = nullptr;
    UI::UniversalButton* uiButtonSettings = nullptr;
    UI::Shop::ShopControlPanel* uiShopControlPanel = nullptr;
    // None: the scene has no promo list.
    std::optional<std::vector<Types::MainMenu::PromoButtonDesc>> uiPromoButtonDescs;
    UI::MainMenu::ButtonBackground* uiButtonBackground = nullptr;
    UI::MainMenu::ButtonDailyWord* uiButtonDailyWord = nullptr;
    UI::MainMenu::ButtonTournament* uiButtonTournament = nullptr;
    UI::MainMenu::Rating::RatingButton* uiRatingButton = nullptr;
    Engine::UI::Text* uiTextExperience = nullptr;
    UI::UniversalButton* uiButtonPlay = nullptr;
    UI::MainMenu::ChestProgressBar* uiChestProgressBar = nullptr;
    UI::Shop::ShopScreen* uiShopScreen = nullptr;
    UI::Gift::GiftScreen* uiGiftScreen = nullptr;
    std::shared_ptr<const Engine::Audio::Clip> music;
    UI::Settings::SettingsWindow* uiSettingsWindow = nullptr;
    UI::MainMenu::TournamentWindow* uiTournamentWindow = nullptr;
    UI::UniversalWindow::UniversalWindow* uiDailyWordWindowCore = nullptr;
    UI::MainMenu::DailyWordWindow* uiDailyWordWindow = nullptr;
    UI::MainMenu::Rating::RatingWindow* uiRatingWindow = nullptr;
    UI::Notification::NotificationController* uiNotificationController = nullptr;
    UI::Tutorial2::Controller* uiTutorialController = nullptr;
    // Takes every tap while a full star chest is paid.
    Engine::UI::RectTransform* uiRectTransformLockScreen = nullptr;
    UI::MainMenu::NameWindow* uiNameWindow = nullptr;

    // The references that are not set, by field name; the music may be missing.
    std::vector<std::string> getMissing() const;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
