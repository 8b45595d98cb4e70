/*
 * Plays timed input steps into an InputState, advancing one frame with each Poll. Steps come from
 * the builder calls, or from a text script that LoadText translates into the same calls. Adding a
 * step only appends it to m_pending; the next Poll merges the pending steps into m_steps, which is
 * sorted by frame, and m_next marks the first one not played yet. Malformed script text throws an
 * AssetError that names the label and the line.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// With both limits, the last frame a script line can produce is 100000000 + 10000 = 100010000,
// which fits a 32-bit int.
constexpr int kMaximumFrame = 100000000;
// A drag is a gesture, and every frame of it is a step held in memory.
constexpr int kMaximumDragFrames = 10000;

// The words are views into the line, valid only as long as the script text is.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        std::size_t end = start;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

// Converts the words of one script line, throwing with that line's number on bad input. It holds
// the label by reference and must not outlive it.
class LineReader {
public:
    LineReader(const std::string& label, int lineNumber)
        : m_label(label), m_where("line " + std::to_string(lineNumber)) {}

    [[noreturn]] void Fail(const std::string& problem) const { throw AssetError(m_label, m_where, problem); }

    int Int(std::string_view word, int min, int max) const {
        int value = 0;
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character that does not fit, so the pointer test is what
        // refuses "12x"; a value too large for int sets ec.
        if (result.ec != std::errc{} || result.ptr != word.data() + word.size() || value < min || value > max)
            Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" +
                 std::string(word) + "'");
        return value;
    }

    float Float(std::string_view word) const {
        float value = 0.0f;
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars also reads "inf" and "nan"; isfinite turns them away.
        if (result.ec != std::errc{} || result.ptr != word.data() + word.size() || !std::isfinite(value))
            Fail("expected a number, got '" + std::string(word) + "'");
        return value;
    }

    KeyCode Key(std::string_view word) const {
        KeyCode key = KeyCode::None;
        // "None" is in the name table, but InputState ignores presses of it, so a script naming it
        // is refused.
        if (!EnumFromName(word, key) || key == KeyCode::None) Fail("unknown key '" + std::string(word) + "'");
        return key;
    }

    // The optional last word naming the space of the points.
    ScriptedInputSource::Space SpaceOf(const std::vector<std::string_view>& words, std::size_t pointWords) const {
        // The 2 stands for the frame and action words. A press has pointWords 2: four words mean
        // screen space, five need a space name, any other count fails. A drag has 5, its two
        // points and the frame count.
        const std::size_t expected = 2 + pointWords;
        if (words.size() == expected) return ScriptedInputSource::Space::Screen;
        if (words.size() == expected + 1) {
            if (words.back() == "world") return ScriptedInputSource::Space::World;
            if (words.back() == "screen") return ScriptedInputSource::Space::Screen;
            Fail("expected 'world' or 'screen', got '" + std::string(words.back()) + "'");
        }
        Fail("'" + std::string(words[1]) + "' takes " + std::to_string(pointWords) + " numbers and an optional space");
    }

private:
    const std::string& m_label;
    std::string m_where;
};

}  // namespace

ScriptedInputSource& ScriptedInputSource::Press(int frame, Vector2 point, Space space) {
    return Add({frame, Action::Press, point, space, KeyCode::None, {}});
}

ScriptedInputSource& ScriptedInputSource::Move(int frame, Vector2 point, Space space) {
    return Add({frame, Action::Move, point, space, KeyCode::None, {}});
}

ScriptedInputSource& ScriptedInputSource::Release(int frame, Vector2 point, Space space) {
    return Add({frame, Action::Release, point, space, KeyCode::None, {}});
}

ScriptedInputSource& ScriptedInputSource::Tap(int frame, Vector2 point, Space space) {
    // Press and release fall on neighbouring frames: a tap at 10 goes down in 10 and up in 11, so
    // it reads as held during frame 10.
    Press(frame, point, space);
    return Release(frame + 1, point, space);
}

ScriptedInputSource& ScriptedInputSource::Drag(int frame, Vector2 from, Vector2 to, int frames, Space space) {
    // At least one frame, so the end never falls on the press frame. A drag from x 0 to 8 at frame
    // 10 over 4 frames presses at 10, moves to 2, 4 and 6 in frames 11 to 13, then moves to 8 and
    // releases in 14.
    frames = std::max(frames, 1);
    Press(frame, from, space);
    for (int i = 1; i < frames; ++i)
        Move(frame + i, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), space);
    Move(frame + frames, to, space);
    return Release(frame + frames, to, space);
}

ScriptedInputSource& ScriptedInputSource::KeyDown(int frame, KeyCode key) {
    return Add({frame, Action::KeyDown, {}, Space::Screen, key, {}});
}

ScriptedInputSource& ScriptedInputSource::KeyUp(int frame, KeyCode key) {
    return Add({frame, Action::KeyUp, {}, Space::Screen, key, {}});
}

ScriptedInputSource& ScriptedInputSource::Key(int frame, KeyCode key) {
    KeyDown(frame, key);
    return KeyUp(frame + 1, key);
}

ScriptedInputSource& ScriptedInputSource::Text(int frame, std::string utf8) {
    return Add({frame, Action::Text, {}, Space::Screen, KeyCode::None, std::move(utf8)});
}

ScriptedInputSource& ScriptedInputSource::LoseFocus(int frame) {
    return Add({frame, Action::LoseFocus, {}, Space::Screen, KeyCode::None, {}});
}

void ScriptedInputSource::LoadFile(const std::filesystem::path& file) {
    LoadText(TextFile::Read(file, kMaxScriptBytes), file.string());
}

void ScriptedInputSource::LoadText(std::string_view script, const std::string& label) {
    // Parsed into a copy first so that a bad line adds nothing.
    ScriptedInputSource parsed;
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= admits the empty piece after a final newline, which is skipped like any blank line;
    // start then becomes size + 1 and ends the loop.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t hash = line.find('#');
        // Without a '#', hash is npos and substr takes the whole line. The cut applies to every
        // action, so typed text cannot contain '#'.
        const std::string_view code = line.substr(0, hash);
        const std::vector<std::string_view> words = Words(code);
        if (words.empty()) continue;

        const LineReader reader(label, lineNumber);
        if (words.size() < 2) reader.Fail("expected '<frame> <action> ...'");
        const int frame = reader.Int(words[0], 1, kMaximumFrame);
        const std::string_view action = words[1];
        if (action == "press" || action == "move" || action == "release" || action == "tap") {
            // Goes first because it checks the word count that makes words[2] and words[3] valid.
            const Space space = reader.SpaceOf(words, 2);
            const Vector2 point{reader.Float(words[2]), reader.Float(words[3])};
            if (action == "press") parsed.Press(frame, point, space);
            if (action == "move") parsed.Move(frame, point, space);
            if (action == "release") parsed.Release(frame, point, space);
            if (action == "tap") parsed.Tap(frame, point, space);
        } else if (action == "drag") {
            const Space space = reader.SpaceOf(words, 5);
            parsed.Drag(frame, {reader.Float(words[2]), reader.Float(words[3])},
                        {reader.Float(words[4]), reader.Float(words[5])}, reader.Int(words[6], 1, kMaximumDragFrames),
                        space);
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            if (words.size() != 3) reader.Fail("'" + std::string(action) + "' takes one key name");
            const KeyCode key = reader.Key(words[2]);
            if (action == "key") parsed.Key(frame, key);
            if (action == "keydown") parsed.KeyDown(frame, key);
            if (action == "keyup") parsed.KeyUp(frame, key);
        } else if (action == "text") {
            // The frame word has passed Int and holds only digits, so the first "text" is the
            // action itself. Exactly one separator is skipped: two blanks before "hi" type " hi".
            // The min covers a line that ends right after the action, which gives empty text.
            const std::size_t textStart = code.find("text") + 4;
            std::string_view text = code.substr(std::min(textStart + 1, code.size()));
            // The blanks before a comment belong to the layout of the file, not to the text.
            if (hash != std::string_view::npos) text = text.substr(0, text.find_last_not_of(" \t") + 1);
            // If only blanks stood before the '#', find_last_not_of returned npos, npos + 1
            // wrapped to 0, and the text is empty.
            parsed.Text(frame, std::string(text));
        } else if (action == "focuslost") {
            if (words.size() != 2) reader.Fail("'focuslost' takes nothing more");
            parsed.LoseFocus(frame);
        } else {
            reader.Fail("unknown action '" + std::string(action) +
                        "' (expected press, move, release, tap, drag, key, keydown, keyup, text or focuslost)");
        }
        // Checked after each line, so the list can exceed the limit by one line's steps before it
        // fails; the longest drag adds 10002.
        if (parsed.m_pending.size() > kMaxScriptSteps)
            reader.Fail("the script holds more than " + std::to_string(kMaxScriptSteps) + " steps");
    }
    // parsed was never polled, so all its steps are still in m_pending, in script order. Their
    // frames are kept as written, not shifted by the polls this source has already done.
    for (Step& step : parsed.m_pending) Add(std::move(step));
}

void ScriptedInputSource::Poll(InputState& state) {
    Settle();
    ++m_frame;
    while (m_next < m_steps.size() && m_steps[m_next].frame <= m_frame) {
        // The reference holds while the step plays: nothing in this loop calls Settle, and a step
        // added meanwhile goes to m_pending.
        const Step& step = m_steps[m_next++];
        switch (step.action) {
            case Action::Press:
                state.PointerDown(ToScreen(step));
                break;
            case Action::Move:
                state.PointerMove(ToScreen(step));
                break;
            case Action::Release:
                state.PointerUp(ToScreen(step));
                break;
            case Action::KeyDown:
                state.KeyDown(step.key);
                break;
            case Action::KeyUp:
                state.KeyUp(step.key);
                break;
            case Action::Text:
                state.AddText(step.text);
                break;
            case Action::LoseFocus:
                state.ReleaseAll();
                break;
        }
    }
}

// Steps added since the last Poll are still in m_pending, so both lists count.
bool ScriptedInputSource::finished() const { return m_next >= m_steps.size() && m_pending.empty(); }

ScriptedInputSource& ScriptedInputSource::Add(Step step) {
    m_pending.push_back(std::move(step));
    return *this;
}

void ScriptedInputSource::Settle() {
    if (m_pending.empty()) return;
    // Steps play in frame order; steps of one frame play in the order they were added (both
    // sorts keep the order of equal frames, and older steps come first). A step for a frame
    // already past plays at the next poll.
    const auto byFrame = [](const Step& a, const Step& b) { return a.frame < b.frame; };
    std::stable_sort(m_pending.begin(), m_pending.end(), byFrame);
    // Played steps are never looked at again: a player that feeds steps all along (the
    // autoplayer) would otherwise keep every step of the session.
    m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(m_next));
    m_next = 0;
    // Marks where the old steps end, as an offset because insert may reallocate. With 5 and 9
    // unplayed and 9 and 3 pending, added is 2, the list becomes 5, 9, 3, 9, and the merge gives
    // 3, 5, 9, 9 with the older 9 first.
    const auto added = static_cast<std::ptrdiff_t>(m_steps.size());
    m_steps.insert(m_steps.end(), std::make_move_iterator(m_pending.begin()), std::make_move_iterator(m_pending.end()));
    m_pending.clear();
    std::inplace_merge(m_steps.begin(), m_steps.begin() + added, m_steps.end(), byFrame);
}

// Runs when the step plays, not when it is added, so a world point is placed by the mapping in
// force in that frame.
Vector2 ScriptedInputSource::ToScreen(const Step& step) const {
    if (step.space == Space::Screen) return step.point;
    if (m_worldToScreen) return m_worldToScreen(step.point);
    Log::Warning("Scripted input: nothing places world point ({}, {}) on the screen; used as a screen point",
                 step.point.x, step.point.y);
    return step.point;
}

}  // namespace engine
