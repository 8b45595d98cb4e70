/*
 * Keeps a few shown values (coins, title, wave, finished flag) that event handlers or setters
 * write and DrawOverlay reads afresh at each drawing. Enabling joins the overlay and, for a HUD
 * that follows the level, the events; disabling leaves both. Heights count up from the bottom
 * edge: the top bar is placed down from the canvas height, while the skill, buy and delete buttons
 * sit a few units above 0.
 */
#include "level/LevelHud.h"

#include "data/UserDataHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCanvas.h"
#include "engine/render/ScreenOverlay.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "level/GameState.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

const Color kInk = Color::FromBytes(59, 42, 32);

}  // namespace

// A progress source wins over everything, even a finished level. Without one, a completed level
// reads as full before the wave is looked at, so the bar stays full whatever the last wave
// reports. Before the first WAVE_BEGIN there is no wave and the bar is empty.
float LevelHud::progress() const {
    if (m_progressSource) return std::clamp(m_progressSource(), 0.0f, 1.0f);
    if (m_finished) return 1.0f;
    return m_wave ? std::clamp(m_wave->WaveProgress(), 0.0f, 1.0f) : 0.0f;
}

void LevelHud::OnEnable() {
    engine::ScreenOverlay::Add(this, 0);
    if (m_followsLevel) Listen(true);
}

void LevelHud::OnDisable() {
    engine::ScreenOverlay::Remove(this);
    Listen(false);
}

// Leaves the overlay here as well, so that it does not keep a pointer to a destroyed HUD even if
// OnDisable did not run first.
void LevelHud::OnDestroy() { engine::ScreenOverlay::Remove(this); }

void LevelHud::DrawOverlay(engine::RenderCanvas& canvas) {
    const float top = static_cast<float>(canvas.height());
    DrawTopBar(canvas, top);
    if (m_controls) DrawControls(canvas, top);
}

