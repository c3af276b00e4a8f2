#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextLabel.h"

#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Localization {

// Placed on a scene's text label with a text id: fills the label with the interface text of
// that id when started and again whenever the interface table is refilled (the first load, a
// language change). It registers with the table when started and leaves it when destroyed.
class LocalizationTextComponent : public Engine::Component {
public:
    LocalizationTextComponent() = default;
    // uiText: the label to fill; when none is given, the label component of this object.
    explicit LocalizationTextComponent(std::string id, std::weak_ptr<Engine::UI::TextLabel> uiText = {},
                                       bool isSkipAssignTextOnStart = false);
    // Never leaves a destroyed component listed in the table, whatever isDontRemoveFromManager
    // says: the table must not reach freed memory.
    ~LocalizationTextComponent() override;
    LocalizationTextComponent(const LocalizationTextComponent&) = delete;
    LocalizationTextComponent& operator=(const LocalizationTextComponent&) = delete;

    // Registers with the table, then fills the label unless isSkipAssignTextOnStart.
    void onStart() override;
    // Leaves the table unless isDontRemoveFromManager.
    void onDestroy() override;

    // Sets the label's text to the table's text of id while the table is loaded; does nothing
    // while it is not. An id the table lacks throws std::out_of_range.
    void updateText();
    // The table's first load calls this; the same as updateText.
    void firstInitialization();

    const std::string& getID() const { return id_; }
    void setID(std::string id) { id_ = std::move(id); }
    // The label being filled: the one given (none once it is gone), else this object's label
    // component.
    std::shared_ptr<Engine::UI::TextLabel> getUiText() const;
    void setUiText(std::weak_ptr<Engine::UI::TextLabel> uiText);
    bool getIsSkipAssignTextOnStart() const { return isSkipAssignTextOnStart_; }
    void setIsSkipAssignTextOnStart(bool isSkip) { isSkipAssignTextOnStart_ = isSkip; }
    bool getIsDontRemoveFromManager() const { return isDontRemoveFromManager_; }
    // Set by the scene switch, which empties the table's list itself.
    void setIsDontRemoveFromManager() { isDontRemoveFromManager_ = true; }

private:
    std::string id_;
    std::weak_ptr<Engine::UI::TextLabel> uiText_;
    bool hasUiText_ = false;
    bool isSkipAssignTextOnStart_ = false;
    bool isDontRemoveFromManager_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::Localization
