/*
 * Blends and copies rectangles of 32-bit pixels to give the same bytes as SDL's own blits, four
 * pixels at a time with SSE2 where alpha is the top byte and one at a time otherwise. canBlend
 * answers for a pair of formats and a kind of modulation, keeping the outcome of a trial blit in
 * probes_, and has to agree before blend is called. Both blend and copy clip through place; blend
 * then picks its row routine by kindOf. The vector and scalar formulas must stay identical in
 * result, since one row can use both: vectors for its groups of four, scalars for what is left.
 */
#include "engine/backends/sdl/SoftwareBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

// Bit position of each channel within a pixel. The defaulted comparison is how two formats are
// found to share a channel order.
struct Shifts {
    int r;
    int g;
    int b;
    int a;
    bool operator==(const Shifts&) const = default;
};

// Both keep alpha in the highest byte and green in the second; only red and blue change places, so
// a single lane swap turns one into the other.
constexpr Shifts abgr{0, 8, 16, 24};
constexpr Shifts argb{16, 8, 0, 24};

bool isByteChannels(const SDL_PixelFormat& f) {
    // A loss of 0 means a channel keeps all 8 bits, and a shift divisible by 8 puts it on a whole
    // byte, which the lane index shift / 8 in rows relies on. The Amask test excludes formats
    // whose fourth byte is unused.
    return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && f.Aloss == 0 && f.Amask != 0 &&
           f.Rshift % 8 == 0 && f.Gshift % 8 == 0 && f.Bshift % 8 == 0 && f.Ashift % 8 == 0;
}

Shifts shiftsOf(const SDL_PixelFormat& f) { return {f.Rshift, f.Gshift, f.Bshift, f.Ashift}; }

// The AND of four bytes is 255 only when each of them is 255.
bool isWhiteOpaque(SDL_Color c) { return (c.r & c.g & c.b & c.a) == 255; }

// SDL's tinted blend: the texel's colour and alpha times the modulation, then its colour times
// its alpha, over what is there times one minus it; each product divided by 255, rounded down.
template <bool isColorModulated, bool isAlphaModulated>
inline std::uint32_t tinted(std::uint32_t s, std::uint32_t d, const Shifts& sf, const Shifts& tf, SDL_Color m) {
    std::uint32_t a = (s >> sf.a) & 0xFFu;
    // The faded alpha drives everything below, so it comes first: texel alpha 200 under a
    // modulation alpha of 131 gives 26200 / 255 = 102, leaving 153 for the background.
    if constexpr (isAlphaModulated) a = a * m.a / 255u;
    // A clear texel leaves the pixel as it was.
    if (a == 0) return d;
    std::uint32_t r = (s >> sf.r) & 0xFFu;
    std::uint32_t g = (s >> sf.g) & 0xFFu;
    std::uint32_t b = (s >> sf.b) & 0xFFu;
    if constexpr (isColorModulated) {
        r = r * m.r / 255u;
        g = g * m.g / 255u;
        b = b * m.b / 255u;
    }
    // Shortcut with the same result as the full formula: at alpha 255 the colour is multiplied by
    // 255 / 255 and the background by 0.
    if (a == 255u) return (r << tf.r) | (g << tf.g) | (b << tf.b) | (255u << tf.a);
    // No channel can spill into its neighbour: the first term is at most a and the second at most
    // 255 - a, so a sum never passes 255.
    const std::uint32_t rest = 255u - a;
    const std::uint32_t dr = r * a / 255u + rest * ((d >> tf.r) & 0xFFu) / 255u;
    const std::uint32_t dg = g * a / 255u + rest * ((d >> tf.g) & 0xFFu) / 255u;
    const std::uint32_t db = b * a / 255u + rest * ((d >> tf.b) & 0xFFu) / 255u;
    const std::uint32_t da = a + rest * ((d >> tf.a) & 0xFFu) / 255u;
    return (dr << tf.r) | (dg << tf.g) | (db << tf.b) | (da << tf.a);
}

