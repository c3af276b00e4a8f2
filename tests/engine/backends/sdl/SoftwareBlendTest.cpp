/*
 * Checks that SoftwareBlend gives the same bytes as SDL's own alpha blit. Each case draws one
 * noisy picture onto two identical targets, once with SDL_BlitSurface and once with the blender,
 * and compares the whole targets. The cases vary channel order, tint, transparency, position and
 * clip. A separate test fixes which surfaces and tints canBlend turns down, a question to be asked
 * before blend is called.
 */
#include "engine/backends/sdl/SoftwareBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Case {
    // Becomes the test's name suffix, so it must be unique and consist of characters GoogleTest
    // accepts in names.
    const char* name;
    Uint32 sourceFormat;
    Uint32 targetFormat;
    SDL_Color modulation;
    // The source part and where it goes; the clip, when clipped.
    SDL_Rect from;
    // May be negative or run past the target; both blits then have to cut the picture the same
    // way.
    int x;
    int y;
    bool isClipped;
    SDL_Rect clip;
};

// Fills a surface with repeatable random pixels; the caller frees it, and gets null if SDL cannot
// create it. Pixels are written as one unbroken array of 32-bit values, so the format must have 32
// bits per pixel and rows without padding.
SDL_Surface* noise(Uint32 format, int w, int h, std::mt19937& random) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!surface) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    std::uint32_t run = 0;
    for (int i = 0; i < w * h; ++i) {
        auto pixel = static_cast<std::uint32_t>(random());
        // Clear and opaque texels take their own ways through the blend, alone and in runs.
        if (i % 8 == 0) run = static_cast<std::uint32_t>(random() % 6);
        switch (run < 4 ? random() % 4 : run - 4) {
        case 0: pixel &= ~surface->format->Amask; break;
        case 1: pixel |= surface->format->Amask; break;
        default: break;
        }
        pixels[i] = pixel;
    }
    return surface;
}

class SoftwareBlendMatchesSdl : public testing::TestWithParam<Case> {};

TEST_P(SoftwareBlendMatchesSdl, ByteForByte) {
    const Case& c = GetParam();
    // The fixed seed makes a failing case repeat exactly.
    std::mt19937 random(7);
    SDL_Surface* source = noise(c.sourceFormat, 61, 47, random);
    SDL_Surface* expected = noise(c.targetFormat, 90, 70, random);
    ASSERT_TRUE(source && expected);
    // Copied before anything is drawn, so both blits start from the same background.
    SDL_Surface* drawn = SDL_ConvertSurfaceFormat(expected, c.targetFormat, 0);
    ASSERT_TRUE(drawn);
    Engine::SoftwareBlend blender;
    ASSERT_TRUE(blender.canBlend(*source, *drawn, c.modulation));

    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(source, c.modulation.r, c.modulation.g, c.modulation.b);
    SDL_SetSurfaceAlphaMod(source, c.modulation.a);
    // SDL takes the clip from its target, the blender as an argument, so drawn gets no clip
    // rectangle of its own.
    if (c.isClipped) SDL_SetClipRect(expected, &c.clip);
    SDL_Rect from = c.from;
    // A local copy, because SDL writes the clipped rectangle back into it.
    SDL_Rect to{c.x, c.y, c.from.w, c.from.h};
    ASSERT_EQ(SDL_BlitSurface(source, &from, expected, &to), 0);
    Engine::SoftwareBlend::blend(*source, c.from, *drawn, c.x, c.y, c.isClipped ? &c.clip : nullptr, c.modulation);

    // Covers the full target and not just the drawn part, so a pixel written outside the picture
    // or the clip fails the test too.
    const std::size_t bytes = static_cast<std::size_t>(expected->pitch) * static_cast<std::size_t>(expected->h);
    EXPECT_EQ(std::memcmp(expected->pixels, drawn->pixels, bytes), 0);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(source);
}

