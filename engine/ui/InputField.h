#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class RenderCanvas;
class Text;

// A one-line text field. A press on it gives it focus (the event system's selected
// element); while focused it takes the text typed through engine/input at the caret (left
// and right arrows move it, Backspace and Delete remove, Return ends the edit). Characters
// its content type does not allow are refused, and it never holds more than its character
// limit; only the first kMaxInputBytesPerFrame bytes of one frame's input are looked at, so
// pasting a megabyte costs no more than a short paste. Its text is shown by its text
// component, and the placeholder while it is empty.
class InputField final : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress };

    // The most characters any field holds, limit or not.
    static constexpr int kMaxCharacters = 4096;
    static constexpr std::size_t kMaxInputBytesPerFrame = 16384;

    const std::string& text() const { return m_text; }
    // Filtered and cut like typed text; the caret moves to the end.
    void SetText(const std::string& utf8);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType value);
    // 0: no limit but kMaxCharacters.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int value);
    // In characters from the start.
    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int value);
    int length() const { return static_cast<int>(m_chars.size()); }

    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Types utf8 at the caret as if it arrived from the keyboard ("\b" erases, "\n" ends
    // the edit).
    void ProcessInput(std::string_view utf8);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerDown(const PointerEventData& data) override;
    void Update() override;

    // Draws the caret after the text while focused.
    void PaintCaret(RenderCanvas& canvas, float alpha) const;

private:
    bool Allows(char32_t character, std::size_t at) const;
    bool Insert(char32_t character);
    bool Erase(std::size_t at);
    int Limit() const;
    void Refresh();

    std::u32string m_chars;
    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    int m_characterLimit = 0;
    int m_caret = 0;
    bool m_focused = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
};

}  // namespace engine
