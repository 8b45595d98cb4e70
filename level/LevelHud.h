#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/OverlayDrawer.h"
#include "level/Vorn_WaveController.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Brasswing {

// The level screen's HUD, drawn on the screen overlay across the logical screen width: the
// top bar with coins, the level's title and the wave's progress and, when controls are
// shown, the chest, the skill bar, the buy and delete buttons and the booster timers.
//
// A HUD that follows the level learns everything from the game's events: the coin total
// when the level starts and on every UPDATE_COIN (never by reading the save data on its
// own), the wave from WAVE_BEGIN, the end from Completed or Gameover. One that does not
// (a picture of the screen without a level) shows the values it is given.
class LevelHud : public engine::Behaviour, public engine::OverlayDrawer {
public:
    // What the controls show until the skills, boosters and shop feed them.
    struct Controls {
        int chests = 0;
        int skillCounts[4] = {0, 0, 0, 0};
        int buyPrice = 0;
        std::string doubleDamageTime;
        std::string doubleCoinTime;
    };

    explicit LevelHud(bool followsLevel) : m_followsLevel(followsLevel) {}

    int shownCoins() const { return m_coins; }
    const std::string& title() const { return m_title; }
    float progress() const;

    void SetCoins(int coins) { m_coins = coins; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    // Asked once per drawing; values are kept within [0, 1].
    void SetProgressSource(std::function<float()> source) { m_progressSource = std::move(source); }
    void ShowControls(Controls controls) { m_controls = std::move(controls); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DrawOverlay(engine::RenderCanvas& canvas) override;

private:
    void Listen(bool on);
    template <auto Method, typename Id>
    void Toggle(bool on, Id id);
    void DrawTopBar(engine::RenderCanvas& canvas, float top) const;
    void DrawControls(engine::RenderCanvas& canvas, float top) const;

    void OnCoinsChanged(const std::any& param);
    void OnWaveBegin(const std::any& param);
    void OnCompleted(const std::any& param);
    void OnGameover(const std::any& param);

    bool m_followsLevel;
    bool m_listening = false;
    std::optional<Controls> m_controls;
    bool m_finished = false;
    int m_coins = 0;
    std::string m_title = "GET READY";
    std::function<float()> m_progressSource;
    engine::Ref<Vornhold::Vorn_WaveController> m_wave;
};

}  // namespace Corvane::Brasswing
