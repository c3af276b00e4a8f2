#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Lesson {

// A lesson screen reports a click on its layer.
class IScreenToController {
public:
    virtual ~IScreenToController() = default;
    virtual void onClickEvent() = 0;

protected:
    IScreenToController() = default;
    IScreenToController(const IScreenToController&) = default;
    IScreenToController& operator=(const IScreenToController&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Lesson
