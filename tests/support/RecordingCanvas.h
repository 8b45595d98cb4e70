/*
 * Copies each sprite and text it is given into two public lists in call order, which a test reads
 * directly or through the lookup helpers. Colours, fills and clips leave no trace, so a test
 * cannot check them here.
 */
#pragma once

#include "engine/render/RenderCanvas.h"

#include <string>
#include <vector>

namespace test {

// A canvas that keeps what was drawn on it (sprites and texts with their rectangles and
// positions), for checking what an overlay draws without a drawing back end.
class RecordingCanvas final : public engine::RenderCanvas {
public:
    struct Sprite {
        std::string name;
        engine::Vector2 min;
        engine::Vector2 size;
    };
    struct Text {
        std::string text;
        engine::Vector2 position;
    };

    RecordingCanvas(int width, int height) : m_width(width), m_height(height) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    // The name is copied into a string of its own because a string_view may dangle once the caller
    // returns.
    void DrawSprite(std::string_view spriteName, engine::Vector2 min, engine::Vector2 size, engine::Color, float,
                    engine::SpriteRegion) override {
        sprites.push_back({std::string(spriteName), min, size});
    }
    void FillRect(engine::Vector2, engine::Vector2, engine::Color) override {}
    void DrawText(std::string_view utf8, engine::Vector2 position, float, engine::Color, engine::TextAnchor, bool,
                  engine::Color) override {
        texts.push_back({std::string(utf8), position});
    }
    // Every byte counts as half the height wide, so "abcd" at height 20 measures 40 by 20. A
    // two-byte UTF-8 letter counts twice.
    engine::Vector2 MeasureText(std::string_view utf8, float pixelHeight, bool) override {
        return {static_cast<float>(utf8.size()) * pixelHeight * 0.5f, pixelHeight};
    }
    void SetClip(engine::Vector2, engine::Vector2) override {}
    void ClearClip() override {}

    // Returns the first match in drawing order, or null. The pointer goes into the vector, so a
    // later DrawSprite can leave it dangling.
    const Sprite* FindSprite(std::string_view name) const {
        for (const Sprite& sprite : sprites)
            if (sprite.name == name) return &sprite;
        return nullptr;
    }
    std::vector<std::string> TextLines() const {
        std::vector<std::string> lines;
        for (const Text& text : texts) lines.push_back(text.text);
        return lines;
    }

    std::vector<Sprite> sprites;
    std::vector<Text> texts;

private:
    int m_width;
    int m_height;
};

}  // namespace test
