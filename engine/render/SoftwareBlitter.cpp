/*
 * Draws pictures and plain rectangles straight into the memory of an SDL surface, four bytes a
 * pixel with alpha in the fourth. Blit and Fill clip first, then handle each row by copying it
 * when opaque or blending it otherwise. With SSE2 the blending takes four pixels at a time and
 * leaves the rest of the row to BlendPixels, whose results it matches exactly. VisibleSpans
 * prepares the row limits with which Blit skips transparent margins.
 */
#include "engine/render/SoftwareBlitter.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// value / 255 rounded to nearest, for value in 0 … 255 × 255.
inline std::uint32_t DivideBy255(std::uint32_t value) {
    // 100 × 128 = 12800 becomes 12928; adding its upper byte, 50, gives 12978, and the shift
    // leaves 50, as 12800 / 255 is about 50.2. The largest sum is 65407, which is why BlendTwo can
    // do the same in 16 bits.
    value += 128;
    return (value + (value >> 8)) >> 8;
}

// The source colour is not premultiplied. A channel of 200 with alpha 64 over 100 gives (200 × 64
// + 100 × 191) / 255, about 125, and an opaque target keeps alpha 64 + 191 = 255.
void BlendPixels(const std::uint8_t* source, std::uint8_t* target, int count) {
    for (int i = 0; i < count; ++i, source += 4, target += 4) {
        const std::uint32_t alpha = source[3];
        if (alpha == 0) continue;
        if (alpha == 255) {
            std::memcpy(target, source, 4);
            continue;
        }
        const std::uint32_t keep = 255 - alpha;
        target[0] = static_cast<std::uint8_t>(DivideBy255(source[0] * alpha + target[0] * keep));
        target[1] = static_cast<std::uint8_t>(DivideBy255(source[1] * alpha + target[1] * keep));
        target[2] = static_cast<std::uint8_t>(DivideBy255(source[2] * alpha + target[2] * keep));
        target[3] = static_cast<std::uint8_t>(alpha + DivideBy255(target[3] * keep));
    }
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel, blended as BlendPixels does: the alpha lane
// takes 255 × alpha + target alpha × keep, which gives alpha + target alpha × keep / 255.
inline __m128i BlendTwo(__m128i source, __m128i target, __m128i alpha) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i keep = _mm_sub_epi16(full, alpha);
    // Alpha and keep add up to 255, so the sum is at most 65025 and does not overflow. It can
    // exceed 32767, so the shifts below must be the logical ones, not the sign-extending ones.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(target, keep));
    sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}

// Copies the alpha lane of each of the two widened pixels over all four of its lanes, so that one
// multiplication covers every channel.
inline __m128i BroadcastAlpha(__m128i widened) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(widened, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

void BlendRow(const std::uint8_t* source, std::uint8_t* target, int count) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i * 4));
        const __m128i alphas = _mm_and_si128(pixels, alphaMask);
        // Four transparent pixels leave the target untouched, without even reading it.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;
        auto* to = reinterpret_cast<__m128i*>(target + i * 4);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xffff) {
            _mm_storeu_si128(to, pixels);
            continue;
        }
        const __m128i under = _mm_loadu_si128(to);
        // Sets the source's alpha bytes to 255, as BlendTwo expects in the alpha lane; the real
        // alpha is taken from the unchanged pixels.
        const __m128i lifted = _mm_or_si128(pixels, alphaMask);
        const __m128i low = BlendTwo(_mm_unpacklo_epi8(lifted, zero), _mm_unpacklo_epi8(under, zero),
                                     BroadcastAlpha(_mm_unpacklo_epi8(pixels, zero)));
        const __m128i high = BlendTwo(_mm_unpackhi_epi8(lifted, zero), _mm_unpackhi_epi8(under, zero),
                                      BroadcastAlpha(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(to, _mm_packus_epi16(low, high));
    }
    // The zero to three pixels left over: a row of 10 has two groups of four and leaves 2.
    BlendPixels(source + i * 4, target + i * 4, count - i);
}

