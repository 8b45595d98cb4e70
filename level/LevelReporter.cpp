/*
 * Keeps running totals of kills and coins and turns them into report lines as events arrive. A
 * wave's own figures are the totals minus the marks taken at WAVE_BEGIN, so the totals need no
 * reset between waves. Coin events bring no amount that is used here; gains and costs come from
 * comparing the saved coins with the amount last seen, which needs OnStarting to set the first
 * one.
 */
#include "level/LevelReporter.h"

#include "data/UserDataHandler.h"
#include "engine/core/Time.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;

// The saved id counts from 0 and the name from 1: id 4 reads "level 5". Without save data the name
// is "level 1".
std::string LevelName() {
    const UserDataHandler* save = UserDataHandler::Ins();
    return fmt::format("level {}", (save ? save->curLevelId : 0) + 1);
}

int SavedCoins() {
    const UserDataHandler* save = UserDataHandler::Ins();
    return save ? save->coin : 0;
}

}  // namespace

void LevelReporter::Listen(bool on) {
    Toggle<&LevelReporter::OnStarting>(on, GameState::Starting);
    Toggle<&LevelReporter::OnWaveBegin>(on, GameplayAction::WAVE_BEGIN);
    Toggle<&LevelReporter::OnWavePassed>(on, GameplayAction::WAVE_PASSED);
    Toggle<&LevelReporter::OnEnemyDied>(on, EnemyAction::DIE);
    Toggle<&LevelReporter::OnCoinsChanged>(on, GameplayAction::UPDATE_COIN);
    Toggle<&LevelReporter::OnCompleted>(on, GameState::Completed);
    Toggle<&LevelReporter::OnGameover>(on, GameState::Gameover);
}

// A removal rebuilds the callback from the same method and object, so that it matches the one
// registered.
template <auto Method, typename Id>
void LevelReporter::Toggle(bool on, Id id) {
    const ActionCallback callback = ActionCallback::Bind<Method>(this);
    if (on)
        ActionManagerExtension::RegisterActionEvent(this, id, callback);
    else
        ActionManagerExtension::RemoveActionEvent(this, id, callback);
}

std::string LevelReporter::Stamped(const std::string& line) {
    // The time is padded to six characters, which keeps the lines aligned up to 9999.9 s.
    return fmt::format("[{:6.1f} s] {}", engine::Time::time(), line);
}

void LevelReporter::Say(const std::string& line) const {
    if (m_report) m_report(Stamped(line));
}

std::string LevelReporter::ShieldText() const {
    const float left = m_shieldLeft ? m_shieldLeft() : 0.0f;
    // std::clamp would let a NaN through, so values that are not finite become 0 first; an
    // infinite one also reads 0%, not 100%. A value of 0.456 reads "shield 46%".
    const float shown = std::isfinite(left) ? std::clamp(left, 0.0f, 1.0f) : 0.0f;
    return fmt::format("shield {:.0f}%", shown * 100.0f);
}

void LevelReporter::Finish(bool won) {
    if (m_onFinished) m_onFinished(won);
}

// The level's own time: in one run the menu or earlier levels may have come first.
double LevelReporter::PlayedSeconds() const { return engine::Time::time() - m_startedAt; }

void LevelReporter::OnStarting(const std::any&) {
    // Coins held at the start count as already seen. With 500 at the start and 520 at the next
    // coin event, 20 are earned, not 520.
    m_lastCoins = SavedCoins();
    m_startedAt = engine::Time::time();
    Say(fmt::format("{} started", LevelName()));
}

void LevelReporter::OnWaveBegin(const std::any& param) {
    const auto* posted = std::any_cast<Vornhold::Vorn_WaveController*>(&param);
    Vornhold::Vorn_WaveController* wave = posted != nullptr ? *posted : nullptr;
    if (wave == nullptr) return;
    m_waveCount = static_cast<int>(wave->waves.size());
    m_waveNumber = wave->CurrentWaveIndex() + 1;
    // Marks for OnWavePassed: with 12 kills here and 20 when the wave passes, the wave's line
    // tells 8.
    m_killedAtWaveStart = m_killed;
    m_coinsEarnedAtWaveStart = m_coinsEarned;
    Say(fmt::format("wave {}/{} began", m_waveNumber, m_waveCount));
}

void LevelReporter::OnWavePassed(const std::any&) {
    // The event's own parameter is not used; number and count are those kept from the last
    // WAVE_BEGIN.
    Say(fmt::format("wave {}/{} passed: {}, {} coins earned, {}", m_waveNumber, m_waveCount,
                    KilledText(m_killed - m_killedAtWaveStart), m_coinsEarned - m_coinsEarnedAtWaveStart,
                    ShieldText()));
}

// ShieldLine posts DIE too, for walkers that reach its line, so this counts enemies gone from the
// field by either way.
void LevelReporter::OnEnemyDied(const std::any&) { ++m_killed; }

std::string LevelReporter::KilledText(int killed) {
    return fmt::format("{} {} killed", killed, killed == 1 ? "enemy" : "enemies");
}

void LevelReporter::OnCoinsChanged(const std::any&) {
    const int coins = SavedCoins();
    // Only the net change since the last event is seen: 30 gained and 10 paid between two events
    // count as 20 earned and nothing spent. An unchanged amount adds to neither total.
    if (coins > m_lastCoins) m_coinsEarned += coins - m_lastCoins;
    if (coins < m_lastCoins) m_coinsSpent += m_lastCoins - coins;
    m_lastCoins = coins;
}

void LevelReporter::OnCompleted(const std::any&) {
    Say(fmt::format(
        "level won after {} waves in {:.1f} s; {}, {} coins earned, {} spent, {}; next level unlocked; "
        "coins {}",
        m_waveCount, PlayedSeconds(), KilledText(m_killed), m_coinsEarned, m_coinsSpent, ShieldText(), SavedCoins()));
    // Comes after Say, so the result line is out before the callback runs, whatever that does.
    Finish(true);
}

void LevelReporter::OnGameover(const std::any&) {
    // If the level is lost before any wave began, this reads "wave 0/0".
    Say(fmt::format("level lost at wave {}/{} in {:.1f} s; {}, {} coins earned, {} spent, {}; coins {}", m_waveNumber,
                    m_waveCount, PlayedSeconds(), KilledText(m_killed), m_coinsEarned, m_coinsSpent, ShieldText(),
                    SavedCoins()));
    Finish(false);
}

}  // namespace Corvane::Brasswing