// SDL's untinted blend of pixels of one channel order: products shifted down by 8, the texel's
// alpha standing for 255 in its own channel; clear and opaque texels kept and copied.
inline std::uint32_t plain(std::uint32_t s, std::uint32_t d, const Shifts& f) {
    const std::uint32_t a = (s >> f.a) & 0xFFu;
    if (a == 0) return d;
    if (a == 255u) return s;
    const std::uint32_t rest = 255u - a;
    auto mix = [&](int shift, std::uint32_t weight) {
        // With alpha 128, a texel channel of 200 over 100 gives (25600 >> 8) + (12700 >> 8) = 100
        // + 49 = 149. Dividing by 255 here would give other bytes than SDL's untinted blit.
        return (((s >> shift) & 0xFFu) * weight >> 8) + (((d >> shift) & 0xFFu) * rest >> 8);
    };
    // The alpha channel is weighted by 255 instead of a. Alpha 128 over an opaque pixel gives 127
    // + 126 = 253, so the result drops a little below opaque, as part of the rule being matched.
    return (mix(f.r, a) << f.r) | (mix(f.g, a) << f.g) | (mix(f.b, a) << f.b) | (mix(f.a, 255u) << f.a);
}

const std::uint32_t* pixelsAt(const SDL_Surface& s, int x, int y) {
    // The pitch counts bytes, so the row step is taken on a byte pointer and only x on a pixel
    // pointer. The row is widened before the multiplication to keep large offsets out of int.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s.pitch) +
           x;
}

std::uint32_t* pixelsAt(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch) + x;
}

template <class Pixel>
void rowsScalar(const SDL_Surface& source, int sx, int sy, SDL_Surface& target, int x, int y, int w, int h, Pixel pixel) {
    // Works for any channel order, because the pixel functor carries the shifts. Rows are located
    // afresh each time, as the two surfaces may have different pitches.
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* in = pixelsAt(source, sx, sy + row);
        std::uint32_t* out = pixelsAt(target, x, y + row);
        for (int i = 0; i < w; ++i) out[i] = pixel(in[i], out[i]);
    }
}

#if defined(__SSE2__)
// Two pixels at a time in 16-bit lanes, in memory order; alpha in the fourth lane of each.
inline __m128i div255(__m128i v) {
    // floor(v / 255) for every product of two bytes.
    return _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// 0xFF picks lane 3 four times, spreading each pixel's alpha over its own four lanes.
inline __m128i alphaOf(__m128i p) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF); }

inline __m128i swapRedBlue(__m128i p) {
    // Lanes 0 and 2 change places in each pixel while green and alpha stay put.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    // A bitwise choice, so each mask lane has to be all ones or all zeros.
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i tintedPair(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes, bool isSwapped) {
    const __m128i full = _mm_set1_epi16(255);
    // mod has to be in the source's lane order, which is why the swap to the target's order waits
    // until the modulation is done. The low 16 bits hold the whole product, as 255 * 255 = 65025
    // fits.
    s = div255(_mm_mullo_epi16(s, mod));
    const __m128i a = alphaOf(s);
    // The colour times alpha; the alpha lane keeps alpha itself.
    __m128i p = div255(_mm_mullo_epi16(s, select(alphaLanes, full, a)));
    if (isSwapped) p = swapRedBlue(p);
    // Needs no special case for clear or opaque texels: alpha 0 makes p zero and returns d * 255 /
    // 255 = d, alpha 255 returns p alone. That equals the early returns of tinted.
    return _mm_add_epi16(p, div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
}

inline __m128i plainPair(__m128i s, __m128i d, __m128i alphaLanes) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i a = alphaOf(s);
    const __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, select(alphaLanes, full, a)), 8),
                                        _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    // Unlike the division by 255, the shift by 8 isn't exact at the ends: an opaque 255 would
    // become 65025 >> 8 = 254. Clear and opaque pixels are therefore put back from d and s; a
    // holds one value across a pixel's lanes, so each mask covers whole pixels.
    return select(_mm_cmpeq_epi16(a, _mm_setzero_si128()), d, select(_mm_cmpeq_epi16(a, full), s, mixed));
}
#endif

