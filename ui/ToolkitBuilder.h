#pragma once

#include "engine/core/Math.h"
#include "ui/UniversalButton.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::Managers::Window {
class Manager;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}
namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {
class UniversalCheckBox;
}
namespace Korvalin::Lumetria::Game::UI::UniversalLabel {
class UniversalLabel;
}
namespace Korvalin::Lumetria::Game::UI::UniversalTable {
class UniversalTable;
}
namespace Korvalin::Lumetria::Game::UI::UniversalTimer {
class UniversalTimer;
}
namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindow;
}

namespace Korvalin::Lumetria::Game::UI {

// Builds the scene objects of the universal toolkit in code, the way a scene lays them out:
// rectangles, pictures and texts, the universal button, the window stack with its dimming
// screen, window frames and check-box blocks.
class ToolkitBuilder {
public:
    ToolkitBuilder() = delete;

    static constexpr Engine::Color textColor{0.12f, 0.12f, 0.16f, 1.0f};
    // What a button's caption and icon keep clear of, both sides together, in parts of its height:
    // across, its round caps, so a caption stays on the flat middle.
    static constexpr float buttonAreaInsetX = 1.0f;
    static constexpr float buttonAreaInsetY = 0.36f;

    static Engine::UI::RectTransform& rect(const std::string& name, const std::shared_ptr<Engine::Object>& parent,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                                           Engine::Vector2 position, Engine::Vector2 size);
    // The rectangle filling its parent.
    static Engine::UI::RectTransform& stretched(const std::string& name, const std::shared_ptr<Engine::Object>& parent);
    // Over the whole screen, the bands beside the portrait layout included: backgrounds and dims.
    // Its parent should stand still (the canvas, or a rect stretched over it).
    static Engine::UI::RectTransform& screenCover(const std::string& name, const std::shared_ptr<Engine::Object>& parent);
    static Engine::UI::Image& image(Engine::UI::RectTransform& rect, Engine::Color color, const char* spritePath = nullptr);
    // Centred both ways.
    static Engine::UI::Text& text(Engine::UI::RectTransform& rect, Engine::Color color);
    // The frame every window is drawn in, over the rectangle: its corners and rim keep their
    // shape at any size.
    static Engine::UI::Image& windowFrame(Engine::UI::RectTransform& rect);

    // A button of the given size at position under parent, its caption the interface text of
    // that id (kept in the player's language), or the caption as it is when not localised; the
    // icon, when given, beside the caption (alone with an empty one).
    static UniversalButton& universalButton(const std::shared_ptr<Engine::Object>& parent, const std::string& name,
                                            Engine::Vector2 position, Engine::Vector2 size, const std::string& captionID,
                                            bool isLocalization = true, const char* iconPath = nullptr);

    // A scene's text banner, hidden, centred at position: white text on a dark rounded plate
    // that takes the message's size, up to the banner's width, and the taps on it.
    static Notification::NotificationController& banner(const std::shared_ptr<Engine::Object>& parent, Engine::Vector2 position,
                                                        float width);

    // The dimming screen (under everything made after it, off) and the window stack.
    static Managers::Window::Manager& windowStack(const std::shared_ptr<Engine::Object>& canvas);

    struct WindowFrame {
        UniversalWindow::UniversalWindow* frame = nullptr;
        Engine::UI::RectTransform* content = nullptr;
    };
    // A hidden window frame of the given width in the middle of the canvas: title icon, close
    // button, a content column that blocks go under, and the lock. The logic goes on
    // frame->getObject() afterwards.
    static WindowFrame universalWindow(const std::shared_ptr<Engine::Object>& canvas, const std::string& id, float width);

    // A check-box block with an icon, a caption and a switch.
    static UniversalCheckBox::UniversalCheckBox& checkBox(Engine::UI::RectTransform& content, const std::string& id,
                                                          const std::string& caption, const char* iconPath);
    // A block holding a text label set at a size of the type scale.
    static Engine::UI::Text& labelBlock(Engine::UI::RectTransform& content, const std::string& name, float height,
                                        float fontSize);
    // A block holding a universal button.
    static UniversalButton& buttonBlock(Engine::UI::RectTransform& content, const std::string& name, const std::string& captionID);

    // A label block heightPercent of the window's pseudo height tall: its text wraps and shrinks
    // to fit, down to the smallest body size; with a text id, the interface text follows the
    // language.
    static UniversalLabel::UniversalLabel& universalLabel(Engine::UI::RectTransform& content, const std::string& name,
                                                          float heightPercent, const std::string& localizationID = {});
    // A countdown block: a caption of that interface text over the time on its plate.
    static UniversalTimer::UniversalTimer& universalTimer(Engine::UI::RectTransform& content, const std::string& name,
                                                          float heightPercent, const std::string& captionID);
    // A standings block: a masked scroll list of rows (place, name, prize mark or tournament
    // chest, score and its icon) and the current player's row pinned at its foot when scrolled
    // away. Rows are widthPercent of the window wide.
    static UniversalTable::UniversalTable& universalTable(Engine::UI::RectTransform& content, const std::string& name,
                                                          float heightPercent, float widthPercent);
};

} // namespace Korvalin::Lumetria::Game::UI
