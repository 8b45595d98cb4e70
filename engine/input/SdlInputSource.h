#pragma once

#include "engine/input/InputSource.h"

#include <SDL.h>

namespace engine {

// Input from SDL's event queue, and the window's life events that the game must hear
// about: minimising or losing focus pauses the game (it saves then), getting it back
// resumes, and closing the window quits. The first finger arrives through the mouse
// events SDL makes from touches, so pointer code sees one pointer either way. With a
// logical render size set, SDL already gives mouse positions in logical pixels (y down);
// they are flipped to screen pixels (y up) here.
class SdlInputSource final : public InputSource {
public:
    // logicalHeight is the height of the logical resolution, used to flip y.
    explicit SdlInputSource(int logicalHeight);

    void Poll(InputState& state) override;
    // Handles one event; Poll calls it for every queued event.
    void Handle(const SDL_Event& event, InputState& state);

    bool paused() const { return m_paused; }

private:
    void SetPaused(bool paused, InputState& state);

    int m_logicalHeight;
    bool m_paused = false;
};

}  // namespace engine
