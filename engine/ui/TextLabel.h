#pragma once

#include <string>
#include <string_view>

namespace Engine::UI {

// What game code needs of a text label: its text, read and replaced. The UI's text component
// implements it; text that fills labels by id (the interface text table) writes through it.
class TextLabel {
public:
    virtual ~TextLabel() = default;

    virtual const std::string& getText() const = 0;
    // Copied into the label's own text, whose room is kept: a text of the same length or shorter
    // than before takes no new memory.
    virtual void setText(std::string_view text) = 0;

protected:
    TextLabel() = default;
    TextLabel(const TextLabel&) = default;
    TextLabel& operator=(const TextLabel&) = default;
};

} // namespace Engine::UI