template <class Pixel>
inline void rows(const SDL_Surface& source, int sx, int sy, SDL_Surface& target, int x, int y, int w, int h, Pixel pixel,
                 [[maybe_unused]] bool isPlain, [[maybe_unused]] bool isSwapped, [[maybe_unused]] SDL_Color m) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The vector path requires alpha in the top byte of both formats; these two masks pick it out
    // as the fourth 16-bit lane of a pixel and as the high byte of a 32-bit one. Callers check
    // this before choosing rows.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // The modulation in the source's lane order.
    const Shifts sf = shiftsOf(*source.format);
    short lanes[8] = {};
    for (int half = 0; half < 2; ++half) {
        // Shift / 8 is the channel's byte position in memory, hence its lane after unpacking: with
        // argb, red at shift 16 goes to lane 2. Both halves get the same four values, one set per
        // pixel of a pair.
        lanes[half * 4 + sf.r / 8] = m.r;
        lanes[half * 4 + sf.g / 8] = m.g;
        lanes[half * 4 + sf.b / 8] = m.b;
        lanes[half * 4 + sf.a / 8] = m.a;
    }
    const __m128i mod = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes));
#endif
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* in = pixelsAt(source, sx, sy + row);
        std::uint32_t* out = pixelsAt(target, x, y + row);
        int i = 0;
#if defined(__SSE2__)
        // Unaligned loads and stores are needed because clipping can start a row at any pixel. A
        // width of 10 takes two rounds here and leaves 2 pixels to the scalar loop.
        for (; i + 4 <= w; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            // Four clear texels leave the pixels as they are.
            const __m128i alphas = _mm_and_si128(s, alphaBytes);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
            // Only the untinted blend may copy opaque texels outright; under a modulation they
            // still have to be multiplied.
            if (isPlain && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
            const __m128i sLow = _mm_unpacklo_epi8(s, zero);
            const __m128i sHigh = _mm_unpackhi_epi8(s, zero);
            const __m128i dLow = _mm_unpacklo_epi8(d, zero);
            const __m128i dHigh = _mm_unpackhi_epi8(d, zero);
            const __m128i low = isPlain ? plainPair(sLow, dLow, alphaLanes) : tintedPair(sLow, dLow, mod, alphaLanes, isSwapped);
            const __m128i high =
                isPlain ? plainPair(sHigh, dHigh, alphaLanes) : tintedPair(sHigh, dHigh, mod, alphaLanes, isSwapped);
            // Lanes are at most 255 by now, so the saturating pack only narrows them and changes
            // no value.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
        }
#endif
        // Finishes the last 0 to 3 pixels, or the whole row when built without SSE2.
        for (; i < w; ++i) out[i] = pixel(in[i], out[i]);
    }
}

template <bool isColorModulated, bool isAlphaModulated>
void tintedRows(const SDL_Surface& source, int sx, int sy, SDL_Surface& target, int x, int y, int w, int h, SDL_Color m) {
    const Shifts sf = shiftsOf(*source.format);
    const Shifts tf = shiftsOf(*target.format);
    // Four pixels at a time where alpha is the top byte of both and the colours at most swap.
    const bool isSwapped = sf == argb && tf == abgr;
    // Only argb onto abgr counts as swapped. The reverse, abgr onto argb, falls through to the
    // scalar rows below, while argb onto argb takes the vector rows there without a swap.
    if (tf == abgr && (sf == abgr || isSwapped)) {
        auto pixel = [m, isSwapped](std::uint32_t s, std::uint32_t d) {
            return tinted<isColorModulated, isAlphaModulated>(s, d, isSwapped ? argb : abgr, abgr, m);
        };
        rows(source, sx, sy, target, x, y, w, h, pixel, false, isSwapped, m);
    } else {
        auto pixel = [&](std::uint32_t s, std::uint32_t d) { return tinted<isColorModulated, isAlphaModulated>(s, d, sf, tf, m); };
        // The same lanes then: no swap, scalar only where they differ otherwise.
        if (sf == tf && sf.a == 24) rows(source, sx, sy, target, x, y, w, h, pixel, false, false, m);
        else rowsScalar(source, sx, sy, target, x, y, w, h, pixel);
    }
}

