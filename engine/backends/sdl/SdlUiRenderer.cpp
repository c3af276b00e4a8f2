/*
 * Turns the UI's draw list into one frame of vertices, indices and commands, and plays that frame
 * through an SDL renderer, whole or just where it differs from the frame before. prepare() comes
 * first: it swaps the two kept frames, records the new one and compares them; submit(),
 * submitRetained() or submitInPlace() then draws the result. While recording, drawItem() sends an
 * item to the drawing method for its kind, which appends to the open batch; a new texture or clip
 * closes that batch into a command, so the drawing order is kept. On a software target, replay()
 * may copy or blend quads straight into the picture instead of handing them to SDL. Drawing in
 * place can also keep a picture of the lowest commands that have stayed still, so that just the
 * commands above them are replayed.
 */
#include "engine/backends/sdl/SdlUiRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// A material with this shader is coloured corner by corner on the CPU. With another shader the
// item is drawn in its plain colour.
constexpr const char* gradientShader = "UI/LinearGradient";
// A save-under holds what stayed still over the changed frames since the last one was lost,
// half a second of them at least, so that a layer below that changes now and then makes the
// next one lower instead of having it rebuilt at every change; one that has stayed two
// seconds over more than it holds is raised.
constexpr int framesBeforeSaving = 30;
constexpr int framesBeforeRaising = 120;
// The starting value of a running minimum: the first frame watched replaces it, whatever its count
// is.
constexpr int unknownStill = std::numeric_limits<int>::max();

// Copies a box between two pictures of one size and pixel format.
void copyBox(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& box) {
    // Rows are copied one at a time because the two pitches may differ. Nothing is clipped here,
    // so the box must already lie inside both pictures.
    const int bytes = from.format->BytesPerPixel;
    for (int y = box.y; y < box.y + box.h; ++y) {
        std::memcpy(static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch +
                        static_cast<std::ptrdiff_t>(box.x) * bytes,
                    static_cast<const Uint8*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch +
                        static_cast<std::ptrdiff_t>(box.x) * bytes,
                    static_cast<std::size_t>(box.w) * static_cast<std::size_t>(bytes));
    }
}

// Clamping comes before the cast so that a value outside 0 to 1 cannot wrap around. The result is
// rounded, not cut: 0.5 becomes 127.5 and then 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha is multiplied like the colours, so a factor of {1, 1, 1, a} fades a colour without
// changing its hue.
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// For a turn with one scale s, a and b are s times the cosine and sine of the angle, so the root
// gives s at any angle: a = 0 and b = 2 give 2.
float scaleOf(const UI::Matrix2D& m) { return std::sqrt(m.a * m.a + m.b * m.b); }

// The colour of the angled two-colour gradient at a point: "_Color1" where the direction of
// "_Angle" (radians, counterclockwise from +x) enters the bounds, "_Color2" where it leaves.
Color gradientAt(const UI::Material& material, const UI::Rect& bounds, Vector2 p) {
    // A property the material lacks falls back to white, black or an angle of 0, which runs from
    // left to right.
    Color first = material.getColor("_Color1").value_or(Color::white());
    Color second = material.getColor("_Color2").value_or(Color::black());
    float angle = material.getFloat("_Angle").value_or(0.0f);
    Vector2 direction{std::cos(angle), std::sin(angle)};
    Vector2 half = bounds.size() * 0.5f;
    // Half the length of the bounds as seen along the direction, which puts the ends of the
    // gradient on the outermost corners. For bounds of 200 x 100 it is 100 at angle 0 and 50 at a
    // quarter turn.
    float reach = std::abs(direction.x) * half.x + std::abs(direction.y) * half.y;
    // Empty bounds have no length to divide by below, so they take the first colour.
    if (reach <= 0.0f) return first;
    Vector2 d = p - bounds.center();
    // Maps the distance along the direction from -reach..reach to 0..1. With a reach of 100, a
    // point 50 right of the centre at angle 0 gives (0.5 + 1) * 0.5 = 0.75.
    float t = ((d.x * direction.x + d.y * direction.y) / reach + 1.0f) * 0.5f;
    return Color::lerp(first, second, std::clamp(t, 0.0f, 1.0f));
}

// The pointer is borrowed from the material's owner and is meant for use during the drawing of one
// item. Null tells the caller to use the plain colour.
const UI::Material* gradientOf(const std::shared_ptr<UI::Material>& material) {
    return material && material->getShader() == gradientShader ? material.get() : nullptr;
}

} // namespace

