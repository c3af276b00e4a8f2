// Feeds arbitrary bytes to the skeleton descriptor parser: every fault is the parser's own
// std::runtime_error, nothing else escapes, and what it accepts keeps its own rules (a positive
// size, frames inside the strip, events in time order within their animation).
#include "engine/anim/SkeletonData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

using Engine::Anim::SkeletonData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const SkeletonData> skeleton;
    try {
        skeleton = SkeletonData::parse(bytes, "Fuzz");
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).rfind("Engine::Anim::SkeletonData::parse(): \"Fuzz\": ", 0) != 0) std::abort();
        return 0;
    }
    if (!skeleton || !(skeleton->getWidth() > 0.0f) || !(skeleton->getHeight() > 0.0f)) std::abort();
    const int strip = skeleton->getFrameCount() > 0 ? skeleton->getFrameCount() : 1;
    for (const SkeletonData::Animation& animation : skeleton->getAnimations()) {
        if (animation.firstFrame < 0 || animation.lastFrame < animation.firstFrame || animation.lastFrame >= strip) {
            std::abort();
        }
        float last = 0.0f;
        for (const SkeletonData::Event& event : animation.events) {
            if (event.time < last || event.time > animation.duration) std::abort();
            last = event.time;
        }
        if (skeleton->findAnimation(animation.name) != &animation) std::abort();
    }
    return 0;
}