void plainRows(const SDL_Surface& source, int sx, int sy, SDL_Surface& target, int x, int y, int w, int h) {
    // One set of shifts serves both surfaces, which holds because canBlend refuses an untinted
    // blend between different channel orders.
    const Shifts f = shiftsOf(*target.format);
    auto pixel = [f](std::uint32_t s, std::uint32_t d) { return plain(s, d, f); };
    if (f.a == 24) rows(source, sx, sy, target, x, y, w, h, pixel, true, false, {255, 255, 255, 255});
    else rowsScalar(source, sx, sy, target, x, y, w, h, pixel);
}

int kindOf(SDL_Color m) {
    // Bit 1 stands for a tinted colour and bit 2 for a changed alpha: {255, 200, 255, 128} gives
    // 3, {255, 255, 255, 128} gives 2. blend switches on this value and canBlend uses it as part
    // of its key, so the two have to change together.
    return ((m.r & m.g & m.b) != 255 ? 1 : 0) | (m.a != 255 ? 2 : 0);
}

} // namespace

bool SoftwareBlend::canBlend(const SDL_Surface& source, const SDL_Surface& target, SDL_Color modulation) {
    if (!source.pixels || !target.pixels || !isByteChannels(*source.format) || !isByteChannels(*target.format)) return false;
    // Untinted, SDL blends pixels of two channel orders through yet another blitter.
    if (isWhiteOpaque(modulation) && !(shiftsOf(*source.format) == shiftsOf(*target.format))) return false;
    const std::uint32_t sourceFormat = source.format->format;
    const std::uint32_t targetFormat = target.format->format;
    const int kind = kindOf(modulation);
    // The key leaves out the exact modulation, so two different tints of one kind share an answer
    // and the trial runs once per format pair and kind. A mismatch is remembered as well.
    for (const Probe& p : probes_) {
        if (p.sourceFormat == sourceFormat && p.targetFormat == targetFormat && p.kind == kind) return p.isMatched;
    }
    const bool isMatched = probe(sourceFormat, targetFormat, modulation);
    probes_.push_back({sourceFormat, targetFormat, kind, isMatched});
    return isMatched;
}

bool SoftwareBlend::probe(std::uint32_t sourceFormat, std::uint32_t targetFormat, SDL_Color modulation) {
    constexpr int size = 32;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, sourceFormat);
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, targetFormat);
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, targetFormat);
    // Stays false if a surface can't be made or SDL's blit fails, so a match is reported only
    // after an actual comparison.
    bool isMatched = false;
    if (source && expected && drawn) {
        // Every alpha with many colours over many backgrounds, clear and opaque texels among them.
        std::uint32_t state = 0x9E3779B9u;
        auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return state;
        };
        auto* in = static_cast<std::uint32_t*>(source->pixels);
        auto* under = static_cast<std::uint32_t*>(expected->pixels);
        const std::uint32_t alpha = source->format->Amask;
        for (int i = 0; i < size * size; ++i) {
            // The 1024 pixels run through the 256 alpha values four times, each time with other
            // colours. Indexing them as one run needs rows without padding, 32 * 4 = 128 bytes.
            const std::uint32_t a = static_cast<std::uint32_t>(i) & 0xFFu;
            in[i] = (next() & ~alpha) | ((a << source->format->Ashift) & alpha);
            under[i] = next();
        }
        // Both pictures must start from the same background, as the blends read what is there.
        std::memcpy(drawn->pixels, expected->pixels, static_cast<std::size_t>(expected->pitch) * size);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        // The modulations SDL takes the same way as this one, by its flags.
        const SDL_Color probeTint{(modulation.r & modulation.g & modulation.b) != 255 ? Uint8{70} : Uint8{255},
                                  (modulation.r & modulation.g & modulation.b) != 255 ? Uint8{151} : Uint8{255},
                                  (modulation.r & modulation.g & modulation.b) != 255 ? Uint8{222} : Uint8{255},
                                  modulation.a != 255 ? Uint8{131} : Uint8{255}};
        SDL_SetSurfaceColorMod(source, probeTint.r, probeTint.g, probeTint.b);
        SDL_SetSurfaceAlphaMod(source, probeTint.a);
        SDL_Rect from{0, 0, size, size};
        SDL_Rect to = from;
        if (SDL_BlitSurface(source, &from, expected, &to) == 0) {
            blend(*source, from, *drawn, 0, 0, nullptr, probeTint);
            isMatched =
                std::memcmp(expected->pixels, drawn->pixels, static_cast<std::size_t>(expected->pitch) * size) == 0;
        }
    }
    // SDL_FreeSurface accepts null, so this also cleans up when only some of the surfaces were
    // made.
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(source);
    return isMatched;
}

