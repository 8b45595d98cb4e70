/*
 * Builds the recording frame by frame: PollInput() counts the frame and copies its events, then
 * EndOfFrame() hashes the state under the same number.
 */
#include "replay/ReplayRecorder.h"

#include "engine/input/Input.h"

namespace Corvane::Brasswing {

ReplayRecorder::ReplayRecorder(ReplayFile start, Fingerprint fingerprint)
    : m_file(std::move(start)), m_fingerprint(std::move(fingerprint)) {
    m_file.frames = 0;
    m_file.events.clear();
    m_file.checkpoints.clear();
}

void ReplayRecorder::PollInput() {
    ++m_file.frames;
    for (const engine::InputEvent& input : engine::Input::State().events())
        m_file.events.push_back({m_file.frames, input});
}

void ReplayRecorder::EndOfFrame() {
    // Hashed on every frame, since Finish() may need it for the last one.
    m_lastHash = m_fingerprint();
    if (m_file.frames % ReplayFile::kCheckpointFrames == 0) m_file.checkpoints.push_back({m_file.frames, m_lastHash});
}

ReplayFile ReplayRecorder::Finish() const {
    ReplayFile file = m_file;
    const bool lastFrameChecked = !file.checkpoints.empty() && file.checkpoints.back().frame == file.frames;
    // 70 frames have hashes at 30 and 60 and gain one at 70; 60 frames need none.
    if (file.frames > 0 && !lastFrameChecked) file.checkpoints.push_back({file.frames, m_lastHash});
    return file;
}

}  // namespace Corvane::Brasswing
