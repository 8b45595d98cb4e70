#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Input from a plan instead of a person, for tests, headless runs and recorded demos.
// Frames count this source's own polls: the first frame it is polled is frame 1. World
// points are turned into screen points when their frame comes, through the converter set
// by SetWorldToScreen (the platform hands in the main camera's), so a moving camera is
// followed; without one they are taken as screen points, with a warning.
//   ScriptedInputSource script;
//   script.Drag(10, {-4.3f, 4.0f}, {-4.0f, -4.4f}, 8, ScriptedInputSource::Space::World)
//         .Key(30, KeyCode::Escape);
// Script files hold one step per line, '#' starts a comment:
//   <frame> press|move|release|tap <x> <y> [world|screen]
//   <frame> drag <x1> <y1> <x2> <y2> <frames> [world|screen]   (frames: 1 to 10 000)
//   <frame> key|keydown|keyup <KeyName>          (key: down, and up the next frame)
//   <frame> text <the rest of the line, which cannot hold a #>
//   <frame> focuslost                            (the window goes away: held input is let go)
// Points are screen pixels unless "world" is given.
class ScriptedInputSource final : public InputSource {
public:
    enum class Space { Screen, World };
    using WorldToScreen = std::function<Vector2(Vector2 world)>;

    ScriptedInputSource& Press(int frame, Vector2 point, Space space = Space::Screen);
    ScriptedInputSource& Move(int frame, Vector2 point, Space space = Space::Screen);
    ScriptedInputSource& Release(int frame, Vector2 point, Space space = Space::Screen);
    // Press on frame, release on the next frame at the same point.
    ScriptedInputSource& Tap(int frame, Vector2 point, Space space = Space::Screen);
    // Press at from on frame, move in a straight line for frames frames, release at to.
    ScriptedInputSource& Drag(int frame, Vector2 from, Vector2 to, int frames, Space space = Space::Screen);
    ScriptedInputSource& KeyDown(int frame, KeyCode key);
    ScriptedInputSource& KeyUp(int frame, KeyCode key);
    // Down on frame, up on the next frame.
    ScriptedInputSource& Key(int frame, KeyCode key);
    ScriptedInputSource& Text(int frame, std::string utf8);
    // The window loses focus on frame: everything held is let go and the pointer reads as
    // cancelled, as the window's own source reports it.
    ScriptedInputSource& LoseFocus(int frame);

    // The largest script file read; a recorded hour of play is far smaller.
    static constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
    // The most steps one script may expand to (a drag line is a step per frame), so that a
    // small file cannot ask for gigabytes.
    static constexpr std::size_t kMaxScriptSteps = 1000000;

    // Adds the steps of a script; a malformed line throws AssetError naming the file and
    // the line, and adds nothing. Only a regular file of at most kMaxScriptBytes is read.
    void LoadFile(const std::filesystem::path& file);
    void LoadText(std::string_view script, const std::string& label);

    void SetWorldToScreen(WorldToScreen convert) { m_worldToScreen = std::move(convert); }

    void Poll(InputState& state) override;

    // The number of the last frame polled (0 before the first poll).
    int frame() const { return m_frame; }
    // Whether every step has been played.
    bool finished() const;
    // Steps kept: the unplayed ones, and at most those played since steps were last added.
    std::size_t stepsHeld() const { return m_steps.size() + m_pending.size(); }

private:
    enum class Action { Press, Move, Release, KeyDown, KeyUp, Text, LoseFocus };
    struct Step {
        int frame = 0;
        Action action = Action::Move;
        Vector2 point;
        Space space = Space::Screen;
        KeyCode key = KeyCode::None;
        std::string text;
    };

    ScriptedInputSource& Add(Step step);
    // Sorts the steps added since the last poll into the unplayed ones, once per poll:
    // inserting each in place cost a shift of every later step.
    void Settle();
    Vector2 ToScreen(const Step& step) const;

    // Steps played since the last settle, then the unplayed ones in frame order.
    std::vector<Step> m_steps;
    // Added since the last poll, in the order added.
    std::vector<Step> m_pending;
    std::size_t m_next = 0;
    int m_frame = 0;
    WorldToScreen m_worldToScreen;
};

}  // namespace engine