// Registers (or removes) every listener, so the two lists cannot drift apart.
void LevelHud::Listen(bool on) {
    // OnDisable calls Listen(false) even for a HUD that never registered; the flag makes that
    // call, or a repeated one, end here.
    if (m_listening == on) return;
    // Set before the dispatcher check below, so a HUD disabled during shutdown still counts as not
    // listening.
    m_listening = on;
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (!on && ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    Toggle<&LevelHud::OnCoinsChanged>(on, GameState::Starting);
    Toggle<&LevelHud::OnCoinsChanged>(on, GameplayAction::UPDATE_COIN);
    Toggle<&LevelHud::OnWaveBegin>(on, GameplayAction::WAVE_BEGIN);
    Toggle<&LevelHud::OnCompleted>(on, GameState::Completed);
    Toggle<&LevelHud::OnGameover>(on, GameState::Gameover);
}

// Both directions build the callback from the same method and object, so a removal names what the
// registration named. The id's type is left open so that game states and gameplay actions can
// share this one path.
template <auto Method, typename Id>
void LevelHud::Toggle(bool on, Id id) {
    const ActionCallback callback = ActionCallback::Bind<Method>(this);
    if (on)
        ActionManagerExtension::RegisterActionEvent(this, id, callback);
    else
        ActionManagerExtension::RemoveActionEvent(this, id, callback);
}

void LevelHud::DrawTopBar(engine::RenderCanvas& canvas, float top) const {
    const Color white = Color::white();
    // Only the background strip follows the logical screen width. The coin pill, title and
    // progress bar have fixed x positions and do not move on a wider screen.
    const auto screenWidth = static_cast<float>(engine::Camera::screenWidth());
    canvas.DrawSprite("hud_bar", {0.0f, top - 110.0f}, {screenWidth, 110.0f});
    canvas.DrawSprite("pill", {12.0f, top - 62.0f}, {170.0f, 48.0f});
    canvas.DrawSprite("coin", {14.0f, top - 64.0f}, {52.0f, 52.0f});
    canvas.DrawText(Helper::BigCurrencyFormat(m_coins), {76.0f, top - 38.0f}, 30.0f, white, TextAnchor::MiddleLeft,
                    true, kInk);
    canvas.DrawText(m_title, {360.0f, top - 30.0f}, 24.0f, white, TextAnchor::MiddleCenter, true, kInk);
    const float filled = progress();
    canvas.DrawSprite("bar_back", {260.0f, top - 70.0f}, {200.0f, 28.0f});
    // Width and sprite region are cut by the same fraction, so the picture is cropped and not
    // squeezed: at 0.25 the fill is 50 wide and shows the left quarter of the sprite.
    canvas.DrawSprite("bar_fill", {260.0f, top - 70.0f}, {200.0f * filled, 28.0f}, white, 0.0f,
                      engine::SpriteRegion{{0.0f, 0.0f}, {filled, 1.0f}});
}

void LevelHud::DrawControls(engine::RenderCanvas& canvas, float top) const {
    const Color white = Color::white();
    // Needs m_controls to hold a value; DrawOverlay checks that before calling.
    const Controls& controls = *m_controls;
    canvas.DrawSprite("chest", {474.0f, top - 84.0f}, {60.0f, 52.0f});
    canvas.DrawText(std::to_string(controls.chests), {522.0f, top - 80.0f}, 22.0f, white, TextAnchor::MiddleCenter,
                    true, kInk);

    // The order must match Controls::skillCounts, since one index picks both the icon and its
    // number. A fifth skill would need both arrays and the loop bound changed.
    const char* skills[] = {"skill_freeze", "skill_fireball", "skill_missile", "skill_slow"};
    for (int i = 0; i < 4; ++i) {
        // A step of 62 leaves a gap of 4 between icons 58 wide. They start at x = 14, 76, 138 and
        // 200, so the last one ends at 258, short of the buy button at 276.
        const Vector2 at{14.0f + 62.0f * static_cast<float>(i), 14.0f};
        canvas.DrawSprite(skills[i], at, {58.0f, 58.0f});
        canvas.DrawText(std::to_string(controls.skillCounts[i]), {at.x + 50.0f, at.y + 10.0f}, 20.0f, white,
                        TextAnchor::MiddleCenter, true, kInk);
    }
    canvas.DrawSprite("button_green", {276.0f, 8.0f}, {180.0f, 68.0f});
    canvas.DrawText("BUY", {330.0f, 44.0f}, 26.0f, white, TextAnchor::MiddleCenter, true, kInk);
    canvas.DrawSprite("coin", {362.0f, 26.0f}, {30.0f, 30.0f});
    canvas.DrawText(std::to_string(controls.buyPrice), {412.0f, 42.0f}, 22.0f, white, TextAnchor::MiddleCenter, true,
                    kInk);
    canvas.DrawSprite("delete_button", {466.0f, 8.0f}, {66.0f, 66.0f});
    canvas.DrawSprite("booster_double_damage", {190.0f, top - 150.0f}, {40.0f, 40.0f});
    canvas.DrawText(controls.doubleDamageTime, {234.0f, top - 130.0f}, 18.0f, white, TextAnchor::MiddleLeft, true,
                    kInk);
    canvas.DrawSprite("booster_double_coin", {300.0f, top - 150.0f}, {40.0f, 40.0f});
    canvas.DrawText(controls.doubleCoinTime, {344.0f, top - 130.0f}, 18.0f, white, TextAnchor::MiddleLeft, true, kInk);
}

// UPDATE_COIN carries nothing: the new total is the save data's once the event arrives.
void LevelHud::OnCoinsChanged(const std::any&) {
    // Without save data the last shown total stays instead of dropping to 0.
    if (const UserDataHandler* save = UserDataHandler::Ins()) m_coins = save->coin;
}

void LevelHud::OnWaveBegin(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when the event carries another
    // type. That case and a null controller are both ignored, so the previous wave and title stay.
    const auto* posted = std::any_cast<Vornhold::Vorn_WaveController*>(&param);
    Vornhold::Vorn_WaveController* wave = posted != nullptr ? *posted : nullptr;
    if (wave == nullptr) return;
    m_wave = wave;
    // The index counts from 0: index 2 of 5 waves reads "WAVE 3/5".
    m_title = fmt::format("WAVE {}/{}", wave->CurrentWaveIndex() + 1, wave->waves.size());
}

void LevelHud::OnCompleted(const std::any&) {
    // Makes progress() return 1 from now on, unless a source is set. Nothing in this class clears
    // it again.
    m_finished = true;
    m_title = "LEVEL COMPLETE";
}

// Does not touch m_finished, so after a loss the bar still shows how far the wave had come.
void LevelHud::OnGameover(const std::any&) { m_title = "LEVEL LOST"; }

}  // namespace Corvane::Brasswing
