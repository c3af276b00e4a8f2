#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

class CrosswordCell;

// A hint that plays over one cell: its skeletal animation starts by itself, each user event
// of it opens the cell, and its completion removes the animation.
class HintCellAnim : public Engine::Component {
public:
    explicit HintCellAnim(Engine::Anim::SkeletonAnimation* skeletonGraphic = nullptr) : skeletonGraphic_(skeletonGraphic) {}

    // The name of the one animation of the hint skeletons, which starts by itself.
    static constexpr const char* animationName = "animation";

    // An object sized to the skeleton with its animation starting by itself and the hint T.
    template <typename T>
    static Engine::Template makeTemplate(std::string skeletonPath) {
        return [skeletonPath = std::move(skeletonPath)](const std::shared_ptr<Engine::Object>& root) {
            auto* rect = root->addComponent<Engine::UI::RectTransform>().get();
            auto data = Engine::Anim::SkeletonData::load(skeletonPath);
            auto skeleton = root->addComponent<Engine::Anim::SkeletonAnimation>();
            if (data) {
                rect->setSizeDelta({data->getWidth(), data->getHeight()});
                skeleton->setSkeletonData(data);
            }
            skeleton->setStartingAnimation(animationName, false);
            root->addComponent<T>(skeleton.get());
        };
    }

    void onCreate() override;
    // Over the cell, at the grid's scale.
    void setData(CrosswordCell& uiCell);
    CrosswordCell* getUICell() const;
    Engine::Anim::SkeletonAnimation* getSkeletonGraphic() const { return skeletonGraphic_; }

private:
    Engine::Anim::SkeletonAnimation* skeletonGraphic_;
    CrosswordCell* uiCell_ = nullptr;
    // The cell may go first at a scene change; the hint then opens nothing.
    std::weak_ptr<Engine::Object> uiCellObject_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
