/*
 * Keeps one line of text and mirrors it to a label and a placeholder, both held weakly, so a
 * destroyed one is simply skipped. Edits end in refresh(), which updates both. Typing, deleting
 * and submitting do nothing without focus, while setText works at any time. Focus follows the
 * event system's selection through onSelect and onDeselect.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// Breaks vanish without a space in their place: "a\r\nb" becomes "ab".
std::string singleLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

} // namespace

void InputField::setText(std::string text) {
    text_ = singleLine(std::move(text));
    refresh();
}

void InputField::setTextComponent(const std::shared_ptr<Text>& text) {
    textComponent_ = text;
    if (text) text->setIsRichText(false);
    refresh();
}

Text* InputField::getTextComponent() const { return textComponent_.lock().get(); }

void InputField::setPlaceholder(const std::shared_ptr<Text>& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

Text* InputField::getPlaceholder() const { return placeholder_.lock().get(); }

InputField::Token InputField::addSubmitListener(SubmitListener listener) {
    // Tokens count up and are not reused, so removing with an old one cannot hit a later listener.
    Token token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void InputField::removeSubmitListener(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
}

void InputField::activate() {
    if (EventSystem* events = EventSystem::current()) {
        // An already selected object gets the flag here; otherwise raising it is left to onSelect.
        if (events->getSelected() == object()) {
            isFocused_ = true;
        } else {
            events->setSelected(object());
        }
    } else {
        isFocused_ = true;
    }
}

void InputField::deactivate() {
    isFocused_ = false;
    EventSystem* events = EventSystem::current();
    // Clears the selection only if it is this field's, so another object's selection survives.
    if (events && events->getSelected() == object()) events->setSelected(nullptr);
}

void InputField::appendText(const std::string& utf8) {
    if (!isFocused_) return;
    text_ += singleLine(utf8);
    refresh();
}

void InputField::deleteLastCharacter() {
    if (!isFocused_ || text_.empty()) return;
    // Back over continuation bytes to the start of the last code point.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    // For a final "é" (bytes C3 A9) the walk stops at C3, and both bytes go.
    text_.erase(end);
    refresh();
}

void InputField::submitText() {
    if (!isFocused_) return;
    std::string text = text_;
    // The focus goes first, so a listener may take it back (the console does).
    deactivate();
    // Iterating over a copy lets a listener add or remove listeners; one removed meanwhile is
    // still called this time.
    auto snapshot = listeners_;
    for (auto& entry : snapshot) {
        guarded("an input field submit listener", [&] { entry.listener(text); });
    }
}

void InputField::onSelect(const PointerEvent&) { isFocused_ = true; }

void InputField::onDeselect(const PointerEvent&) { isFocused_ = false; }

void InputField::refresh() {
    if (auto text = textComponent_.lock()) text->setText(text_);
    if (auto placeholder = placeholder_.lock()) {
        if (Object* o = placeholder->object()) o->setActive(text_.empty());
    }
}

} // namespace Engine::UI
