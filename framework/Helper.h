#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// Small stateless operations the whole game shares: the level formulas of every upgrade,
// the short coin format, time texts, random picks, animation and scene shortcuts.
class Helper {
public:
    // The level step of every stat: level / factor * 0.5, in single precision.
    static float UpgradeForm(int level, float factor);
    // oldValue plus UpgradeForm(k, factor) * upValueRate for k = 0 .. level - 1, each term
    // divided by 100 when isPercent.
    static float MaxUpgradeValue(float factor, float oldValue, float upValueRate, int level, bool isPercent);
    // Coin labels: 9999, 12.35K, 100K, 1.23M (up to four characters as they are).
    static std::string BigCurrencyFormat(double amount);
    // "mm:ss" of the minutes and seconds components (hours are dropped: 3725 -> 02:05).
    static std::string TimeConvert(double time);

    // Seconds since 1970-01-01 00:00 of the device's local wall clock (not UTC).
    static double GetCurrentTime();
    static double GetCurrentTimeInDays();
    static double GetCurrentTimeInMills();
    // UTC seconds since 1970 followed by two random numbers in 0 .. 999999.
    static std::string GenerateUID();

    // A uniformly chosen element; nothing for an empty list.
    template <typename T>
    static std::optional<T> GetRandom(const std::vector<T>& arr) {
        if (arr.empty()) return std::nullopt;
        return arr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
    }
    template <typename T>
    static int GetEnumCounting() {
        return static_cast<int>(engine::EnumNames<T>::names.size());
    }
    template <typename T>
    static T GetRandomEnum() {
        return static_cast<T>(engine::Random::Range(0, GetEnumCounting<T>()));
    }
    // Draws until the value differs from except; an enumeration of one value gives it back
    // instead of drawing for ever.
    template <typename T>
    static T GetRandomEnum(T except) {
        if (GetEnumCounting<T>() < 2) return except;
        T value = GetRandomEnum<T>();
        while (value == except) value = GetRandomEnum<T>();
        return value;
    }

    // True when the animator is missing or the layer is playing that state.
    static bool IsAnimStateActive(const engine::Animator* animator, std::string_view stateName, int layerIndex);
    // Whether PlayAnim would start the state: an animator that is not already in it and has it.
    static bool IsAnimCanPlayState(const engine::Animator* animator, std::string_view stateName, int layerIndex);
    // Starts the state from its beginning unless it is already playing, so calling it
    // every frame does not restart it.
    static void PlayAnim(engine::Animator* anim, std::string_view stateName, int layerIndex);
    // The first clip of the animator's controller with that name; null when none.
    static const engine::AnimationClip* GetClip(const engine::Animator* anim, std::string_view stateName);

    // Attaches obj to root and sets its local position; isChange keeps its world
    // placement, otherwise its local scale becomes scale and its local rotation none.
    static void AssignToRoot(engine::Transform* root, engine::Transform* obj, engine::Vector3 pos,
                             engine::Vector3 scale, bool isChange);
    // Destroys every child of root (at the end of the frame).
    static void ClearChilds(engine::Transform* root);
    // Width and height of the main camera's view in world units; zero without a camera.
    static engine::Vector2 Get2DCamSize();
    // Turns transform about z so that its x axis points from start toward end.
    static void RotateFollowDirection(const engine::Transform* start, const engine::Transform* end,
                                      engine::Transform* transform);
    // Scales the sprite's object to the main camera's view width (fitX) and/or height (fixY).
    static void FitSpriteToScreen(engine::SpriteRenderer* sp, bool resetScale, bool fitX, bool fixY, float offsetX,
                                  float offsetY);
    static engine::Color ChangAlpha(engine::Color color, float alpha);

    // Loads the scene at once, or through the screen fader (nothing happens without one).
    static void LoadScene(const std::string& sceneName, bool useScreenFader);
    static void ReloadScene(bool useScreenFader);
    // The store page is not connected.
    static void OpenStore();
};

}  // namespace Corvane::Brasswing
