#include "replay/ReplayInputSource.h"

namespace Corvane::Brasswing {

ReplayInputSource::ReplayInputSource(std::vector<ReplayFile::Event> events, std::unique_ptr<InputSource> silenced)
    : m_events(std::move(events)), m_silenced(std::move(silenced)) {}

void ReplayInputSource::Poll(engine::InputState& state) {
    ++m_frame;
    if (m_silenced) {
        m_dropped.BeginFrame();
        m_silenced->Poll(m_dropped);
    }
    // Events are in frame order (the file's reader refuses any other).
    for (; m_next < m_events.size() && m_events[m_next].frame <= m_frame; ++m_next) {
        if (m_events[m_next].frame == m_frame) state.Apply(m_events[m_next].input);
    }
}

}  // namespace Corvane::Brasswing
