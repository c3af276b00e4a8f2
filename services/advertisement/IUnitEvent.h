#pragma once

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

class Unit;

// What a unit's timer asks of its provider, on the main thread.
class IUnitEvent {
public:
    virtual ~IUnitEvent() = default;
    // Load an advertisement for this unit now.
    virtual void onPreparationRequest(Unit& unit) = 0;
    // This unit's loaded advertisement may now be shown.
    virtual void onShowReady(Unit& unit) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