// The renderer is borrowed: the destructor releases the retained target and the saved picture, but
// not the renderer.
SdlUiRenderer::SdlUiRenderer(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer) {
    for (Frame* frame : {&frame_, &previous_}) {
        // Both frames get room because prepare() swaps them, and clearing them keeps the storage.
        // 1024 vertices and 1536 indices hold 256 quads of 4 and 6.
        frame->vertices.reserve(1024);
        frame->indices.reserve(1536);
        frame->commands.reserve(64);
    }
    glyphs_.reserve(256);
    // Geometry without a texture takes its blending from the renderer's draw mode, so translucent
    // fills and meshes depend on this. redraw() changes the mode for a moment and has to set it
    // back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The in-place surface is not released here: it belongs to whoever passed it in.
SdlUiRenderer::~SdlUiRenderer() {
    if (target_) SDL_DestroyTexture(target_);
    if (under_) SDL_FreeSurface(under_);
}

// The surface is borrowed and must stay alive while it is set. A picture saved from the former
// surface says nothing about the new one, so it is dropped, and the pointer is cleared to keep it
// from being freed twice.
void SdlUiRenderer::setInPlaceSurface(SDL_Surface* surface) {
    inPlaceSurface_ = surface;
    isUnderValid_ = false;
    if (under_) SDL_FreeSurface(under_);
    under_ = nullptr;
}

// The bounds are left out of the comparison: they are worked out from the vertices, which the
// frame comparisons look at themselves.
bool SdlUiRenderer::Command::operator==(const Command& o) const {
    return isClip == o.isClip && isClipped == o.isClipped && clip.x == o.clip.x && clip.y == o.clip.y &&
           clip.w == o.clip.w && clip.h == o.clip.h && texture == o.texture && firstVertex == o.firstVertex &&
           vertexCount == o.vertexCount && firstIndex == o.firstIndex && indexCount == o.indexCount;
}

// Clearing keeps the vectors' capacity, so a steady UI soon stops allocating. isBuilt stays false
// until prepare() has recorded the last batch, which keeps a half-made frame from matching
// another.
void SdlUiRenderer::Frame::clearAll() {
    vertices.clear();
    indices.clear();
    commands.clear();
    isBuilt = false;
}

bool SdlUiRenderer::Frame::operator==(const Frame& o) const {
    // Frames that were not built compare unequal, even to each other, so the first prepared frame
    // counts as changed. The clear's alpha is not looked at because prepare() and takeBackground()
    // both set it to 255.
    if (!isBuilt || !o.isBuilt || height != o.height || clear.r != o.clear.r || clear.g != o.clear.g ||
        clear.b != o.clear.b || commands != o.commands || indices != o.indices ||
        vertices.size() != o.vertices.size()) {
        return false;
    }
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 differ here, which costs a
    // redraw but cannot miss a change.
    return vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

// Gives the length of the run of equal commands at the start, which is also the index of the first
// one that differs: if commands 0 to 2 match and 3 does not, the result is 3.
int SdlUiRenderer::Frame::countSameCommands(const Frame& o) const {
    if (!isBuilt || !o.isBuilt || height != o.height || clear.r != o.clear.r || clear.g != o.clear.g ||
        clear.b != o.clear.b) {
        // Every layer lies over the clear, so with another clear colour or height nothing drawn on
        // top can be counted as still.
        return 0;
    }
    const std::size_t count = std::min(commands.size(), o.commands.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Command& command = commands[i];
        if (!(command == o.commands[i])) return static_cast<int>(i);
        // A clip command has no geometry, so its own fields were the whole comparison.
        if (command.isClip) continue;
        // Equal commands of two built frames cover the same ranges of both.
        const auto index = static_cast<std::size_t>(command.firstIndex);
        // Just the ranges of this command are compared, so a change in a later layer does not
        // spoil the count for the layers below it.
        const auto vertex = static_cast<std::size_t>(command.firstVertex);
        if (std::memcmp(indices.data() + index, o.indices.data() + index,
                        static_cast<std::size_t>(command.indexCount) * sizeof(int)) != 0 ||
            std::memcmp(vertices.data() + vertex, o.vertices.data() + vertex,
                        static_cast<std::size_t>(command.vertexCount) * sizeof(SDL_Vertex)) != 0) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(count);
}

// The plain way to draw: the whole picture is redrawn, whether or not prepare() found a change.
void SdlUiRenderer::draw(const World& world, int width, int height) {
    prepare(world, width, height);
    submit();
}

// Returns how many items at the start of the list the clear replaces, 0 or 1. The clear colour is
// written only when the result is 1, so otherwise the caller's own colour stands.
std::size_t SdlUiRenderer::takeBackground(int width, SDL_Color& clear) const {
    const auto& items = list_.getItems();
    if (items.empty()) return 0;
    const UI::DrawItem& item = items.front();
    const auto* image = dynamic_cast<const UI::Image*>(item.graphic);
    // A sprite, a gradient or a clip would give the pixels something other than one flat colour
    // over the whole picture.
    if (!image || image->getSprite() || gradientOf(image->getMaterial()) || item.isClipped) return 0;
    // drawItem() draws a mesh in addition to the graphic, and skipping the item would lose it.
    if (item.renderer && item.renderer->hasMesh()) return 0;
    Color color = multiply(multiply(image->getColor(), item.tint), {1.0f, 1.0f, 1.0f, item.alpha});
    // Opacity is judged on the rounded channel, as the vertices would carry it: an alpha of 0.999
    // becomes 255 and passes, 0.998 becomes 254 and does not.
    if (channel(color.a) != 255) return 0;
    // Only an upright rectangle over every pixel: the clear then gives the very same picture.
    const UI::Matrix2D& m = item.toScreen;
    if (m.b != 0.0f || m.c != 0.0f) return 0;
    UI::Rect r = image->getDrawRect();
    Vector2 lo = m.apply(Vector2{r.xMin(), r.yMin()});
    Vector2 hi = m.apply(Vector2{r.xMax(), r.yMax()});
    // Minimum and maximum are taken because a mirrored item swaps its corners. height_ is read
    // here, so prepare() has to set it before this call.
    if (std::min(lo.x, hi.x) > 0.0f || std::max(lo.x, hi.x) < static_cast<float>(width) || std::min(lo.y, hi.y) > 0.0f ||
        std::max(lo.y, hi.y) < static_cast<float>(height_)) {
        return 0;
    }
    clear = {channel(color.r), channel(color.g), channel(color.b), 255};
    return 1;
}

// Records the frame and returns whether it differs from the one recorded before. A partial submit
// draws only that difference, so after a changed frame that was not submitted, the next submit
// must be a whole one.
bool SdlUiRenderer::prepare(const World& world, int width, int height) {
    // The frame recorded last becomes the one to compare with, and the older one gives its storage
    // to the new frame.
    std::swap(frame_, previous_);
    frame_.clearAll();
    width_ = width;
    height_ = height;
    frame_.height = height;
    frame_.clear = {channel(clearColor_.r), channel(clearColor_.g), channel(clearColor_.b), 255};
    batchTexture_ = nullptr;
    // The batch marks are positions in the vectors just emptied, so they restart together with
    // them.
    batchVertex_ = 0;
    batchIndex_ = 0;
    isClipSet_ = false;
    list_.build(world);
    const auto& items = list_.getItems();
    // An item taken as the background is left out here because the clear already gives its colour.
    for (std::size_t i = takeBackground(width, frame_.clear); i < items.size(); ++i) drawItem(items[i]);
    // The last batch is still open and would otherwise be missing from the commands compared and
    // drawn below.
    flush();
    cache_.endFrame();
    frame_.isBuilt = true;
    const bool isChanged = !(frame_ == previous_);
    // In an unchanged frame all commands are still, so the comparison need not be run again.
    stillCommands_ = isChanged ? frame_.countSameCommands(previous_) : static_cast<int>(frame_.commands.size());
    // Unchanged frames are not counted, so the waits before saving and raising are measured in
    // changed frames.
    if (isChanged) watchStillCommands();
    return isChanged;
}

void SdlUiRenderer::watchStillCommands() {
    // The change reaches into the commands the saved picture holds, so the picture is out of date.
    // The watch starts over, and this frame is not part of it.
    if (isUnderValid_ && stillCommands_ < underCommands_) {
        isUnderValid_ = false;
        watchAnew();
        return;
    }
    ++framesWatched_;
    // The lowest count of the watch is kept, because only the commands below it stayed still
    // throughout: counts of 12, 9 and 15 leave 9.
    stillWatched_ = std::min(stillWatched_, stillCommands_);
}

// The count and the minimum are reset together, since the minimum speaks only for the frames
// counted with it.
void SdlUiRenderer::watchAnew() {
    framesWatched_ = 0;
    stillWatched_ = unknownStill;
}

void SdlUiRenderer::submit() {
    renderCalls_ = 3 + static_cast<int>(frame_.commands.size());
    blended_ = 0;
    copied_ = 0;
    // replay() sets no clip of its own when it starts at command 0 without a box, so a clip left
    // over from earlier drawing would cut the picture.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!isClearCovered()) {
        SDL_SetRenderDrawColor(renderer_, frame_.clear.r, frame_.clear.g, frame_.clear.b, 255);
        SDL_RenderClear(renderer_);
    }
    replay(nullptr);
    // The last clip of the frame may still be in force and must not leak into whatever the
    // renderer draws next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Decides whether submit() may leave out the clear. Its tests repeat those replayBlended() makes
// before it copies a quad, because the clear is given up in the expectation of that copy. Change
// the two together.
bool SdlUiRenderer::isClearCovered() {
    // An opaque picture copied over the whole picture first leaves nothing of the clear.
    if (!targetSurface_ || SDL_GetRenderTarget(renderer_) || frame_.commands.empty()) return false;
    const Command& command = frame_.commands.front();
    // Exactly one quad is accepted, with no clip before it, so the copy is sure to be the first
    // thing drawn and to be uncut.
    if (command.isClip || !command.texture || command.vertexCount != 4 || command.indexCount != 6) return false;
    const int* at = frame_.indices.data() + command.firstIndex;
    // findCopy() takes corners 0 and 2 as opposite ones, which holds for the index order quad()
    // writes.
    if (at[0] != 0 || at[1] != 1 || at[2] != 2 || at[3] != 0 || at[4] != 2 || at[5] != 3) return false;
    const SDL_Surface* pixels = cache_.getPixels(command.texture);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (!pixels || SDL_GetTextureBlendMode(command.texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
    const SDL_Vertex* quad = frame_.vertices.data() + command.firstVertex;
    SDL_Rect source{};
    SDL_Rect target{};
    const SDL_Rect whole{0, 0, targetSurface_->w, targetSurface_->h};
    return findCopy(quad, pixels->w, pixels->h, source, target) && target.w == source.w && target.h == source.h &&
           SDL_RectEquals(&target, &whole) && isOpaqueCopy(command.texture, *pixels, quad->color);
}

// The AND of the four channels is 255 only when each of them is, so this asks for opaque white:
// 255 & 254 is 254. targetSurface_ must be set, which both callers check first.
bool SdlUiRenderer::isOpaqueCopy(SDL_Texture* texture, const SDL_Surface& pixels, SDL_Color color) {
    return (color.r & color.g & color.b & color.a) == 255 && SoftwareBlend::canCopy(pixels, *targetSurface_) &&
           cache_.isOpaque(texture);
}

// Plays the commands from first up to, but not including, last; a negative last means to the end.
// With a box, drawing is held inside it, and the clips of the frame are narrowed to it.
void SdlUiRenderer::replay(const SDL_Rect* within, int first, int last) {
    // Outside the box nothing is drawn, so a command clipped away entirely is left out.
    bool isHidden = false;
    if (within) SDL_RenderSetClipRect(renderer_, within);
    else if (first > 0) SDL_RenderSetClipRect(renderer_, nullptr);
    // Straight into the picture only when it is what the renderer draws into now, within the
    // clip SDL would draw in.
    const bool isBlending = targetSurface_ && !SDL_GetRenderTarget(renderer_);
    // The clip in force is tracked here as well as set in SDL, because pixels written straight
    // into the picture do not pass SDL's clip.
    const SDL_Rect* current = within;
    SDL_Rect currentClip{};
    const int count = last < 0 ? static_cast<int>(frame_.commands.size()) : last;
    for (int i = 0; i < count; ++i) {
        const Command& command = frame_.commands[static_cast<std::size_t>(i)];
        // Below first only the clips count: the one in force at first is set.
        if (i < first && !command.isClip) continue;
        if (command.isClip) {
            if (!within) {
                // The pointer goes into the recorded frame, which does not change during a replay.
                current = command.isClipped ? &command.clip : nullptr;
                SDL_RenderSetClipRect(renderer_, current);
                continue;
            }
            // A command that lifts the clip falls back to the box, not to the whole picture: what
            // lies outside the box was not cleared and must keep its pixels.
            SDL_Rect clip = *within;
            // When the clip and the box do not meet, drawing is skipped until the next clip
            // command. No empty clip is handed to SDL, which may take one for no clip at all.
            isHidden = command.isClipped && !SDL_IntersectRect(&command.clip, within, &clip);
            if (!isHidden) SDL_RenderSetClipRect(renderer_, &clip);
            currentClip = clip;
            // current must point to something that outlives this turn of the loop, hence the copy
            // in currentClip.
            current = &currentClip;
            continue;
        }
        if (isHidden) continue;
        if (within) {
            const SDL_FRect& b = command.bounds;
            const auto left = static_cast<float>(within->x);
            const auto top = static_cast<float>(within->y);
            // The comparisons are strict, so geometry that merely touches the box is still drawn;
            // rounding could give it a pixel inside.
            if (b.x > left + static_cast<float>(within->w) || b.y > top + static_cast<float>(within->h) ||
                b.x + b.w < left || b.y + b.h < top) {
                continue;
            }
        }
        if (isBlending && command.texture && replayBlended(command, current)) continue;
        SDL_RenderGeometry(renderer_, command.texture, frame_.vertices.data() + command.firstVertex, command.vertexCount,
                           frame_.indices.data() + command.firstIndex, command.indexCount);
    }
}

// Draws the command's quads directly where it can and passes the others to SDL in between. True
// means the whole command is drawn; false means nothing of it is, so the caller can give all of it
// to SDL without drawing twice.
bool SdlUiRenderer::replayBlended(const Command& command, const SDL_Rect* clip) {
    const SDL_Surface* pixels = cache_.getPixels(command.texture);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (!pixels || SDL_GetTextureBlendMode(command.texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
    // An empty clip may mean no clip to SDL: leave it to SDL.
    if (clip && (clip->w <= 0 || clip->h <= 0)) return false;
    const int quads = command.vertexCount / 4;
    // Only pure runs of quads are taken, 4 vertices and 6 indices apiece: 12 vertices need 18
    // indices. A mesh with other counts goes to SDL.
    if (command.vertexCount != quads * 4 || command.indexCount != quads * 6) return false;
    const SDL_Vertex* vertices = frame_.vertices.data() + command.firstVertex;
    const int* indices = frame_.indices.data() + command.firstIndex;
    // Quads left to SDL go to it in runs, so that what is drawn keeps its order.
    int next = 0;
    for (int q = 0; q < quads; ++q) {
        const int* at = indices + q * 6;
        const int base = q * 4;
        // Indices count from the command's first vertex, so quad 2 has to read 8, 9, 10, 8, 10,
        // 11. Another order stays in the run for SDL.
        if (at[0] != base || at[1] != base + 1 || at[2] != base + 2 || at[3] != base || at[4] != base + 2 ||
            at[5] != base + 3) {
            continue;
        }
        const SDL_Vertex* quad = vertices + base;
        SDL_Rect source{};
        SDL_Rect target{};
        if (!findCopy(quad, pixels->w, pixels->h, source, target) || target.w != source.w || target.h != source.h) continue;
        // Blended untinted and unfaded, an opaque picture gives its own bytes: they are copied.
        const bool isCopied = isOpaqueCopy(command.texture, *pixels, quad->color);
        if (!isCopied && !blender_.canBlend(*pixels, *targetSurface_, quad->color)) continue;
        // next is the first quad not yet drawn. If quads 0 and 1 were left to SDL and quad 2 can
        // be drawn directly, these two go out as 12 indices first, and next then becomes 3.
        if (q > next) {
            SDL_RenderGeometry(renderer_, command.texture, vertices, command.vertexCount, indices + next * 6, (q - next) * 6);
        }
        // What SDL has queued lands first.
        SDL_RenderFlush(renderer_);
        if (isCopied) {
            SoftwareBlend::copy(*pixels, source, *targetSurface_, target.x, target.y, clip);
            ++copied_;
        } else {
            SoftwareBlend::blend(*pixels, source, *targetSurface_, target.x, target.y, clip, quad->color);
        }
        // Counts the copies too, so copied_ is a part of this number and not an addition to it.
        ++blended_;
        next = q + 1;
    }
    // next is at least 1 once a quad was drawn directly, so 0 means that nothing has been drawn
    // yet.
    if (next == 0) return false;
    // The quads after the last direct one are still owed to SDL.
    if (next < quads) {
        SDL_RenderGeometry(renderer_, command.texture, vertices, command.vertexCount, indices + next * 6, (quads - next) * 6);
    }
    return true;
}

// Finds the box around what differs between the two frames. False means that they are built
// differently and cannot be compared corner by corner, so everything must be redrawn; true with an
// empty box means that nothing differs.
bool SdlUiRenderer::findChanged(SDL_Rect& box) const {
    const Frame& before = previous_;
    if (!before.isBuilt || before.height != frame_.height || before.clear.r != frame_.clear.r ||
        before.clear.g != frame_.clear.g || before.clear.b != frame_.clear.b ||
        before.commands.size() != frame_.commands.size() || before.indices != frame_.indices ||
        before.vertices.size() != frame_.vertices.size()) {
        return false;
    }
    // The same commands, but for the textures they draw with.
    for (std::size_t i = 0; i < frame_.commands.size(); ++i) {
        // A copy is given the former texture so that the ordinary comparison can be used for all
        // the other fields.
        Command command = frame_.commands[i];
        command.texture = before.commands[i].texture;
        if (!(command == before.commands[i])) return false;
    }
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    bool isAny = false;
    auto extend = [&](const SDL_Vertex& v) {
        if (!isAny) {
            x0 = x1 = v.position.x;
            y0 = y1 = v.position.y;
            isAny = true;
            return;
        }
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    };
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0; };
    for (std::size_t index = 0; index < frame_.commands.size(); ++index) {
        const Command& command = frame_.commands[index];
        if (command.isClip) continue;
        // Another texture (a picture scaled anew to another size) changes all it draws.
        const bool isRetextured = command.texture != before.commands[index].texture;
        // A triangle that changed at one corner is redrawn where it was and where it is.
        for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            // Indices are relative to the command's first vertex. Both frames have equal indices
            // and ranges by now, so the same three positions serve for both.
            const std::size_t a = static_cast<std::size_t>(command.firstVertex + frame_.indices[static_cast<std::size_t>(i)]);
            const std::size_t b = static_cast<std::size_t>(command.firstVertex + frame_.indices[static_cast<std::size_t>(i) + 1]);
            const std::size_t c = static_cast<std::size_t>(command.firstVertex + frame_.indices[static_cast<std::size_t>(i) + 2]);
            if (!isRetextured && same(frame_.vertices[a], before.vertices[a]) && same(frame_.vertices[b], before.vertices[b]) &&
                same(frame_.vertices[c], before.vertices[c])) {
                continue;
            }
            for (std::size_t v : {a, b, c}) {
                extend(frame_.vertices[v]);
                extend(before.vertices[v]);
            }
        }
    }
    if (!isAny) {
        box = {0, 0, 0, 0};
        return true;
    }
    // A pixel of margin for the edges' coverage rounding.
    int left = static_cast<int>(std::floor(x0)) - 1;
    int top = static_cast<int>(std::floor(y0)) - 1;
    int right = static_cast<int>(std::ceil(x1)) + 1;
    int bottom = static_cast<int>(std::ceil(y1)) + 1;
    // For corners from x = 10.2 to 19.5, left is 9 and right is 21, which makes a width of 12. The
    // box may reach outside the picture; changedBox() cuts it.
    box = {left, top, right - left, bottom - top};
    return true;
}

// Draws the changed part into a texture that keeps the picture between frames, then copies that
// texture to the output. Without such a texture it draws the whole frame straight to the output.
void SdlUiRenderer::submitRetained(int width, int height, bool isWhole) {
    const SDL_Rect whole{0, 0, width, height};
    if (target_ && (targetWidth_ != width || targetHeight_ != height)) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
    if (!target_ && !isTargetUnsupported_) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        // A failure is remembered, so creation is not tried again for later frames.
        isTargetUnsupported_ = !target_;
        // A new texture holds no earlier frame, so a partial redraw would leave the rest of it
        // undefined.
        isWhole = true;
        targetWidth_ = width;
        targetHeight_ = height;
        // The target is copied as it is: no blending over what the output held.
        if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    }
    if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
        redrawn_ = whole;
        submit();
        return;
    }
    redrawn_ = changedBox(width, height, isWhole);
    // redraw() returns early for an empty box without setting the count, so it is zeroed here.
    renderCalls_ = 0;
    redraw(redrawn_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The copy is made even when nothing changed, because SDL does not promise that the output
    // keeps its pixels after a present.
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

// Redraws only what changed in the picture the renderer draws into, which must still hold the
// former frame unless isWhole is set. It also decides when to save the still lower layers, when to
// raise that saved picture and when to drop it.
void SdlUiRenderer::submitInPlace(int width, int height, bool isWhole) {
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect box = changedBox(width, height, isWhole);
    renderCalls_ = 0;
    // Saving reads and writes the surface's memory directly, so the surface must be the picture
    // being drawn, in the size asked for, and of 4 bytes a pixel like the saved one.
    const bool canSave = inPlaceSurface_ && inPlaceSurface_->w == width && inPlaceSurface_->h == height &&
                         inPlaceSurface_->format->BytesPerPixel == 4 && !SDL_GetRenderTarget(renderer_);
    // A glyph written into a page the layers below may draw from.
    if (isUnderValid_ && (!canSave || cache_.getPageUpdates() != underPages_)) {
        isUnderValid_ = false;
        watchAnew();
    }
    // After a restart the watch holds no real count yet, so this frame's own count and its number
    // of commands bound the result.
    const int still = std::min({stillWatched_, stillCommands_, static_cast<int>(frame_.commands.size())});
    const int watched = isUnderValid_ ? framesBeforeRaising : framesBeforeSaving;
    if (canSave && framesWatched_ >= watched) {
        // A valid saved picture is replaced only by one that holds more. If it has 5 commands and
        // at least 8 stayed still for 120 changed frames, it is made anew with 8.
        if (still > (isUnderValid_ ? underCommands_ : 0)) {
            redrawn_ = whole;
            redrawKeepingUnder(width, height, still);
            return;
        }
        // Nothing stayed still enough: watch the frames to come.
        watchAnew();
    }
    // Commands below this one are already in the saved picture and are not drawn again, so they
    // need not widen the box either.
    const int first = isUnderValid_ ? underCommands_ : 0;
    if (box.w > 0 && box.h > 0 && !SDL_RectEquals(&box, &whole)) growOverScaledCopies(box, whole, first);
    redrawn_ = box;
    if (isUnderValid_) {
        redrawOverUnder(whole, box);
        return;
    }
    // For the whole picture submit() can clear everything or leave the clear out, and no box has
    // to be respected.
    if (SDL_RectEquals(&box, &whole)) {
        submit();
        return;
    }
    redraw(box);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Puts the saved lower layers back inside the box, which removes the old upper layers there, and
// replays just the commands above. It counts on the first underCommands_ commands being the ones
// that were saved, which watchStillCommands() checks for a changed frame.
void SdlUiRenderer::redrawOverUnder(const SDL_Rect& whole, const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    const bool isAll = SDL_RectEquals(&box, &whole);
    // The copy below writes to memory at once, so drawing still queued in SDL would otherwise land
    // on top of it.
    SDL_RenderFlush(renderer_);
    copyBox(*under_, *inPlaceSurface_, box);
    renderCalls_ = 1 + static_cast<int>(frame_.commands.size()) - underCommands_;
    blended_ = 0;
    copied_ = 0;
    // Starting above 0 makes replay() go through the earlier clip commands too, so the clip in
    // force at that point is set again.
    replay(isAll ? nullptr : &box, underCommands_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Draws the whole frame in two parts and saves the picture between them: the first count commands,
// the copy, then the rest.
void SdlUiRenderer::redrawKeepingUnder(int width, int height, int count) {
    // copyBox() moves raw bytes, so a saved picture of another size or pixel format cannot be used
    // again.
    if (under_ && (under_->w != width || under_->h != height || under_->format->format != inPlaceSurface_->format->format)) {
        SDL_FreeSurface(under_);
        under_ = nullptr;
    }
    if (!under_) under_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, inPlaceSurface_->format->format);
    // Restarted before the check below, so that a failed allocation is tried again after a full
    // wait and not in the very next frame.
    watchAnew();
    if (!under_) {
        submit();
        return;
    }
    renderCalls_ = 4 + static_cast<int>(frame_.commands.size());
    blended_ = 0;
    copied_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, frame_.clear.r, frame_.clear.g, frame_.clear.b, 255);
    SDL_RenderClear(renderer_);
    replay(nullptr, 0, count);
    // The lower layers must really be in the surface before it is copied; SDL may still have them
    // queued.
    SDL_RenderFlush(renderer_);
    copyBox(*inPlaceSurface_, *under_, {0, 0, width, height});
    isUnderValid_ = true;
    underCommands_ = count;
    // A glyph added to a page later raises the cache's count above this one, and submitInPlace()
    // then drops the saved picture.
    underPages_ = cache_.getPageUpdates();
    replay(nullptr, count);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// The part of the picture to redraw: all of it when asked for or when the frames cannot be
// compared, otherwise the changed box cut to the picture.
SDL_Rect SdlUiRenderer::changedBox(int width, int height, bool isWhole) const {
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect box = whole;
    if (isWhole || !findChanged(box)) return whole;
    SDL_Rect within{0, 0, 0, 0};
    // This covers both a box with no area, when nothing changed, and a change lying wholly outside
    // the picture.
    if (!SDL_IntersectRect(&box, &whole, &within)) return {0, 0, 0, 0};
    return within;
}

void SdlUiRenderer::redraw(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    renderCalls_ = 3 + static_cast<int>(frame_.commands.size());
    // Only the box is cleared: the rest keeps the frame before.
    SDL_RenderSetClipRect(renderer_, &box);
    // The background has to replace the old pixels, so it is written without blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, frame_.clear.r, frame_.clear.g, frame_.clear.b, 255);
    // SDL_RenderClear ignores the clip and would wipe the whole target, so the box is filled as a
    // rectangle.
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    replay(&box);
}

// A quad that SDL scales comes out differently when the clip cuts it, so redrawing just a part of
// one could leave a seam. The box is widened until each scaled copy it meets, from command first
// on, is inside it as far as that copy's own clip shows it.
void SdlUiRenderer::growOverScaledCopies(SDL_Rect& box, const SDL_Rect& whole, int first) const {
    auto isScaledCopy = [](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int w, int h, SDL_Rect& out) {
        // One colour and upright, as SDL takes a quad for a rectangle (this is half of one).
        if (std::memcmp(&a.color, &b.color, sizeof(SDL_Color)) != 0 || std::memcmp(&a.color, &c.color, sizeof(SDL_Color)) != 0) {
            return false;
        }
        const float x0 = std::min({a.position.x, b.position.x, c.position.x});
        const float x1 = std::max({a.position.x, b.position.x, c.position.x});
        const float y0 = std::min({a.position.y, b.position.y, c.position.y});
        const float y1 = std::max({a.position.y, b.position.y, c.position.y});
        for (const SDL_Vertex* v : {&a, &b, &c}) {
            // Each corner must lie on one of the two outer values in both directions; a turned or
            // skewed triangle fails this.
            if ((v->position.x != x0 && v->position.x != x1) || (v->position.y != y0 && v->position.y != y1)) return false;
        }
        const float u0 = std::min({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
        const float u1 = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
        const float v0 = std::min({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
        const float v1 = std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
        out = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
        // Copied at its own size from whole texels, it is cut exactly; anything else may be scaled.
        const float texels[4] = {u0 * static_cast<float>(w), v0 * static_cast<float>(h), u1 * static_cast<float>(w),
                                 v1 * static_cast<float>(h)};
        bool isWholeTexels = true;
        for (float t : texels) isWholeTexels = isWholeTexels && t == std::floor(t);
        // A quad from x = 10 to 42 that shows texels 0 to 32 is 32 wide on both sides and counts
        // as unscaled. Drawn 40 wide, it does not.
        const bool isOwnSize = isWholeTexels && x0 == std::floor(x0) && y0 == std::floor(y0) &&
                               x1 - x0 == texels[2] - texels[0] && y1 - y0 == texels[3] - texels[1];
        return !isOwnSize;
    };
    // Growing can bring in a copy that an earlier step passed over, so the list is walked until
    // nothing is added. The box only gets larger and the parts added lie within the picture, so
    // this comes to an end.
    bool isGrown = true;
    while (isGrown) {
        isGrown = false;
        SDL_Rect clip = whole;
        for (std::size_t index = 0; index < frame_.commands.size(); ++index) {
            const Command& command = frame_.commands[index];
            // Clip commands are followed even below first, because the clip they leave applies to
            // the commands after it.
            if (static_cast<int>(index) < first && !command.isClip) continue;
            if (command.isClip) {
                clip = whole;
                if (command.isClipped && !SDL_IntersectRect(&command.clip, &whole, &clip)) clip = {0, 0, 0, 0};
                continue;
            }
            if (!command.texture || clip.w <= 0 || clip.h <= 0) continue;
            const SDL_FRect& b = command.bounds;
            if (b.x > static_cast<float>(box.x + box.w) || b.y > static_cast<float>(box.y + box.h) ||
                b.x + b.w < static_cast<float>(box.x) || b.y + b.h < static_cast<float>(box.y)) {
                continue;
            }
            int w = 0;
            int h = 0;
            if (SDL_QueryTexture(command.texture, nullptr, nullptr, &w, &h) != 0) continue;
            for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
                const auto at = [&](int k) -> const SDL_Vertex& {
                    return frame_.vertices[static_cast<std::size_t>(command.firstVertex +
                                                                    frame_.indices[static_cast<std::size_t>(i + k)])];
                };
                SDL_Rect copy{};
                if (!isScaledCopy(at(0), at(1), at(2), w, h, copy)) continue;
                SDL_Rect cut{};
                // Just the part the clip lets through counts, since the rest of the copy is not
                // visible.
                if (!SDL_IntersectRect(&copy, &clip, &cut) || !SDL_HasIntersection(&cut, &box)) continue;
                SDL_Rect both{};
                SDL_UnionRect(&box, &cut, &both);
                // The copy is already inside the box. Marking it as growth would keep the loop
                // going for ever.
                if (SDL_RectEquals(&both, &box)) continue;
                // The union is the smallest box around both: a box of 20 x 20 at 0,0 and a cut of
                // 30 x 30 at 10,10 give 40 x 40 at 0,0.
                box = both;
                isGrown = true;
            }
        }
    }
}

// Null stands for untextured geometry and separates batches like a texture does. Items that share
// a texture and a clip run on in one batch and become one command.
void SdlUiRenderer::useTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
}

// Closes the open batch into a command. It has to run before the texture or the clip changes, and
// once at the end of the frame.
void SdlUiRenderer::flush() {
    const int vertices = static_cast<int>(frame_.vertices.size());
    const int indices = static_cast<int>(frame_.indices.size());
    // Vertices without a triangle, as from a mesh whose indices were all refused, make no command;
    // the marks below still move past them.
    if (indices > batchIndex_ && vertices > batchVertex_) {
        Command command;
        command.texture = batchTexture_;
        command.firstVertex = batchVertex_;
        command.vertexCount = vertices - batchVertex_;
        command.firstIndex = batchIndex_;
        command.indexCount = indices - batchIndex_;
        float x0 = frame_.vertices[static_cast<std::size_t>(batchVertex_)].position.x;
        float y0 = frame_.vertices[static_cast<std::size_t>(batchVertex_)].position.y;
        float x1 = x0;
        float y1 = y0;
        for (int i = batchVertex_ + 1; i < vertices; ++i) {
            const SDL_FPoint& p = frame_.vertices[static_cast<std::size_t>(i)].position;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // replay() and growOverScaledCopies() use these bounds to pass over commands that lie away
        // from the box.
        command.bounds = {x0, y0, x1 - x0, y1 - y0};
        frame_.commands.push_back(command);
    }
    batchVertex_ = vertices;
    batchIndex_ = indices;
}

// Records a clip command when the item's clip differs from the one in force. The batch is flushed
// before that, because its geometry belongs to the old clip.
void SdlUiRenderer::setClip(const UI::DrawItem& item) {
    if (!item.isClipped) {
        if (!isClipSet_) return;
        flush();
        isClipSet_ = false;
        Command command;
        command.isClip = true;
        frame_.commands.push_back(command);
        return;
    }
    // The canvas counts y upwards from the bottom; SDL downwards from the top.
    int x0 = static_cast<int>(std::floor(item.clip.xMin()));
    int x1 = static_cast<int>(std::ceil(item.clip.xMax()));
    // Low edges are rounded down and high edges up, so a partly covered pixel stays inside. With a
    // height of 600, a clip from y = 99.5 to 500.5 gives top 99 and bottom 501.
    int top = static_cast<int>(std::floor(static_cast<float>(height_) - item.clip.yMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - item.clip.yMin()));
    // A reversed clip gets a size of zero instead of a negative one.
    SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // An equal clip leaves the batch open, so neighbours under one mask can still be drawn
    // together.
    if (isClipSet_ && clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
    flush();
    isClipSet_ = true;
    clip_ = clip;
    Command command;
    command.isClip = true;
    command.isClipped = true;
    command.clip = clip;
    frame_.commands.push_back(command);
}

void SdlUiRenderer::drawItem(const UI::DrawItem& item) {
    // Leaving before setClip() keeps an invisible item from breaking the batch.
    if (item.alpha <= 0.0f) return;
    setClip(item);
    if (item.graphic) {
        // The kind of graphic picks the method; a graphic of some other kind draws nothing by
        // itself.
        if (dynamic_cast<const UI::Image*>(item.graphic)) drawImage(item);
        else if (dynamic_cast<const UI::Text*>(item.graphic)) drawText(item);
        else if (dynamic_cast<const Anim::SkeletonAnimation*>(item.graphic)) drawSkeleton(item);
    }
    // The mesh comes in addition to the graphic and after it, so it lies on top.
    if (item.renderer && item.renderer->hasMesh()) drawMesh(item);
}

// Takes a local point to SDL's screen. The canvas counts y from the bottom, so at a height of 600
// a y of 150 becomes 450.
SDL_Vertex SdlUiRenderer::vertex(const UI::DrawItem& item, Vector2 local, Color color, float u, float v) const {
    Vector2 screen = item.toScreen.apply(local);
    SDL_Vertex out;
    out.position = {screen.x, static_cast<float>(height_) - screen.y};
    out.color = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    out.tex_coord = {u, v};
    return out;
}

// Adds four corners as two triangles. The corners must come in the order top left, top right,
// bottom right, bottom left: snapUpright(), findCopy() and the direct copies all read them that
// way.
void SdlUiRenderer::quad(const UI::DrawItem& item, SDL_Texture* texture, const Corner (&corners)[4], Color color,
                         const UI::Material* gradient, const UI::Rect& gradientBounds) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        // A gradient is worked out at the corners alone, and the triangles blend the colours
        // between them.
        Color at = gradient ? multiply(gradientAt(*gradient, gradientBounds, c.local), color) : color;
        v[i] = vertex(item, c.local, at, c.u, c.v);
    }
    // Snapping comes before the search for a scaled copy, because the size of that copy is read
    // from the corners.
    if (cache_.isSoftware()) snapUpright(v);
    if (texture && !gradient && cache_.isSoftware()) texture = usePrescaled(texture, v);
    useTexture(texture);
    // Taken after useTexture(), which may close the batch and move its start. In a batch that
    // began at vertex 40 with 48 vertices recorded, base is 8 and the indices are 8, 9, 10, 8, 10,
    // 11.
    int base = static_cast<int>(frame_.vertices.size()) - batchVertex_;
    for (const SDL_Vertex& corner : v) frame_.vertices.push_back(corner);
    for (int i : {0, 1, 2, 0, 2, 3}) frame_.indices.push_back(base + i);
}

void SdlUiRenderer::snapUpright(SDL_Vertex (&v)[4]) {
    // SDL's software renderer copies an upright quad as a rectangle, its corner and its size
    // each cut to whole pixels, so the parts of a sliced picture at a scale of fractional
    // pixels would leave a column between them. Each edge goes to its nearest whole pixel
    // instead, so parts side by side meet. A renderer of triangles needs none of it.
    SDL_FPoint& a = v[0].position;
    SDL_FPoint& b = v[2].position;
    // A turned or skewed quad is left as it is: its edges follow no pixel row or column.
    if (v[1].position.x != b.x || v[1].position.y != a.y || v[3].position.x != a.x || v[3].position.y != b.y) return;
    // For a part from x = 10.6 to 31.2, cutting gives a start of 10 and a width of 20, which ends
    // at 30 while the next part starts at 31. Rounding gives 11 to 31, and the next part starts at
    // 31 too.
    const float x0 = std::round(a.x), y0 = std::round(a.y), x1 = std::round(b.x), y1 = std::round(b.y);
    v[0].position = {x0, y0};
    v[1].position = {x1, y0};
    v[2].position = {x1, y1};
    v[3].position = {x0, y1};
}

// Works out the rectangles SDL's software renderer would copy for this quad. On false, source and
// target are left unwritten. Sizes may differ on true, so callers that need an unscaled copy
// compare them.
bool SdlUiRenderer::findCopy(const SDL_Vertex* v, int textureWidth, int textureHeight, SDL_Rect& source,
                             SDL_Rect& target) {
    // SDL's software renderer copies an upright quad of one colour as a rectangle: source
    // texels and target pixels truncated to whole numbers.
    const SDL_FPoint& a = v[0].position;
    const SDL_FPoint& b = v[2].position;
    if (v[1].position.x != b.x || v[1].position.y != a.y || v[3].position.x != a.x || v[3].position.y != b.y) {
        return false;
    }
    // Corner 0 must be the top left one, so an empty or mirrored quad is refused, as is one whose
    // corners differ in colour.
    if (!(a.x < b.x) || !(a.y < b.y) || std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) != 0 ||
        std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) != 0 ||
        std::memcmp(&v[0].color, &v[3].color, sizeof(SDL_Color)) != 0) {
        return false;
    }
    const SDL_FPoint& ua = v[0].tex_coord;
    const SDL_FPoint& ub = v[2].tex_coord;
    if (v[1].tex_coord.x != ub.x || v[1].tex_coord.y != ua.y || v[3].tex_coord.x != ua.x || v[3].tex_coord.y != ub.y ||
        !(ua.x >= 0.0f && ub.x <= 1.0f && ua.y >= 0.0f && ub.y <= 1.0f && ua.x < ub.x && ua.y < ub.y)) {
        return false;
    }
    const auto w = static_cast<float>(textureWidth);
    const auto h = static_cast<float>(textureHeight);
    const float texels[4] = {ua.x * w, ua.y * h, ub.x * w, ub.y * h};
    // Whole texels only, so that no rounding of SDL's is in question.
    for (float t : texels) {
        // On a texture 64 wide, u = 0.25 is texel 16 and passes, while u = 0.3 is 19.2 and does
        // not.
        if (t != std::floor(t)) return false;
    }
    source = {static_cast<int>(texels[0]), static_cast<int>(texels[1]), static_cast<int>(texels[2] - texels[0]),
              static_cast<int>(texels[3] - texels[1])};
    target = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
    return true;
}

// Returns the texture to draw with. If that is the one passed in, the corners are untouched; if it
// is a scaled copy, they have been rewritten to fit it, so the caller must use both together.
SDL_Texture* SdlUiRenderer::usePrescaled(SDL_Texture* texture, SDL_Vertex (&v)[4]) {
    // A quad SDL copies as a rectangle of another size is scaled anew at every draw; the same
    // pixels come from a copy scaled once and drawn at its own size.
    int w = 0;
    int h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return texture;
    SDL_Rect source{};
    SDL_Rect target{};
    if (!findCopy(v, w, h, source, target)) return texture;
    // An opaque picture tinted without fading gets its tint in the copy: SDL's tinted copy
    // multiplies every texel anew at each draw, a plain one only copies them.
    const SDL_Color tint = v[0].color;
    // White needs no tinted copy. The cache is asked about opacity last, just for quads whose
    // colour could go into a copy.
    const bool isTintKept = tint.a == 255 && (tint.r & tint.g & tint.b) != 255 && cache_.isOpaque(texture);
    // Drawn at its own size and with no tint to keep, the texture gains nothing from a copy.
    if (target.w == source.w && target.h == source.h && !isTintKept) return texture;
    // Untinted, SDL blends a copy it scales to the nearest texel through another blitter than
    // one it does not scale, a shade apart; tinted, or scaled smoothly, through the same.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode == SDL_ScaleModeNearest && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return texture;
    // Inside the picture and the clip, or SDL would cut the source and scale it otherwise.
    const SDL_Rect bounds = isClipSet_ ? clip_ : SDL_Rect{0, 0, width_, height_};
    if (target.x < std::max(0, bounds.x) || target.y < std::max(0, bounds.y) ||
        target.x + target.w > std::min(width_, bounds.x + bounds.w) ||
        target.y + target.h > std::min(height_, bounds.y + bounds.h)) {
        return texture;
    }
    // With the tint kept in an opaque copy, drawing it can come down to moving bytes if it already
    // has the target's format. Format 0 keeps the texture's own.
    const std::uint32_t format = isTintKept && targetSurface_ ? targetSurface_->format->format : 0;
    SDL_Texture* scaled = cache_.scaled(texture, source, target.w, target.h, isTintKept ? tint : SDL_Color{255, 255, 255, 255}, format);
    // The cache has no copy yet or does not keep one, so the texture is drawn as it is with its
    // corners unchanged.
    if (!scaled) return texture;
    if (isTintKept) {
        // The tint is in the copy's pixels now; left on the corners it would be applied a second
        // time.
        for (SDL_Vertex& corner : v) corner.color = {255, 255, 255, 255};
    }
    const float x0 = static_cast<float>(target.x);
    const float y0 = static_cast<float>(target.y);
    const float x1 = static_cast<float>(target.x + target.w);
    const float y1 = static_cast<float>(target.y + target.h);
    v[0].position = {x0, y0};
    v[1].position = {x1, y0};
    v[2].position = {x1, y1};
    v[3].position = {x0, y1};
    // The copy holds just the source part, so the corners span the whole of it from 0 to 1.
    v[0].tex_coord = {0.0f, 0.0f};
    v[1].tex_coord = {1.0f, 0.0f};
    v[2].tex_coord = {1.0f, 1.0f};
    v[3].tex_coord = {0.0f, 1.0f};
    return scaled;
}

void SdlUiRenderer::drawImage(const UI::DrawItem& item) {
    const auto& image = static_cast<const UI::Image&>(*item.graphic);
    Color color = multiply(multiply(image.getColor(), item.tint), {1.0f, 1.0f, 1.0f, item.alpha});
    UI::Rect r = image.getDrawRect();
    // An empty rectangle covers no pixel, so no sprite is looked up for it either.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    SDL_Texture* texture = nullptr;
    // Without a sprite, or with one the cache has no texture for, texture stays null and the image
    // is drawn as a plain fill.
    if (const auto& sprite = image.getSprite()) texture = cache_.sprite(*sprite);
    if (texture && image.isSliced()) {
        const UI::Image::Slices slices = image.getSlices();
        for (int i = 0; i < slices.count; ++i) {
            const UI::Image::Slice& s = slices.parts[static_cast<std::size_t>(i)];
            const Corner corners[4] = {{{s.rect.xMin(), s.rect.yMax()}, s.u0, s.v0},
                                       {{s.rect.xMax(), s.rect.yMax()}, s.u1, s.v0},
                                       {{s.rect.xMax(), s.rect.yMin()}, s.u1, s.v1},
                                       {{s.rect.xMin(), s.rect.yMin()}, s.u0, s.v1}};
            // The gradient is measured over the whole rectangle and not over this slice, so it
            // runs on from one part to the next.
            quad(item, texture, corners, color, gradientOf(image.getMaterial()), image.rectTransform()->getRect());
        }
        return;
    }
    // The right edge takes this share of the texture: at a fill of 0.25, the leftmost quarter is
    // shown in the drawn rectangle.
    float u = image.getFillAmount();
    // Texture v runs downwards, the canvas upwards.
    const Corner corners[4] = {{{r.xMin(), r.yMax()}, 0.0f, 0.0f},
                               {{r.xMax(), r.yMax()}, u, 0.0f},
                               {{r.xMax(), r.yMin()}, u, 1.0f},
                               {{r.xMin(), r.yMin()}, 0.0f, 1.0f}};
    quad(item, texture, corners, color, gradientOf(image.getMaterial()), image.rectTransform()->getRect());
}

void SdlUiRenderer::drawText(const UI::DrawItem& item) {
    const auto& text = static_cast<const UI::Text&>(*item.graphic);
    // The list is a member, so its storage is used again for the next text.
    text.getPlacedGlyphs(glyphs_);
    if (glyphs_.empty()) return;
    float scale = scaleOf(item.toScreen);
    // glyphQuad() divides by the scale, so a text shrunk to nothing must leave here.
    if (scale <= 0.0f) return;
    float fontSize = text.getLayout().fontSize;
    // Glyphs are rasterised at the size they have on the screen, so they need no scaling when
    // drawn: a font size of 18 at a scale of 1.5 asks for 27 pixels.
    int pixels = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    Color tint = multiply(item.tint, {1.0f, 1.0f, 1.0f, item.alpha});
    auto drawGlyphs = [&](Vector2 offset, const Color* outline) {
        for (const auto& placed : glyphs_) {
            const SdlTextureCache::Glyph* glyph = cache_.glyph(placed.codepoint, placed.isBold, pixels);
            if (!glyph) continue;
            // The outline has its own colour but follows the opacity of each glyph, so letters
            // that fade take their outline with them.
            Color color = outline ? Color{outline->r, outline->g, outline->b, outline->a * placed.color.a} : placed.color;
            glyphQuad(item, *glyph, placed.x + offset.x, placed.y + offset.y, scale, multiply(color, tint));
        }
    };
    // The outline is the glyphs stamped around a circle and a half circle under the text: no
    // second font face to rasterise, and the headless picture gets it too.
    const float outlineWidth = text.getOutlineWidth() * fontSize;
    // The width is in canvas units and the test in pixels. An outline under half a pixel is left
    // out: 1 unit at a scale of 0.4 is 0.4 pixels.
    if (outlineWidth * scale >= 0.5f) {
        const Color outline = text.getOutlineColor();
        // Sixteen stamps on two circles make 32 quads a glyph, and the text itself adds one more.
        constexpr int steps = 16;
        for (float radius : {outlineWidth, outlineWidth * 0.5f}) {
            for (int i = 0; i < steps; ++i) {
                const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
                drawGlyphs({radius * std::cos(angle), radius * std::sin(angle)}, &outline);
            }
        }
    }
    // Drawn last, so that the letters lie over their outline.
    drawGlyphs({0.0f, 0.0f}, nullptr);
}

// The glyph's measures are in screen pixels and the pen is in canvas units, so they are divided by
// the scale and the item's transform multiplies them back. A glyph 12 pixels wide at a scale of
// 1.5 is 8 units.
void SdlUiRenderer::glyphQuad(const UI::DrawItem& item, const SdlTextureCache::Glyph& glyph, float penX,
                              float baseline, float scale, Color color) {
    float left = penX + static_cast<float>(glyph.left) / scale;
    float top = baseline + static_cast<float>(glyph.ascent) / scale;
    float right = left + static_cast<float>(glyph.width) / scale;
    float bottom = top - static_cast<float>(glyph.height) / scale;
    const Corner corners[4] = {{{left, top}, glyph.u0, glyph.v0},
                               {{right, top}, glyph.u1, glyph.v0},
                               {{right, bottom}, glyph.u1, glyph.v1},
                               {{left, bottom}, glyph.u0, glyph.v1}};
    quad(item, glyph.texture, corners, color, nullptr, {});
}

void SdlUiRenderer::drawMesh(const UI::DrawItem& item) {
    const UI::Mesh& mesh = item.renderer->getMesh();
    const auto& points = mesh.getVertices();
    const auto& triangles = mesh.getTriangles();
    Color color = multiply(item.tint, {1.0f, 1.0f, 1.0f, item.alpha});
    if (item.graphic) color = multiply(color, item.graphic->getColor());
    const UI::Material* gradient = gradientOf(item.renderer->getMaterial());
    UI::Rect bounds;
    // The gradient runs over the extent of the mesh's own points, not over the item's rectangle.
    if (gradient && !points.empty()) {
        Vector2 lo = points.front().xy();
        Vector2 hi = lo;
        for (const auto& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        bounds = UI::Rect::fromMinMax(lo, hi);
    }
    // Has to come before base is taken, since it may close the batch and start another.
    useTexture(nullptr);
    int base = static_cast<int>(frame_.vertices.size()) - batchVertex_;
    // All points are added, used or not, so that the triangle indices keep their meaning after
    // base is added.
    for (const auto& p : points) {
        Color at = gradient ? multiply(gradientAt(*gradient, bounds, p.xy()), color) : color;
        frame_.vertices.push_back(vertex(item, p.xy(), at, 0.0f, 0.0f));
    }
    int count = static_cast<int>(points.size());
    // Whole triangles only, and only with indices that exist.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // One index out of range drops its whole triangle. The comparisons of frames look vertices
        // up by these indices without a check, so a bad one must not be recorded.
        if (triangles[i] < 0 || triangles[i] >= count || triangles[i + 1] < 0 || triangles[i + 1] >= count ||
            triangles[i + 2] < 0 || triangles[i + 2] >= count) {
            continue;
        }
        frame_.indices.insert(frame_.indices.end(), {base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]});
    }
}

void SdlUiRenderer::drawSkeleton(const UI::DrawItem& item) {
    const auto& skeleton = static_cast<const Anim::SkeletonAnimation&>(*item.graphic);
    const auto& data = skeleton.getSkeletonData();
    if (!data) return;
    Color color = multiply(multiply(skeleton.getColor(), item.tint), {1.0f, 1.0f, 1.0f, item.alpha});
    float w = data->getWidth();
    float h = data->getHeight();
    // The box is centred on the item's local origin.
    UI::Rect box{-w * 0.5f, -h * 0.5f, w, h};
    auto entry = skeleton.getCurrent(0);
    // A sprite strip: frames side by side, each animation showing its range over its duration.
    if (!data->getSpritePath().empty() && data->getFrameCount() > 0) {
        if (SDL_Texture* texture = cache_.sprite(data->getSpritePath())) {
            // With nothing playing, the first frame of the strip is shown.
            int frame = 0;
            if (entry) {
                const auto& animation = entry->getAnimation();
                int frames = animation.lastFrame - animation.firstFrame + 1;
                // An animation without a duration counts as finished, which shows its last frame
                // and avoids dividing by zero.
                float progress = animation.duration > 0.0f ? entry->getTrackTime() / animation.duration : 1.0f;
                // For frames 4 to 11, half a second into a duration of 2 gives 0.25 * 8 = 2, so
                // frame 6 is shown. The clamp holds the last frame once the time reaches the end.
                frame = animation.firstFrame + std::clamp(static_cast<int>(progress * static_cast<float>(frames)), 0, frames - 1);
            }
            // The strip is cut into equal columns: frame 6 of 12 spans u from 0.5 to about 0.583.
            float u0 = static_cast<float>(frame) / static_cast<float>(data->getFrameCount());
            float u1 = static_cast<float>(frame + 1) / static_cast<float>(data->getFrameCount());
            const Corner corners[4] = {{{box.xMin(), box.yMax()}, u0, 0.0f},
                                       {{box.xMax(), box.yMax()}, u1, 0.0f},
                                       {{box.xMax(), box.yMin()}, u1, 1.0f},
                                       {{box.xMin(), box.yMin()}, u0, 1.0f}};
            quad(item, texture, corners, color, nullptr, {});
            return;
        }
    }
    // The placeholder: a translucent box of the skeleton's size with a frame and the name
    // of what it plays.
    const Corner fill[4] = {{{box.xMin(), box.yMax()}, 0, 0},
                            {{box.xMax(), box.yMax()}, 0, 0},
                            {{box.xMax(), box.yMin()}, 0, 0},
                            {{box.xMin(), box.yMin()}, 0, 0}};
    quad(item, nullptr, fill, multiply(color, {1.0f, 1.0f, 1.0f, 0.35f}), nullptr, {});
    // The border is a fiftieth of the longer side and has the same thickness on all four edges.
    float line = std::max(w, h) * 0.02f;
    const UI::Rect edges[4] = {{box.xMin(), box.yMax() - line, w, line},
                               {box.xMin(), box.yMin(), w, line},
                               {box.xMin(), box.yMin(), line, h},
                               {box.xMax() - line, box.yMin(), line, h}};
    for (const UI::Rect& e : edges) {
        const Corner edge[4] = {{{e.xMin(), e.yMax()}, 0, 0},
                                {{e.xMax(), e.yMax()}, 0, 0},
                                {{e.xMax(), e.yMin()}, 0, 0},
                                {{e.xMin(), e.yMin()}, 0, 0}};
        quad(item, nullptr, edge, color, nullptr, {});
    }
    std::string label = entry ? entry->getAnimationName() : data->getName();
    // The label is bounded by both sides of the box: for a width of 200 and a height of 300 it is
    // min(60, 24) = 24 units high.
    drawLabel(item, label, box.center(), std::min(h * 0.2f, w * 0.12f), color);
}

// Goes through the text twice, first to add up its width and then to draw it centred. Both passes
// must treat characters alike, or the label would sit off centre.
void SdlUiRenderer::drawLabel(const UI::DrawItem& item, const std::string& text, Vector2 centre, float height,
                              Color color) {
    float scale = scaleOf(item.toScreen);
    int pixels = static_cast<int>(std::lround(height * scale));
    // Text under four pixels is left out. This also stops a scale of zero, by which the lines
    // below divide.
    if (pixels < 4) return;
    float width = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        Utf8::Step step = Utf8::next(text, at);
        at += step.length;
        // Bytes that are not valid UTF-8 count as the replacement character, here as in the
        // drawing pass.
        width += static_cast<float>(cache_.advance(step.isIllFormed ? U'\uFFFD' : step.codePoint, false, pixels)) / scale;
    }
    float pen = centre.x - width * 0.5f;
    // The baseline lies below the middle so that the letters look centred: 7 units below it for a
    // height of 20.
    float baseline = centre.y - height * 0.35f;
    for (std::size_t at = 0; at < text.size();) {
        Utf8::Step step = Utf8::next(text, at);
        at += step.length;
        char32_t c = step.isIllFormed ? U'\uFFFD' : step.codePoint;
        if (const SdlTextureCache::Glyph* glyph = cache_.glyph(c, false, pixels)) {
            glyphQuad(item, *glyph, pen, baseline, scale, color);
        }
        // The pen moves on even when there was no glyph to draw, which is what leaves room for a
        // space.
        pen += static_cast<float>(cache_.advance(c, false, pixels)) / scale;
    }
}

} // namespace Engine