constexpr Uint32 abgr = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 argb = SDL_PIXELFORMAT_ARGB8888;
// Has to match the 61 by 47 source made in the test.
const SDL_Rect whole{0, 0, 61, 47};
const SDL_Rect part{5, 9, 40, 30};

// With a 90 by 70 target, the picture at -20, 50 keeps 41 columns and 20 rows. The strip clip
// reaches past both sides of the target, so the blender has to cut it to the target itself.
INSTANTIATE_TEST_SUITE_P(
    FormatsTintsAndClips, SoftwareBlendMatchesSdl,
    testing::Values(Case{"AbgrUntinted", abgr, abgr, {255, 255, 255, 255}, whole, 10, 12, false, {}},
                    Case{"ArgbPartUntinted", argb, argb, {255, 255, 255, 255}, part, -3, 40, false, {}},
                    Case{"AbgrTinted", abgr, abgr, {70, 150, 220, 255}, whole, 10, 12, false, {}},
                    Case{"AbgrHalfTransparent", abgr, abgr, {255, 255, 255, 128}, whole, 3, 4, false, {}},
                    Case{"AbgrBlackQuarterAlphaPart", abgr, abgr, {0, 0, 0, 64}, part, 20, 1, false, {}},
                    Case{"AbgrAlmostWhite", abgr, abgr, {255, 255, 254, 255}, whole, 0, 0, false, {}},
                    Case{"ArgbOnAbgrBlack", argb, abgr, {0, 0, 0, 255}, whole, 14, 9, false, {}},
                    Case{"ArgbOnAbgrTintedPart", argb, abgr, {229, 149, 44, 200}, part, 7, 30, false, {}},
                    Case{"AbgrOnArgbTinted", abgr, argb, {30, 131, 57, 255}, whole, 2, 5, false, {}},
                    Case{"ArgbTintedHalfTransparent", argb, argb, {199, 133, 13, 128}, whole, 2, 5, false, {}},
                    // Hanging over the picture's edges, and cut by a clip.
                    Case{"AbgrOverTheLowerLeftEdge", abgr, abgr, {84, 92, 128, 255}, whole, -20, 50, false, {}},
                    Case{"ArgbOnAbgrOverTheUpperRightEdge", argb, abgr, {0, 0, 0, 255}, whole, 60, -13, false, {}},
                    Case{"AbgrClipped", abgr, abgr, {235, 77, 66, 190}, whole, 10, 10, true, {25, 17, 30, 20}},
                    Case{"ArgbOnAbgrClippedToAStrip", argb, abgr, {0, 0, 0, 255}, part, 5, 5, true, {-10, 20, 500, 7}},
                    Case{"AbgrClippedAtTheSide", abgr, abgr, {255, 255, 255, 255}, whole, 40, 30, true, {45, 0, 100, 50}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(SoftwareBlend, LeavesUnusualFormatsAndUntintedMixedOrdersToSdl) {
    SDL_Surface* abgrSurface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, abgr);
    SDL_Surface* argbSurface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, argb);
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_ARGB4444);
    ASSERT_TRUE(abgrSurface && argbSurface && rgb && small);
    Engine::SoftwareBlend blender;
    // Differing channel orders are refused only when untinted: the same pair with alpha 254 is
    // accepted below.
    EXPECT_FALSE(blender.canBlend(*argbSurface, *abgrSurface, {255, 255, 255, 255}));
    // A format without alpha is refused as source and, next, as target, and then a 16-bit one as
    // source.
    EXPECT_FALSE(blender.canBlend(*rgb, *abgrSurface, {10, 20, 30, 255}));
    EXPECT_FALSE(blender.canBlend(*abgrSurface, *rgb, {10, 20, 30, 255}));
    EXPECT_FALSE(blender.canBlend(*small, *abgrSurface, {10, 20, 30, 255}));
    EXPECT_TRUE(blender.canBlend(*argbSurface, *abgrSurface, {255, 255, 255, 254}));
    SDL_FreeSurface(small);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(argbSurface);
    SDL_FreeSurface(abgrSurface);
}

} // namespace