bool SoftwareBlend::place(const SDL_Surface& source, const SDL_Rect& from, const SDL_Surface& target, int& x, int& y,
                          const SDL_Rect* clip, SDL_Rect& part) {
    // Clipped as SDL_UpperBlit clips: the part to the source, then the place to the clip.
    int sx = from.x;
    int sy = from.y;
    int w = from.w;
    int h = from.h;
    // Cutting the left of the part moves the destination by the same amount: sx = -4, w = 20, x =
    // 10 becomes sx = 0, w = 16, x = 14. On a target 20 wide the right edge then takes another 10
    // off, leaving w = 6.
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    // A part that starts beyond the source makes the size negative here; the final test turns that
    // into false.
    w = std::min(w, source.w - sx);
    h = std::min(h, source.h - sy);
    SDL_Rect bounds{0, 0, target.w, target.h};
    if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return false;
    if (int d = bounds.x - x; d > 0) {
        w -= d;
        x += d;
        sx += d;
    }
    if (int d = x + w - bounds.x - bounds.w; d > 0) w -= d;
    if (int d = bounds.y - y; d > 0) {
        h -= d;
        y += d;
        sy += d;
    }
    if (int d = y + h - bounds.y - bounds.h; d > 0) h -= d;
    // x and y have been moved along with the part, so callers must draw at the updated position.
    // They may have changed even when the result is false.
    part = {sx, sy, w, h};
    return w > 0 && h > 0;
}

void SoftwareBlend::blend(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, int x, int y,
                          const SDL_Rect* clip, SDL_Color modulation) {
    SDL_Rect p{};
    if (!place(source, from, target, x, y, clip, p)) return;
    switch (kindOf(modulation)) {
    case 0: plainRows(source, p.x, p.y, target, x, y, p.w, p.h); break;
    case 1: tintedRows<true, false>(source, p.x, p.y, target, x, y, p.w, p.h, modulation); break;
    case 2: tintedRows<false, true>(source, p.x, p.y, target, x, y, p.w, p.h, modulation); break;
    // Kind 3, colour and alpha both modulated.
    default: tintedRows<true, true>(source, p.x, p.y, target, x, y, p.w, p.h, modulation); break;
    }
}

bool SoftwareBlend::canCopy(const SDL_Surface& source, const SDL_Surface& target) {
    // Checking the source's channels is enough, since the target must have the same format.
    // Whether the source is opaque isn't tested; the caller has to know it.
    return source.pixels && target.pixels && isByteChannels(*source.format) && source.format->format == target.format->format;
}

void SoftwareBlend::copy(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, int x, int y,
                         const SDL_Rect* clip) {
    SDL_Rect p{};
    if (!place(source, from, target, x, y, clip, p)) return;
    const auto bytes = static_cast<std::size_t>(p.w) * 4u;
    // Copied row by row because the pitches may differ and the part may be narrower than either
    // surface. memcpy requires that the two areas don't overlap.
    for (int row = 0; row < p.h; ++row) std::memcpy(pixelsAt(target, x, y + row), pixelsAt(source, p.x, p.y + row), bytes);
}

} // namespace Engine
