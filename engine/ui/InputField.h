#pragma once

#include "engine/ui/Behaviour.h"
#include "engine/ui/DeselectHandler.h"
#include "engine/ui/SelectHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

class Text;

// A one-line text input: a press focuses it (it becomes the selected object), typed text goes
// to the end, Enter submits and gives the focus up. Its text label shows what was typed as
// typed (no tags); the placeholder shows while it is empty.
class InputField final : public Behaviour, public SelectHandler, public DeselectHandler {
public:
    using SubmitListener = std::function<void(const std::string& text)>;
    using Token = std::uint64_t;

    const std::string& getText() const { return text_; }
    // Replaces the text without submitting; line breaks are dropped.
    void setText(std::string text);

    void setTextComponent(const std::shared_ptr<Text>& text);
    Text* getTextComponent() const;
    void setPlaceholder(const std::shared_ptr<Text>& placeholder);
    Text* getPlaceholder() const;

    Token addSubmitListener(SubmitListener listener);
    void removeSubmitListener(Token token);

    bool isFocused() const { return isFocused_; }
    // Selects and focuses the field, as a press on it would.
    void activate();
    void deactivate();

    // Keyboard input while focused (the event system calls these).
    void appendText(const std::string& utf8);
    void deleteLastCharacter();
    void submitText();

    void onSelect(const PointerEvent& event) override;
    void onDeselect(const PointerEvent& event) override;

private:
    void refresh();

    std::string text_;
    bool isFocused_ = false;
    std::weak_ptr<Text> textComponent_;
    std::weak_ptr<Text> placeholder_;
    struct Entry {
        Token token;
        SubmitListener listener;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
};

} // namespace Engine::UI
