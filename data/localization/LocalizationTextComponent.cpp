/*
 * Keeps one label in step with the interface table. Starting registers the component with the
 * localization manager, which later calls back into updateText on each refresh; destruction takes
 * it off the manager's list. The manager holds raw pointers, so that removal matters.
 */
#include "data/localization/LocalizationTextComponent.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Localization {

LocalizationTextComponent::LocalizationTextComponent(std::string id, std::weak_ptr<Engine::UI::TextLabel> uiText,
                                                     bool isSkipAssignTextOnStart)
    : id_(std::move(id)), isSkipAssignTextOnStart_(isSkipAssignTextOnStart) {
    setUiText(std::move(uiText));
}

LocalizationTextComponent::~LocalizationTextComponent() {
    // The list accepts duplicates and each removal drops one entry, so a component started twice
    // takes two passes.
    if (auto* manager = Manager::getInstance()) {
        while (manager->containsTextComponent(this)) manager->removeTextComponent(this);
    }
}

void LocalizationTextComponent::onStart() {
    auto* manager = Manager::getInstance();
    if (!manager) {
        Engine::Log::error("Localization: No text table for the text component \"" + id_ + "\"!");
        return;
    }
    // Registering comes first: if the table lacks the id and updateText throws, the component is
    // still listed for later refreshes.
    manager->addTextComponent(this);
    if (!isSkipAssignTextOnStart_) updateText();
}

void LocalizationTextComponent::onDestroy() {
    if (isDontRemoveFromManager_) return;
    if (auto* manager = Manager::getInstance()) manager->removeTextComponent(this);
}

void LocalizationTextComponent::updateText() {
    auto* manager = Manager::getInstance();
    // Nothing is lost by returning here, since a registered component is filled when the load
    // ends.
    if (!manager || !manager->getIsInitialized()) return;
    auto label = getUiText();
    if (!label) {
        Engine::Log::error("Localization: The text component \"" + id_ + "\" has no label!");
        return;
    }
    label->setText(manager->getText(id_));
}

void LocalizationTextComponent::firstInitialization() { updateText(); }

void LocalizationTextComponent::setUiText(std::weak_ptr<Engine::UI::TextLabel> uiText) {
    // An empty pointer means "this object's label"; a given label that has gone stays gone.
    const std::weak_ptr<Engine::UI::TextLabel> none;
    // Ownership is compared because expired() is true both for an empty pointer and for one whose
    // label has gone.
    hasUiText_ = uiText.owner_before(none) || none.owner_before(uiText);
    uiText_ = std::move(uiText);
}

std::shared_ptr<Engine::UI::TextLabel> LocalizationTextComponent::getUiText() const {
    if (hasUiText_) return uiText_.lock();
    if (auto* owner = object()) return owner->getComponent<Engine::UI::TextLabel>();
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::Managers::Localization
