/*
 * Edits a line of text held as code points in m_chars, with m_caret as an index into it, and
 * mirrors it as UTF-8 in m_text. Typed input and SetText both decode with NextCodePoint and add
 * characters through Insert, which applies the length limit and the content type's rules. Insert
 * and Erase change only m_chars and, for Insert, the caret, so Refresh must follow before m_text
 * is read or reported. Focus needs both the field's own flag and the event system's selection;
 * Update ends the edit when they no longer agree.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Above 0x10FFFF, the highest code point, so it cannot be mistaken for a real character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Reads one UTF-8 sequence at index and moves past it; malformed bytes read as kInvalid
// and are skipped one at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 1;
    char32_t value = lead;
    if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0x80) {
        // Continuation bytes without a lead arrive here, as do 0xC0 and 0xC1, which could only
        // start an overlong form.
        ++index;
        return kInvalid;
    }
    if (index + length > text.size()) {
        // The sequence is cut off by the end of the text; its remaining bytes are then rejected
        // one by one.
        ++index;
        return kInvalid;
    }
    for (int step = 1; step < length; ++step) {
        const auto next = static_cast<unsigned char>(text[index + step]);
        if ((next & 0xC0) != 0x80) {
            // Skips only the lead, so the byte that broke the sequence is read again as a possible
            // start of its own.
            ++index;
            return kInvalid;
        }
        value = (value << 6) | (next & 0x3F);
    }
    index += length;
    // Refuses overlong forms, surrogates and values beyond Unicode; index has already passed the
    // whole sequence here.
    if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) || (length == 4 && value < 0x10000) ||
        value > 0x10FFFF)
        return kInvalid;
    return value;
}

// The reverse of NextCodePoint: 0xE9 becomes 0xC3 0xA9. It does no checking, as kInvalid is kept
// out of m_chars by the callers of Insert.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsEmailCharacter(char32_t c) {
    if (IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
}

}  // namespace

void InputField::SetText(const std::string& utf8) {
    const std::u32string before = m_chars;
    m_chars.clear();
    // Reset along with the characters, because Insert uses the caret as a position and it must not
    // lie beyond the end.
    m_caret = 0;
    // The setters below pass m_text itself, so this view must be read to its end before Refresh
    // clears that string. A character split by the byte limit is dropped.
    const std::string_view text(utf8.data(), std::min(utf8.size(), kMaxInputBytesPerFrame));
    for (std::size_t index = 0; index < text.size();) {
        const char32_t c = NextCodePoint(text, index);
        if (c != kInvalid) Insert(c);
    }
    Refresh();
    if (m_chars != before) onValueChanged.Invoke(m_text);
}

void InputField::SetContentType(ContentType value) {
    m_contentType = value;
    // Puts the present text through the new rules one character at a time: "12a3" becomes "123"
    // under IntegerNumber.
    SetText(m_text);
}

void InputField::SetCharacterLimit(int value) {
    // 0 means no limit of its own; Limit then falls back to kMaxCharacters.
    m_characterLimit = std::clamp(value, 0, kMaxCharacters);
    if (length() > Limit()) SetText(m_text);
}

void InputField::SetCaretPosition(int value) { m_caret = std::clamp(value, 0, length()); }

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    Refresh();
}

// m_focused alone can be out of date, since another press may have cleared the selection before
// this field's next Update.
bool InputField::isFocused() const {
    const EventSystem* system = EventSystem::current();
    return m_focused && system != nullptr && system->selected() == gameObject();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
    m_focused = true;
    m_caret = length();
}

void InputField::DeactivateInputField() {
    // Makes onEndEdit fire once per edit; as the flag drops before the event, a listener that
    // calls this again returns here.
    if (!m_focused) return;
    m_focused = false;
    // Clears the selection only if this field still has it, so a field selected in the meantime
    // keeps its focus.
    if (EventSystem* system = EventSystem::current(); system != nullptr && system->selected() == gameObject())
        system->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(m_text);
}

// Applies a batch in order, so "ab", backspace, "c" typed into an empty field leaves "ac".
// Listeners get one change event for the batch, and none if the text ends as it began.
void InputField::ProcessInput(std::string_view utf8) {
    const std::u32string before = m_chars;
    const std::string_view text = utf8.substr(0, std::min(utf8.size(), kMaxInputBytesPerFrame));
    bool ended = false;
    for (std::size_t index = 0; index < text.size() && !ended;) {
        const char32_t c = NextCodePoint(text, index);
        if (c == U'\b') {
            if (m_caret > 0 && Erase(static_cast<std::size_t>(m_caret - 1))) --m_caret;
        } else if (c == U'\n' || c == U'\r') {
            // Ends the loop, so whatever follows the line break in this batch is dropped.
            ended = true;
        } else if (c != kInvalid) {
            Insert(c);
        }
    }
    Refresh();
    if (m_chars != before) onValueChanged.Invoke(m_text);
    // Last, so onValueChanged comes before onEndEdit and both carry the finished text.
    if (ended) DeactivateInputField();
}

void InputField::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    // This is where a press elsewhere ends the edit: the event system has dropped the selection
    // while m_focused is still set.
    if (!isFocused() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Arrow keys come before typed text, so characters from the same frame go in at the moved
    // caret.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(m_caret + 1);
    // Removes the character after the caret, which stays where it is; at the end of the text Erase
    // returns false and no event is sent.
    if (Input::GetKeyDown(KeyCode::Delete) && Erase(static_cast<std::size_t>(m_caret))) {
        Refresh();
        onValueChanged.Invoke(m_text);
    }
    if (!Input::inputString().empty()) ProcessInput(Input::inputString());
}

void InputField::PaintCaret(RenderCanvas& canvas, float alpha) const {
    const Text* text = m_textComponent.Get();
    if (!isFocused() || text == nullptr || !text->isActiveAndEnabled()) return;
    const RectTransform* area = text->rectTransform();
    const Canvas* owner = gameObject()->GetComponentInParent<Canvas>();
    if (area == nullptr || owner == nullptr) return;
    const UiRect rect = area->laidOutRect();
    const float pixelHeight = text->fontSize() * owner->scaleFactor();
    std::string before;
    for (int index = 0; index < m_caret; ++index) AppendUtf8(before, m_chars[static_cast<std::size_t>(index)]);
    // The width of the text before the caret, measured from the rectangle's left edge and held at
    // the right edge when the text is longer than the field.
    const float x = std::min(rect.max().x, rect.min.x + canvas.MeasureText(before, pixelHeight, text->bold()).x);
    const Color color = text->color();
    canvas.FillRect({x, rect.center().y - pixelHeight * 0.5f}, {2.0f, pixelHeight},
                    {color.r, color.g, color.b, color.a * alpha});
}

bool InputField::Allows(char32_t c, std::size_t at) const {
    // Control characters are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // A minus goes in only at the front, and only if none stands there yet.
            return IsDigit(c) || (c == U'-' && at == 0 && (m_chars.empty() || m_chars[0] != U'-'));
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return at == 0 && (m_chars.empty() || m_chars[0] != U'-');
            return c == U'.' && m_chars.find(U'.') == std::u32string::npos;
        case ContentType::EmailAddress:
            if (!IsEmailCharacter(c)) return false;
            if (c == U'@') return m_chars.find(U'@') == std::u32string::npos;
            if (c == U'.') {
                // at is where the dot would go, so its neighbours are at - 1 and the character now
                // at at; a dot next to another is refused.
                const bool afterDot = at > 0 && m_chars[at - 1] == U'.';
                const bool beforeDot = at < m_chars.size() && m_chars[at] == U'.';
                return !afterDot && !beforeDot;
            }
            return true;
    }
    return false;
}

// Returns false and changes nothing when the field is full or the character is not allowed.
bool InputField::Insert(char32_t c) {
    if (length() >= Limit()) return false;
    const auto at = static_cast<std::size_t>(m_caret);
    if (!Allows(c, at)) return false;
    m_chars.insert(at, 1, c);
    ++m_caret;
    return true;
}

// Leaves the caret alone: backspace moves it back itself, while Delete needs it to stay.
bool InputField::Erase(std::size_t at) {
    if (at >= m_chars.size()) return false;
    m_chars.erase(at, 1);
    return true;
}

int InputField::Limit() const { return m_characterLimit > 0 ? m_characterLimit : kMaxCharacters; }

// Rebuilds what others see from m_chars: the UTF-8 copy, the shown text and the placeholder, which
// is enabled only while the field is empty. It also brings the caret back into range after the
// text has shrunk.
void InputField::Refresh() {
    m_text.clear();
    for (const char32_t c : m_chars) AppendUtf8(m_text, c);
    m_caret = std::clamp(m_caret, 0, length());
    if (Text* shown = m_textComponent.Get()) shown->SetText(m_text);
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_chars.empty());
}

}  // namespace engine
