#pragma once

#include <string>

namespace Engine::UI {

// What game code needs of a text label: its text, read and replaced. The UI's text component
// implements it; text that fills labels by id (the interface text table) writes through it.
class TextLabel {
public:
    virtual ~TextLabel() = default;

    virtual const std::string& getText() const = 0;
    virtual void setText(std::string text) = 0;

protected:
    TextLabel() = default;
    TextLabel(const TextLabel&) = default;
    TextLabel& operator=(const TextLabel&) = default;
};

} // namespace Engine::UI
