/*
 * Checks what a text field keeps of the text it is given, how its limits hold, and how focus,
 * caret and end of edit behave. Text arrives in two ways: tests of filtering and limits mostly
 * hand it straight to the field, while tests of editing type it through scripted input. Typed
 * input reaches the field only while it is focused, so those tests tap it first.
 */
#include "engine/ui/InputField.h"

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ContentType = engine::InputField::ContentType;

class InputFieldTest : public test::UiTestScene {
protected:
    // The base set-up comes first, because it makes the canvas that the field is placed on.
    void SetUp() override {
        UiTestScene::SetUp();
        engine::Image* back = Box("field", Root(canvas), {{100, 100}, {300, 60}});
        field = back->gameObject()->AddComponent<engine::InputField>();
        shown = Element("text", back->rectTransform(), {{0, 0}, {300, 60}})->gameObject()->AddComponent<engine::Text>();
        field->SetTextComponent(shown);
    }

    // Taps inside the field, which spans x 100 to 400 and y 100 to 160. A failed assertion here
    // leaves only this helper; the calling test goes on.
    void Focus() {
        Tap({200, 130});
        ASSERT_TRUE(field->isFocused());
    }
    // Delivers the whole string as the text input of one frame, so a long paste or an embedded
    // newline arrives in one piece.
    void Type(const std::string& text) {
        script->Text(NextFrame(), text);
        RunFrames(1);
    }

    engine::InputField* field = nullptr;
    engine::Text* shown = nullptr;
};

TEST_F(InputFieldTest, ContentTypesRefuseWhatTheyDoNotAllow) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    // Numbers keep a minus only at the front and one decimal point; the address keeps its first @
    // and no two dots in a row. Standard text drops control characters and bytes that are not
    // valid UTF-8, yet keeps both spaces around them. The literal with the control character is
    // split because the c after \x01 would be read as a further hex digit.
    const Case cases[] = {
        {ContentType::Standard, "Hi there 5!", "Hi there 5!"},
        {ContentType::Standard,
         "tab\tand\x01"
         "control",
         "tabandcontrol"},
        {ContentType::IntegerNumber, "-12a3-4.5", "-12345"},
        {ContentType::DecimalNumber, "3.1.4x", "3.14"},
        {ContentType::EmailAddress, "a b@c@d..e", "ab@cd.e"},
        {ContentType::EmailAddress, "käse@x.org", "kse@x.org"},
        {ContentType::Standard, "k\xC3\xA4se \xFF\xFE ok", "k\xC3\xA4se  ok"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        // Emptied for every case, since the field adds input to what it already holds.
        field->SetText("");
        field->ProcessInput(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "typed \"" << c.typed << "\"";
    }
}

TEST_F(InputFieldTest, TheLimitIsNeverExceeded) {
    field->SetCharacterLimit(5);
    field->ProcessInput("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    // Two backspaces cut "abcde" to "abc", which leaves room for two of the three new letters.
    field->ProcessInput("\b\bxyz");
    EXPECT_EQ(field->text(), "abcxy") << "room made by erasing is filled again, up to the limit";
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->text(), "abc") << "a lower limit cuts the text";
    field->SetCharacterLimit(4);
    // Five characters of two bytes each: the limit of 4 keeps four characters, or eight bytes, and
    // never cuts one in half.
    field->SetText("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA4");
    EXPECT_EQ(field->length(), 4) << "the limit counts characters, not bytes";
}

// A megabyte of digits passes the integer filter, so only the length limit can hold it back.
// Direct input, setting the text and typing each have to respect it.
TEST_F(InputFieldTest, PastingAMegabyteKeepsTheFieldWithinBounds) {
    const std::string megabyte(std::size_t{1} << 20, '7');
    field->SetContentType(ContentType::IntegerNumber);
    field->ProcessInput(megabyte);
    EXPECT_EQ(field->length(), engine::InputField::kMaxCharacters) << "a field without a limit still has a ceiling";
    field->SetText(megabyte);
    EXPECT_EQ(field->length(), engine::InputField::kMaxCharacters);
    field->SetText("");
    field->SetCharacterLimit(10);
    Focus();
    Type(megabyte);
    EXPECT_EQ(field->text(), "7777777777");
    EXPECT_EQ(shown->text(), "7777777777") << "the text component shows the field";
}

TEST_F(InputFieldTest, TypingGoesInAtTheCaretWhileFocused) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no text";
    Focus();
    Type("helo");
    // After "helo" the caret is at 4 and the arrow moves it to 3. The new l goes in between "hel"
    // and "o" and leaves the caret at 4, so Delete removes the o behind it.
    script->Key(NextFrame(), engine::KeyCode::LeftArrow);
    RunFrames(1);
    Type("l");
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(field->caretPosition(), 4);
    script->Key(NextFrame(), engine::KeyCode::Delete);
    RunFrames(2);
    EXPECT_EQ(field->text(), "hell");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
    Focus();
    Type("ab\ncd");
    EXPECT_EQ(field->text(), "ab") << "Return ends the edit; what follows is not taken";
    EXPECT_FALSE(field->isFocused());
    // The second edit changes nothing, yet its end is reported too, so the listener receives "ab"
    // twice.
    Focus();
    Tap({10, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab", "ab"}));
}

}  // namespace
