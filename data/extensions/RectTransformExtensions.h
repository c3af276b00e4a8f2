#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::Extensions {

// Short accessors for an element's anchored rectangle that every screen uses: anchored and
// world position (world setters put the depth at 0), size with the current anchors, and the
// local scale's x and y (depth scale kept).
class RectTransformExtensions {
public:
    using RectTransform = Engine::UI::RectTransform;

    static void setPos(RectTransform& rect, Engine::Vector2 pos);
    static Engine::Vector2 getPos(const RectTransform& rect);
    static void setX(RectTransform& rect, float x);
    static float getX(const RectTransform& rect);
    static void setY(RectTransform& rect, float y);
    static float getY(const RectTransform& rect);

    static void setGlobalPos(RectTransform& rect, Engine::Vector2 pos);
    static Engine::Vector2 getGlobalPos(const RectTransform& rect);
    static void setGlobalX(RectTransform& rect, float x);
    static float getGlobalX(const RectTransform& rect);
    static void setGlobalY(RectTransform& rect, float y);
    static float getGlobalY(const RectTransform& rect);

    static void setSize(RectTransform& rect, Engine::Vector2 size);
    static Engine::Vector2 getSize(const RectTransform& rect);
    static void setWidth(RectTransform& rect, float width);
    static float getWidth(const RectTransform& rect);
    static void setHeight(RectTransform& rect, float height);
    static float getHeight(const RectTransform& rect);

    static void setScale(RectTransform& rect, float scale);
    static void setScale(RectTransform& rect, Engine::Vector2 scale);
    static void setScale(RectTransform& rect, float scaleX, float scaleY);
    static void setScaleX(RectTransform& rect, float scale);
    static void setScaleY(RectTransform& rect, float scale);
    static Engine::Vector2 getScale(const RectTransform& rect);
    static float getScaleX(const RectTransform& rect);
    static float getScaleY(const RectTransform& rect);

    static void forceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace Korvalin::Lumetria::Game::Extensions