// count pixels of one colour (four of it in colour4, alpha below 255 and above 0) over a row.
void FillRow(const std::uint8_t rgba[4], __m128i colour4, std::uint8_t* target, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // The colour is the same for every pixel, so it is widened once and serves both halves of each
    // group.
    const __m128i lifted = _mm_unpacklo_epi8(_mm_or_si128(colour4, alphaMask), zero);
    const __m128i alpha = BroadcastAlpha(_mm_unpacklo_epi8(colour4, zero));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* to = reinterpret_cast<__m128i*>(target + i * 4);
        const __m128i under = _mm_loadu_si128(to);
        const __m128i low = BlendTwo(lifted, _mm_unpacklo_epi8(under, zero), alpha);
        const __m128i high = BlendTwo(lifted, _mm_unpackhi_epi8(under, zero), alpha);
        _mm_storeu_si128(to, _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i) BlendPixels(rgba, target + i * 4, 1);
}
#else
void BlendRow(const std::uint8_t* source, std::uint8_t* target, int count) { BlendPixels(source, target, count); }
#endif

}  // namespace

// Only the clip rectangle bounds the writing, so it must lie inside the target. With x = -3 and a
// clip starting at 0, drawing begins at target column 0 and source column 3.
void SoftwareBlitter::Blit(const Source& source, SDL_Surface* target, int x, int y, const SDL_Rect& clip, bool opaque) {
    const int left = std::max(x, clip.x);
    const int top = std::max(y, clip.y);
    const int right = std::min(x + source.width, clip.x + clip.w);
    const int bottom = std::min(y + source.height, clip.y + clip.h);
    if (left >= right || top >= bottom) return;
    auto* targetPixels = static_cast<std::uint8_t*>(target->pixels);
    for (int row = top; row < bottom; ++row) {
        int from = left;
        int to = right;
        if (source.rows != nullptr) {
            // Spans count from the picture's own left edge, so x is added to compare them with the
            // clipped range. A fully transparent row has an empty span and is skipped.
            const RowSpan span = source.rows[row - y];
            from = std::max(from, x + span.first);
            to = std::min(to, x + span.end);
            if (from >= to) continue;
        }
        const std::uint8_t* sourceRow = source.pixels + (row - y) * source.pitch + (from - x) * 4;
        std::uint8_t* targetRow = targetPixels + row * target->pitch + from * 4;
        if (opaque) {
            // Copies alpha along with colour and does not check it, so opaque may be set only when
            // the whole picture is.
            std::memcpy(targetRow, sourceRow, static_cast<std::size_t>(to - from) * 4u);
        } else {
            BlendRow(sourceRow, targetRow, to - from);
        }
    }
}

// Each span is half-open: alphas 0 0 90 0 255 0 give first 2 and end 5, with the gap at 3 left
// inside. In a fully transparent row both equal the width. Columns are stored in 16 bits, so the
// width must not exceed 65535.
std::vector<SoftwareBlitter::RowSpan> SoftwareBlitter::VisibleSpans(const SDL_Surface* picture) {
    std::vector<RowSpan> spans(static_cast<std::size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
        int first = 0;
        while (first < picture->w && row[first * 4 + 3] == 0) ++first;
        int end = picture->w;
        while (end > first && row[(end - 1) * 4 + 3] == 0) --end;
        spans[static_cast<std::size_t>(y)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(end)};
    }
    return spans;
}

void SoftwareBlitter::Fill(SDL_Surface* target, const SDL_Rect& area, const SDL_Rect& clip,
                           const std::uint8_t rgba[4]) {
    SDL_Rect part;
    // Nothing is drawn for alpha 0 or an empty overlap. As with Blit, the clip must lie inside the
    // target.
    if (rgba[3] == 0 || !SDL_IntersectRect(&area, &clip, &part)) return;
    auto* first = static_cast<std::uint8_t*>(target->pixels) + part.y * target->pitch + part.x * 4;
#if defined(__SSE2__)
    std::uint32_t packed = 0;
    // Copying the bytes keeps them in memory order, so the lanes line up with the target's pixels.
    std::memcpy(&packed, rgba, 4);
    const __m128i colour4 = _mm_set1_epi32(static_cast<int>(packed));
#endif
    for (int row = 0; row < part.h; ++row) {
        std::uint8_t* targetRow = first + row * target->pitch;
        // With alpha 0 rejected above and 255 handled here, the blending below sees only 1 to 254.
        if (rgba[3] == 255) {
            for (int i = 0; i < part.w; ++i) std::memcpy(targetRow + i * 4, rgba, 4);
            continue;
        }
#if defined(__SSE2__)
        FillRow(rgba, colour4, targetRow, part.w);
#else
        for (int i = 0; i < part.w; ++i) BlendPixels(rgba, targetRow + i * 4, 1);
#endif
    }
}

}  // namespace engine
