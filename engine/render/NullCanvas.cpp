#include "engine/render/NullCanvas.h"

namespace engine {

Vector2 NullCanvas::MeasureText(std::string_view utf8, float pixelHeight, bool bold) {
    std::size_t characters = 0;
    // Counts code points, not bytes: continuation bytes look like 10xxxxxx.
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    const float average = pixelHeight * (bold ? 0.6f : 0.55f);
    return {average * static_cast<float>(characters), pixelHeight};
}

}  // namespace engine
