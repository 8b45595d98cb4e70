/*
 * Checks how the dialog list is read from JSON into templates looked up by type, and how a faulty
 * list or layout is turned away. The fixture's Load writes a list, one layout and a reward line to
 * a temporary folder and loads the list from there, so entries name their layouts relative to it.
 * Bad input must raise an AssetError that names the file and the JSON path at fault, which a table
 * of cases compares one by one.
 */
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"
#include "ui/DialogClasses.h"
#include "ui/DialogTypesSO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

// The layout for tests that are not about layouts: a canvas holding one text named Message, enough
// for a message dialog to load.
constexpr const char* kMessageLayout =
    R"({"type": "Canvas", "name": "M", "children": [{"type": "Text", "name": "Message", "text": "hi"}]})";

// Wraps entries, JSON objects already joined by commas, into a complete list. The default store
// link is a valid https one, so a case about something else does not fail on the link first.
std::string List(const std::string& entries, const std::string& storeUrl = "https://example.com/brasswing") {
    return R"({"storeUrl": ")" + storeUrl + R"(", "rewardLine": "line.json", "dialogs": [)" + entries + "]}";
}

// A type the game has no dialog class for yet, or null once every type has one.
const DialogType* TypeWithoutClass() {
    // Static for two reasons: the types are scanned only once, and the returned pointer leads into
    // this optional, which must outlive the call.
    static const auto found = [] {
        for (int type = 0; type < kDialogTypeCount; ++type) {
            if (!DialogClasses::Has(static_cast<DialogType>(type))) return std::optional(static_cast<DialogType>(type));
        }
        return std::optional<DialogType>();
    }();
    return found ? &*found : nullptr;
}

std::string NameOf(DialogType type) {
    return std::string(engine::EnumNames<DialogType>::names[static_cast<int>(type)]);
}

class DialogTypesSOTest : public test::HeadlessTest {
protected:
    // The stream is a temporary that ends with the statement, so the file is flushed and closed
    // before Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // All three files are rewritten on each call, so nothing from an earlier case survives. The
    // line layout never varies, but the list refers to it by name.
    DialogTypesSO Load(const std::string& list, const std::string& messageLayout = kMessageLayout) {
        Write("dialogs.json", list);
        Write("message.json", messageLayout);
        Write("line.json", R"({"type": "Panel", "name": "Line"})");
        return DialogTypesSO::Load(folder / "dialogs.json");
    }
    test::TempFolder folder;
};

TEST_F(DialogTypesSOTest, TemplatesAreIndexedByTheirType) {
    const DialogTypesSO types = Load(List(R"({"type": "Message", "layout": "message.json", "enableEscape": false})"));
    ASSERT_NE(types.Template(DialogType::Message), nullptr);
    EXPECT_FALSE(types.Template(DialogType::Message)->enableEscape);
    EXPECT_EQ(types.Template(DialogType::Message)->layout.children.at(0).name, "Message");
    EXPECT_EQ(types.Template(DialogType::Pause), nullptr);
    // The first number past the end and the one below zero must give null instead of reading
    // outside the table.
    EXPECT_EQ(types.Template(kDialogTypeCount), nullptr);
    EXPECT_EQ(types.Template(-1), nullptr);
}

TEST_F(DialogTypesSOTest, ABadListOrLayoutIsABadAssetNamingFileAndPath) {
    const std::string message = R"({"type": "Message", "layout": "message.json"})";
    // The list and the layout are the input; file and path are what the error must report.
    struct Case {
        const char* what;
        std::string list;
        std::string layout;
        const char* file;
        const char* path;
    };
    // An unknown element type is blamed on message.json itself. A layout that parses but does not
    // suit its entry, being no canvas or lacking an element, is blamed on the entry in
    // dialogs.json. Of two entries for one type the first is accepted, so the error points at the
    // second, dialogs[1].type.
    std::vector<Case> cases = {
        {"unknown element type", List(message),
         R"({"type": "Canvas", "name": "M", "children": [{"type": "Hologram"}]})", "message.json", "children[0].type"},
        {"unknown dialog type", List(R"({"type": "Lobby", "layout": "message.json"})"), kMessageLayout, "dialogs.json",
         "dialogs[0].type"},
        {"second template for a type", List(message + "," + message), kMessageLayout, "dialogs.json",
         "dialogs[1].type"},
        {"unknown member", List(R"({"type": "Message", "layout": "message.json", "escape": true})"), kMessageLayout,
         "dialogs.json", "dialogs[0].escape"},
        {"layout outside the folder", List(R"({"type": "Message", "layout": "../message.json"})"), kMessageLayout,
         "dialogs.json", "dialogs[0].layout"},
        {"layout not a canvas", List(message), R"({"type": "Panel", "name": "M"})", "dialogs.json", "dialogs[0].type"},
        {"store link not https", List(message, "http://example.com"), kMessageLayout, "dialogs.json", "storeUrl"},
        {"store link another scheme", List(message, "file:///etc/passwd"), kMessageLayout, "dialogs.json", "storeUrl"},
        {"layout without an element its dialog needs", List(R"({"type": "LevelFailed", "layout": "message.json"})"),
         R"({"type": "Canvas", "name": "F", "children": [{"type": "Button", "name": "Home"}]})", "dialogs.json",
         "dialogs[0].layout"},
    };
    // This case needs a type without a dialog class and drops out of the table once every type has
    // one.
    if (const DialogType* unbuilt = TypeWithoutClass()) {
        cases.push_back({"type with no dialog class yet",
                         List(R"({"type": ")" + NameOf(*unbuilt) + R"(", "layout": "message.json"})"), kMessageLayout,
                         "dialogs.json", "dialogs[0].type"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Only the exception matters, so the result is dropped. Reaching the next line means
            // that the bad input was accepted.
            Load(c.list, c.layout);
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            // The temporary folder's path is not fixed, so only the file name is compared.
            EXPECT_EQ(std::filesystem::path(error.File()).filename(), c.file);
            EXPECT_EQ(error.Path(), c.path);
            // Here the path leads only to the list entry, so the message itself has to name the
            // layout file and the missing element. The layout has a Home button but no Replay.
            if (std::string(c.what).starts_with("layout without")) {
                EXPECT_NE(std::string(error.what()).find("message.json has no element named \"Replay\""),
                          std::string::npos)
                    << error.what();
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
