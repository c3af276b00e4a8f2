/*
 * Switches the strip on and builds its segments, each a new child object that places and colours
 * itself. A strip that is no longer alive stays as it is, and add then returns null.
 */
#include "ui/start/LoadingStagesViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/start/LoadingStageViewer.h"

namespace Korvalin::Lumetria::Game::UI::Start {

void LoadingStagesViewer::enable() {
    if (auto owner = getObject(); owner && owner->checkAlive("LoadingStagesViewer::enable")) owner->setActive(true);
}

std::shared_ptr<LoadingStageViewer> LoadingStagesViewer::add(float start, float end, Engine::Color color) {
    auto owner = getObject();
    if (!owner || !owner->checkAlive("LoadingStagesViewer::add")) return nullptr;
    auto segment = Engine::UI::RectTransform::createObject("LoadingStageViewer", owner);
    // Added before set is called, since set looks the image up to colour it.
    segment->addComponent<Engine::UI::Image>();
    auto viewer = segment->addComponent<LoadingStageViewer>();
    viewer->set(start, end, color);
    return viewer;
}

} // namespace Korvalin::Lumetria::Game::UI::Start
