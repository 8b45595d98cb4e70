#include "level/LevelReporter.h"

#include "data/UserDataHandler.h"
#include "engine/core/Time.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

std::string LevelName() {
    const UserDataHandler* save = UserDataHandler::Ins();
    return fmt::format("level {}", (save ? save->curLevelId : 0) + 1);
}

}  // namespace

void LevelReporter::Listen(bool on) {
    Toggle<&LevelReporter::OnStarting>(on, GameState::Starting);
    Toggle<&LevelReporter::OnWaveBegin>(on, GameplayAction::WAVE_BEGIN);
    Toggle<&LevelReporter::OnWavePassed>(on, GameplayAction::WAVE_PASSED);
    Toggle<&LevelReporter::OnCompleted>(on, GameState::Completed);
    Toggle<&LevelReporter::OnGameover>(on, GameState::Gameover);
}

template <auto Method, typename Id>
void LevelReporter::Toggle(bool on, Id id) {
    const ActionCallback callback = ActionCallback::Bind<Method>(this);
    if (on)
        ActionManagerExtension::RegisterActionEvent(this, id, callback);
    else
        ActionManagerExtension::RemoveActionEvent(this, id, callback);
}

void LevelReporter::Say(const std::string& line) const {
    if (m_report) m_report(fmt::format("[{:6.1f} s] {}", engine::Time::time(), line));
}

int LevelReporter::Reached() const { return m_line ? m_line->reached() : 0; }

void LevelReporter::Finish() {
    if (m_onFinished) m_onFinished();
}

void LevelReporter::OnStarting(const std::any&) {
    Say(fmt::format("{} started", LevelName()));
}

void LevelReporter::OnWaveBegin(const std::any& param) {
    const auto* posted = std::any_cast<Vornhold::Vorn_WaveController*>(&param);
    Vornhold::Vorn_WaveController* wave = posted != nullptr ? *posted : nullptr;
    if (wave == nullptr) return;
    m_waveCount = static_cast<int>(wave->waves.size());
    m_waveNumber = wave->CurrentWaveIndex() + 1;
    m_reachedAtWaveStart = Reached();
    Say(fmt::format("wave {}/{} began", m_waveNumber, m_waveCount));
}

void LevelReporter::OnWavePassed(const std::any&) {
    Say(fmt::format("wave {}/{} passed: {} enemies reached the shield line", m_waveNumber, m_waveCount,
                    Reached() - m_reachedAtWaveStart));
}

void LevelReporter::OnCompleted(const std::any&) {
    const UserDataHandler* save = UserDataHandler::Ins();
    Say(fmt::format("level completed after {} waves; {} enemies in all; next level unlocked; coins {}", m_waveCount,
                    Reached(), save ? save->coin : 0));
    Finish();
}

void LevelReporter::OnGameover(const std::any&) {
    Say("level lost");
    Finish();
}

}  // namespace Corvane::Brasswing
