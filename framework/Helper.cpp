/*
 * Implements the shared upgrade sums, text formats, clock readings and engine shortcuts. Coin text
 * takes the longest path: BigCurrencyFormat picks a unit from the length of DefaultText,
 * ScaledText lays out the number, and Hundredths does the rounding on decimal digits.
 * GetCurrentTime adds the local offset to the system clock and feeds the day and millisecond
 * variants, while GenerateUID stays in UTC. The camera-based helpers give up early when there is
 * no main camera.
 */
#include "framework/Helper.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "framework/IScreenFader.h"
#include "framework/TimeSpanParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

namespace Corvane::Brasswing {

namespace {

// The number's default text: up to 15 significant digits, exponent form from 1E+15.
std::string DefaultText(double amount) {
    // Handled first because fmt's G format would write NAN and INF instead.
    if (std::isnan(amount)) return "NaN";
    if (std::isinf(amount)) return amount > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.15G}", amount);
}

// Adds one to a string of decimal digits.
std::string Increment(std::string digits) {
    for (auto position = digits.rbegin(); position != digits.rend(); ++position) {
        if (*position != '9') {
            ++*position;
            return digits;
        }
        *position = '0';
    }
    // Reached only when every digit was 9: "999" has become "000" by now and turns into "1000".
    return "1" + digits;
}

// |amount| / 10^shift in hundredths, as decimal digits, rounded half away from zero on the
// number's 15 significant digits (so 12345 / 1000 gives 12.35, not the 12.34 that binary
// rounding would give).
std::string Hundredths(double amount, int shift) {
    // One digit, the point and 14 decimals make 15 significant digits; the next line joins them by
    // skipping the point at index 1.
    const std::string scientific = fmt::format("{:.14e}", std::fabs(amount));
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1)) - shift;
    // Counts the digits to keep: exponent + 1 before the point, plus two decimals. For 12345 with
    // shift 3 the exponent is 4 - 3 = 1, so keep is 4; "1234" is followed by a 5 and rounds up to
    // "1235".
    const int keep = exponent + 3;
    // The scaled value is below 0.001 here, so its hundredths round to zero. At keep 0 the first
    // digit still decides between "0" and "1".
    if (keep < 0) return "0";
    if (keep >= static_cast<int>(digits.size()))
        return digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    std::string kept = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "0";
    return digits[static_cast<std::size_t>(keep)] >= '5' ? Increment(kept) : kept;
}

// amount / 10^shift with at most two decimals, trailing zeros dropped: "12.35", "100", "-1.2".
std::string ScaledText(double amount, int shift) {
    std::string hundredths = Hundredths(amount, shift);
    // Guarantees at least one integer digit ahead of the two decimals: "5" becomes "005" and ends
    // as 0.05.
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    std::string integer = hundredths.substr(0, hundredths.size() - 2);
    // For an all-zero integer part the search returns npos, and the minimum then leaves the last
    // zero standing.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string fraction = hundredths.substr(hundredths.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Keeps a small negative amount that rounds to zero from showing as "-0".
    const bool zero = integer == "0" && fraction.empty();
    std::string text = amount < 0 && !zero ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

double SecondsSinceEpoch(std::chrono::system_clock::time_point now) {
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

// Offset of the device's local time from UTC at that moment, in seconds.
long LocalOffsetSeconds(std::time_t moment) {
    std::tm local{};
    // Fills the caller's own tm, and tm_gmtoff includes daylight saving time when it applies at
    // that moment.
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}

}  // namespace

float Helper::UpgradeForm(int level, float factor) { return static_cast<float>(level) / factor * 0.5f; }

float Helper::MaxUpgradeValue(float factor, float oldValue, float upValueRate, int level, bool isPercent) {
    float value = oldValue;
    // The term for k = 0 is zero, so level 1 still gives oldValue. With factor 2, upValueRate 4
    // and level 3 the terms are 0, 1 and 2, adding 3.
    for (int k = 0; k < level; ++k) {
        float term = UpgradeForm(k, factor) * upValueRate;
        if (isPercent) term /= 100.0f;
        value += term;
    }
    return value;
}

std::string Helper::BigCurrencyFormat(double amount) {
    std::string text = DefaultText(amount);
    if (!std::isfinite(amount)) return text;
    // The unit follows the character count, sign included: -1234 has five characters and becomes
    // -1.23K.
    const std::size_t length = text.size();
    if (length >= 7) return ScaledText(amount, 6) + "M";
    if (length >= 5) return ScaledText(amount, 3) + "K";
    return text;
}

std::string Helper::TimeConvert(double time) {
    const TimeSpanParts parts = TimeSpanParts::FromSeconds(time);
    return FormatD2(parts.minutes) + ":" + FormatD2(parts.seconds);
}

double Helper::GetCurrentTime() {
    const auto now = std::chrono::system_clock::now();
    // At two hours ahead of UTC the result is 7200 larger than the UTC count, so it shifts when
    // the device's time zone changes.
    return SecondsSinceEpoch(now) + static_cast<double>(LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now)));
}

