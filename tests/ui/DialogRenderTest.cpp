#include "engine/core/EnumNames.h"
#include "engine/render/SdlDisplay.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/OffscreenDrawing.h"
#include "tests/ui/DialogTestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

// Every dialog the game has a template for, opened on the real data scene and drawn once
// by the SDL back end offscreen: its frame covers its panel and each of its texts puts
// pixels on screen, so a layout that draws nothing, or a text that lands off its panel or
// is clipped away, fails here instead of in front of a player. With
// BRASSWING_DIALOG_SHOTS=DIR each picture is also saved there for a person to look at.
class DialogRenderTest : public test_kit::DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        std::string error;
        system = test::OpenOffscreenDrawing(error);
        ASSERT_NE(system, nullptr) << error;
        RunFrames(1);
    }
    void TearDown() override {
        system.reset();
        DialogTestScene::TearDown();
    }

    std::vector<std::uint32_t> Picture() {
        system->DrawFrame();
        const SDL_Surface* surface = system->display().surface();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w * surface->h));
        for (int y = 0; y < surface->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            std::copy(row, row + surface->w, pixels.begin() + static_cast<std::ptrdiff_t>(y * surface->w));
        }
        return pixels;
    }
    // Pixels that differ between two pictures inside rect (y up, as the interface places).
    int Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, engine::UiRect rect) const {
        const SDL_Surface* surface = system->display().surface();
        int count = 0;
        const int x0 = std::max(0, static_cast<int>(rect.min.x));
        const int x1 = std::min(surface->w, static_cast<int>(rect.max().x));
        const int y0 = std::max(0, static_cast<int>(rect.min.y));
        const int y1 = std::min(surface->h, static_cast<int>(rect.max().y));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t at = static_cast<std::size_t>((surface->h - 1 - y) * surface->w + x);
                if ((a[at] & 0xffffffu) != (b[at] & 0xffffffu)) ++count;
            }
        return count;
    }
    static engine::UiRect RectOf(const engine::Component* component) {
        return component->gameObject()->GetComponent<engine::RectTransform>()->rect();
    }
    void SaveShot(DialogType type) {
        const char* folder = std::getenv("BRASSWING_DIALOG_SHOTS");
        if (folder == nullptr) return;
        std::filesystem::create_directories(folder);
        system->RenderToPng(std::filesystem::path(folder) / (std::string(engine::EnumName(type)) + ".png"));
    }
    // The part of a text's rectangle a list does not clip away (a row scrolled out of a
    // list's viewport shows nothing, as it should).
    static engine::UiRect VisiblePart(const engine::Text* text) {
        engine::UiRect visible = RectOf(text);
        for (const engine::Transform* at = text->transform()->parent(); at != nullptr; at = at->parent()) {
            const auto* list = at->gameObject()->GetComponent<engine::ScrollRect>();
            if (list != nullptr && list->viewport() != nullptr) visible = visible.Intersect(list->viewport()->rect());
        }
        return visible;
    }
    static std::vector<engine::Text*> ShownTexts(const Dialog* dialog) {
        std::vector<engine::Text*> shown;
        for (engine::Text* text : dialog->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            const engine::UiRect visible = VisiblePart(text);
            if (text->enabled() && !text->text().empty() && visible.size.x >= 4 && visible.size.y >= 4)
                shown.push_back(text);
        }
        return shown;
    }

    std::unique_ptr<engine::SdlRenderSystem> system;
};

TEST_F(DialogRenderTest, EveryDialogDrawsItsFrameAndItsTexts) {
    const std::vector<std::uint32_t> empty = Picture();
    int drawn = 0;
    for (int index = 0; index < kDialogTypeCount; ++index) {
        const auto type = static_cast<DialogType>(index);
        if (manager->types()->Template(type) == nullptr) continue;
        SCOPED_TRACE(std::string(engine::EnumName(type)));
        manager->Clear();
        Dialog* dialog = manager->GetDialog(type);
        ASSERT_NE(dialog, nullptr);
        manager->Show(dialog, ShowType::REPLACE_CURRENT);
        RunFrames(1);
        ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
        const std::vector<std::uint32_t> shown = Picture();
        SaveShot(type);

        // The frame: most of the dialog's first panel differs from the screen without it.
        engine::Transform* panel = dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
        ASSERT_NE(panel, nullptr);
        const engine::UiRect frame = RectOf(panel->gameObject()->GetComponent<engine::RectTransform>());
        const int area = static_cast<int>(frame.size.x * frame.size.y);
        ASSERT_GT(area, 0);
        EXPECT_GT(Changed(empty, shown, frame), area / 2) << "the frame is not drawn";

        // Each text: hiding it changes pixels inside its own rectangle.
        for (engine::Text* text : ShownTexts(dialog)) {
            text->SetEnabled(false);
            const std::vector<std::uint32_t> without = Picture();
            text->SetEnabled(true);
            EXPECT_GT(Changed(shown, without, VisiblePart(text)), 20)
                << "text \"" << text->text() << "\" of " << text->gameObject()->name() << " draws nothing";
        }
        ++drawn;
        manager->Clear();
        engine::Object::Destroy(dialog->gameObject());
        RunFrames(1);
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace Corvane::Brasswing
