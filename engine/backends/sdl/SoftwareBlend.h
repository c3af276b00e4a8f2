#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

// Blends a texture part onto a picture of the software renderer as SDL's blitters blend it,
// pixel for pixel, but without their per-pixel format decoding: SDL takes its slowest blitter
// for a tinted or faded copy into a picture of 8-bit channels, and the game tints most of
// what it draws. Each kind of blend is first tried on a probe against SDL's own blit, and is
// taken only where the two give the same bytes.
class SoftwareBlend {
public:
    // True when blend draws source onto target with this modulation as SDL would: 32-bit
    // pixels of four 8-bit channels on both sides and a probe that matched.
    bool canBlend(const SDL_Surface& source, const SDL_Surface& target, SDL_Color modulation);

    // Blends the part from of source onto target at (x, y), both of the same size, within clip
    // (in the target, the target's bounds when null): SDL_BlitSurface with the source's blend
    // mode SDL_BLENDMODE_BLEND, colour mod and alpha mod of modulation. Only for what canBlend
    // takes.
    static void blend(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, int x, int y,
                      const SDL_Rect* clip, SDL_Color modulation);

    // True when copy can stand for blend of an opaque source untinted and unfaded: four 8-bit
    // channels in one format on both sides, so that blending gives the source's very bytes.
    static bool canCopy(const SDL_Surface& source, const SDL_Surface& target);

    // Copies the part from of source onto target at (x, y), clipped as blend clips.
    static void copy(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, int x, int y,
                     const SDL_Rect* clip);

private:
    struct Probe {
        std::uint32_t sourceFormat;
        std::uint32_t targetFormat;
        int kind;
        bool isMatched;
    };
    static bool probe(std::uint32_t sourceFormat, std::uint32_t targetFormat, SDL_Color modulation);
    // The part of source from drawn at (x, y) that lands within clip and the target, and where.
    static bool place(const SDL_Surface& source, const SDL_Rect& from, const SDL_Surface& target, int& x, int& y,
                      const SDL_Rect* clip, SDL_Rect& part);

    std::vector<Probe> probes_;
};

} // namespace Engine
