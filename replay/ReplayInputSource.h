#pragma once

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "replay/ReplayFile.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// Feeds a recording's input events to the frames they were recorded on. A source that
// would otherwise drive the game (the autoplayer's scripted pointer) is still polled, so
// that it moves on as it did, but what it reports is dropped: the recording is the input.
class ReplayInputSource final : public engine::InputSource {
public:
    explicit ReplayInputSource(std::vector<ReplayFile::Event> events, std::unique_ptr<InputSource> silenced = nullptr);

    void Poll(engine::InputState& state) override;

    int frame() const { return m_frame; }

private:
    std::vector<ReplayFile::Event> m_events;
    std::unique_ptr<InputSource> m_silenced;
    engine::InputState m_dropped;
    std::size_t m_next = 0;
    int m_frame = 0;
};

}  // namespace Corvane::Brasswing