double Helper::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }

double Helper::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

std::string Helper::GenerateUID() {
    const auto seconds = static_cast<long long>(SecondsSinceEpoch(std::chrono::system_clock::now()));
    const int first = engine::Random::Range(0, 1'000'000);
    const int second = engine::Random::Range(0, 1'000'000);
    return fmt::format("{}{}{}", seconds, first, second);
}

bool Helper::IsAnimStateActive(const engine::Animator* animator, std::string_view stateName, int layerIndex) {
    return animator == nullptr || animator->GetCurrentStateName(layerIndex) == stateName;
}

bool Helper::IsAnimCanPlayState(const engine::Animator* animator, std::string_view stateName, int layerIndex) {
    if (animator == nullptr || IsAnimStateActive(animator, stateName, layerIndex)) return false;
    return animator->HasState(stateName, layerIndex);
}

void Helper::PlayAnim(engine::Animator* anim, std::string_view stateName, int layerIndex) {
    if (IsAnimCanPlayState(anim, stateName, layerIndex)) anim->Play(stateName, layerIndex);
}

const engine::AnimationClip* Helper::GetClip(const engine::Animator* anim, std::string_view stateName) {
    return anim != nullptr ? anim->GetClip(stateName) : nullptr;
}

void Helper::AssignToRoot(engine::Transform* root, engine::Transform* obj, engine::Vector3 pos, engine::Vector3 scale,
                          bool isChange) {
    if (obj == nullptr) return;
    // Parenting comes first because the local values set below are relative to the new parent.
    obj->SetParent(root, isChange);
    obj->SetLocalPosition(pos);
    if (isChange) return;
    obj->SetLocalScale(scale);
    obj->SetLocalRotation(0.0f);
}

void Helper::ClearChilds(engine::Transform* root) {
    if (root == nullptr) return;
    // Destruction waits for the end of the frame, so childCount and the indices hold still during
    // the loop.
    for (int i = 0; i < root->childCount(); ++i) engine::Object::Destroy(root->GetChild(i)->gameObject());
}

engine::Vector2 Helper::Get2DCamSize() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    // orthographicSize is half the view height: a size of 5 with aspect 1.5 gives a view of 15 by
    // 10.
    const float height = 2.0f * camera->orthographicSize();
    return {camera->aspect() * height, height};
}

void Helper::RotateFollowDirection(const engine::Transform* start, const engine::Transform* end,
                                   engine::Transform* transform) {
    if (start == nullptr || end == nullptr || transform == nullptr) return;
    const engine::Vector3 direction = end->position() - start->position();
    const float length = direction.magnitude();
    float angle = 0.0f;
    // Points that practically coincide have no direction; the angle stays 0 and the division by a
    // near-zero length is avoided.
    if (length >= 0.00001f) {
        angle = std::atan2(direction.y / length, direction.x / length) * 180.0f / std::numbers::pi_v<float>;
    }
    transform->SetRotation(angle);
}

void Helper::FitSpriteToScreen(engine::SpriteRenderer* sp, bool resetScale, bool fitX, bool fixY, float offsetX,
                               float offsetY) {
    const engine::Camera* camera = engine::Camera::main();
    if (sp == nullptr || sp->sprite() == nullptr || camera == nullptr) return;
    engine::Transform* transform = sp->transform();
    // Without the reset, an axis that is not fitted starts from the scale the object already has.
    if (resetScale) transform->SetLocalScale(engine::Vector3::one());
    const engine::Vector2 size = sp->sprite()->size();
    const float viewHeight = 2.0f * camera->orthographicSize();
    const float screenWidth = static_cast<float>(engine::Camera::screenWidth());
    const float screenHeight = static_cast<float>(engine::Camera::screenHeight());
    if (fitX) {
        const engine::Vector3 scale = transform->localScale();
        // The view's world width is its height times the screen's aspect. A view height of 10, a
        // 1000 by 500 screen and a sprite 4 units wide give a scale of 5 before offsetX.
        transform->SetLocalScale(
            {viewHeight / screenHeight * screenWidth / size.x + offsetX, scale.y + offsetY, scale.z});
    }
    if (fixY) {
        const engine::Vector3 scale = transform->localScale();
        transform->SetLocalScale({scale.x + offsetX, viewHeight / size.y + offsetY, scale.z});
    }
}

engine::Color Helper::ChangAlpha(engine::Color color, float alpha) {
    // color is a by-value copy, so the caller's colour is unchanged.
    color.a = alpha;
    return color;
}

void Helper::LoadScene(const std::string& sceneName, bool useScreenFader) {
    if (!useScreenFader) {
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    if (IScreenFader* fader = IScreenFader::Current()) fader->GotoScene(sceneName);
}

void Helper::ReloadScene(bool useScreenFader) {
    // Reloading is an ordinary load of the active scene's name, so it follows the same fader rules
    // as LoadScene.
    LoadScene(engine::SceneManager::GetActiveScene().name, useScreenFader);
}

void Helper::OpenStore() {}

}  // namespace Corvane::Brasswing
