/*
 * Holds one run's device facts, clock and link opener, and publishes them through the Runtime's
 * service slot. MakeCurrent fills the slot, Current reads it or falls back to a neutral instance,
 * and the destructor empties it. A link must pass the scheme check before it reaches the opener.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SystemClock.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // tolower needs a value in unsigned char's range; a negative char would be undefined
    // behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

PlatformServices::PlatformServices(DeviceFacts device, std::shared_ptr<const Clock> clock, UrlOpener opener)
    : m_device(std::move(device)), m_opener(std::move(opener)) {
    SetClock(std::move(clock));
}

// Empties the slot only while it still holds this object, so destroying an older instance leaves a
// newer current one in place.
PlatformServices::~PlatformServices() {
    if (Runtime::Exists() && Runtime::Current().Service<PlatformServices>() == this)
        Runtime::Current().SetService<PlatformServices>(nullptr);
}

void PlatformServices::MakeCurrent() { Runtime::Current().SetService(this); }

const PlatformServices& PlatformServices::Current() {
    if (const PlatformServices* current = Runtime::Current().Service<PlatformServices>()) return *current;
    // Neutral and unchanging, so one serves every Runtime.
    static const PlatformServices fallback(DeviceFacts{});
    return fallback;
}

// Keeps m_clock non-null, which clock() relies on when it dereferences it.
void PlatformServices::SetClock(std::shared_ptr<const Clock> clock) {
    m_clock = clock != nullptr ? std::move(clock) : std::make_shared<const SystemClock>();
}

bool PlatformServices::IsOpenableUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    if (HasControlCharacter(url)) return false;
    const std::string lower = Lowercase(url);
    return std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) {
        return lower.size() > scheme.size() && lower.compare(0, scheme.size(), scheme) == 0;
    });
}

bool PlatformServices::OpenUrl(std::string_view url) const {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Not opening '{}': only http, https and mailto links are opened", url);
        return false;
    }
    if (!m_opener) {
        Log::Info("No browser in this run; not opening {}", url);
        return false;
    }
    if (m_opener(std::string(url))) return true;
    Log::Warning("The system could not open {}", url);
    return false;
}

}  // namespace engine
