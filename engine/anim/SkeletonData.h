#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Anim {

// A skeletal animation's description, from a small JSON descriptor: the skeleton's size and
// its animations with their durations and named user events at times. Optionally a sprite
// strip ("sprite": a resource path, "frameCount": frames laid side by side) with each
// animation's frame range ("frames": [first, last]); without one the skeleton is drawn as a
// labelled placeholder of its size.
//
// {"width": 400, "height": 300, "sprite": "Sprites/Logo", "frameCount": 8,
//  "animations": [{"name": "ENStart", "duration": 1.5, "frames": [0, 7],
//                  "events": [{"name": "open", "time": 0.8}]}]}
class SkeletonData {
public:
    struct Event {
        std::string name;
        float time = 0.0f;
        // Optional payloads of the descriptor ("int", "float", "string").
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        // In time order.
        std::vector<Event> events;
        int firstFrame = 0;
        int lastFrame = 0;
    };

    // Throws std::runtime_error naming this parser, the descriptor and the fault.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, std::string name);
    // The resource "Skeletons/Logo" (resources/Skeletons/Logo.json); none when it is missing,
    // and none with a logged error when the descriptor is faulty.
    static std::shared_ptr<const SkeletonData> load(std::string_view path);

    const std::string& getName() const { return name_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    const std::vector<Animation>& getAnimations() const { return animations_; }
    const Animation* findAnimation(std::string_view name) const;
    const std::string& getSpritePath() const { return spritePath_; }
    int getFrameCount() const { return frameCount_; }

private:
    SkeletonData() = default;

    std::string name_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::vector<Animation> animations_;
    std::string spritePath_;
    int frameCount_ = 0;
};

} // namespace Engine::Anim
