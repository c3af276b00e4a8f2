/*
 * Turns output calls into coloured rich text at the end of a single log and passes entered
 * commands to the receiver. The message kinds differ just in the tags they give to append().
 * Whether the window is shown is read from its object's active flag, so show(), hide() and
 * getIsShown() share no state of their own.
 */
#include "ui/console/Window.h"

#include "data/utils/StrUtils.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Console {
namespace {

// Closes one tag, so a prefix used with it must leave exactly one open; the notification heading
// below therefore closes its own.
constexpr const char* endColor = "</color>";
constexpr const char* notification = "<color=#49A477>Notification: </color>";

} // namespace

void Window::onCreate() {
    parts_.uiTextCaption->setText("Console");
    parts_.uiButtonClose->addClickListener(Engine::weakCallback(*this, [this] { hide(); }));
    parts_.uiInputFieldCommand->addSubmitListener(
        Engine::weakCallback(*this, [this](const std::string& command) { onCommandEnter(command); }));
}

void Window::show() {
    if (auto owner = getObject(); owner && owner->checkAlive("Console::Window::show")) owner->setActive(true);
    // Zero is the bottom of the log, where the newest text stands. append() does not scroll, so
    // this happens on opening alone.
    parts_.uiScrollRect->setVerticalNormalizedPosition(0.0f);
}

void Window::hide() {
    if (auto owner = getObject(); owner && owner->checkAlive("Console::Window::hide")) owner->setActive(false);
}

bool Window::getIsShown() const { return object() && object()->isActiveSelf(); }

// The entered text is not cleared here; a receiver that wants an empty line calls clearCommand().
void Window::onCommandEnter(const std::string& command) {
    if (commandInterface_) commandInterface_->onCommand(command);
    parts_.uiInputFieldCommand->activate();
}

void Window::clear() { parts_.uiTextConsole->setText(""); }

// The colour tags are stripped so that the clipboard gets the readable text alone.
void Window::copy() { Engine::UI::Clipboard::setText(Utils::StrUtils::removeHtmlTags(parts_.uiTextConsole->getText())); }

// Adds no line break, so the caller's text must bring its own. The whole log is read and set
// again, which costs more as it grows.
void Window::append(const char* prefix, const std::string& text, const char* suffix) {
    parts_.uiTextConsole->setText(parts_.uiTextConsole->getText() + prefix + text + suffix);
}

void Window::normal(const std::string& text) { append("<color=#888888FF>", text, endColor); }
void Window::attention(const std::string& text) { append("<color=#008888FF>", text, endColor); }
// The dots follow the closing tag and so take the label's own colour.
void Window::network(const std::string& text) { append("<color=#884400FF>", text, "</color>..."); }
void Window::success(const std::string& text) { append("<color=#008800FF>", text, endColor); }
void Window::warning(const std::string& text) { append("<color=#888800FF>", text, endColor); }
void Window::error(const std::string& text) { append("<color=#880000FF>", text, endColor); }
void Window::advertisement(const std::string& text) { append("<color=#A349A4FF>Advertisement: ", text, endColor); }
void Window::notificationNormal(const std::string& text) { append("<color=#49A477>Notification: ", text, endColor); }

void Window::notificationAttention(const std::string& text) {
    // The joined prefix is a temporary that lives until the whole call ends, so its c_str() stays
    // valid inside append().
    append((std::string(notification) + "<color=#008888FF>").c_str(), text, endColor);
}

void Window::notificationSuccess(const std::string& text) {
    append((std::string(notification) + "<color=#008800FF>").c_str(), text, endColor);
}

void Window::notificationWarning(const std::string& text) {
    append((std::string(notification) + "<color=#888800FF>").c_str(), text, endColor);
}

void Window::notificationError(const std::string& text) {
    append((std::string(notification) + "<color=#880000FF>").c_str(), text, endColor);
}

void Window::clearCommand() { parts_.uiInputFieldCommand->setText(""); }

} // namespace Korvalin::Lumetria::Game::UI::Console
