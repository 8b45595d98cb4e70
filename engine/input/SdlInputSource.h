#pragma once

#include "engine/input/InputSource.h"

#include <SDL.h>

#include <memory>

namespace engine {

// Input from SDL's event queue, and the window's life events that the game must hear
// about: minimising or losing focus pauses the game (it saves then), getting it back
// resumes, and closing the window quits. The first finger arrives through the mouse
// events SDL makes from touches, so pointer code sees one pointer either way. With a
// logical render size set, SDL already gives mouse positions in logical pixels (y down);
// they are flipped to screen pixels (y up) here. With a replacement source (a script
// driving a window), the window's events still arrive but pointer, keys and text come
// from the replacement only.
class SdlInputSource final : public InputSource {
public:
    // logicalHeight is the height of the logical resolution, used to flip y.
    explicit SdlInputSource(int logicalHeight, std::unique_ptr<InputSource> replacement = nullptr);

    void Poll(InputState& state) override;
    // Handles one event; Poll calls it for every queued event.
    void Handle(const SDL_Event& event, InputState& state);

    bool paused() const { return m_paused; }

private:
    void SetPaused(bool paused, InputState& state);

    void HandleDevice(const SDL_Event& event, InputState& state);

    int m_logicalHeight;
    std::unique_ptr<InputSource> m_replacement;
    bool m_paused = false;
};

}  // namespace engine
