#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/DeviceFacts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The device services the game asks for: facts about the screen and the device, the
// wall clocks, and opening a link in the system's browser or mail program. The platform
// makes one for a run and makes it current in the Runtime; tests make their own with a
// ManualClock and an opener that records. Without a current one, Current() answers with
// neutral facts, the system clock and an opener that opens nothing.
//   const DeviceFacts& device = PlatformServices::Current().device();
//   PlatformServices::Current().OpenUrl("mailto:support@example.com");
class PlatformServices {
public:
    // Hands the link to the system; false when it could not.
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit PlatformServices(DeviceFacts device, std::shared_ptr<const Clock> clock = nullptr,
                              UrlOpener opener = nullptr);
    // Stops being current.
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    void MakeCurrent();
    static const PlatformServices& Current();

    const DeviceFacts& device() const { return m_device; }
    void SetDevice(DeviceFacts device) { m_device = std::move(device); }
    const Clock& clock() const { return *m_clock; }
    // Null goes back to the system clock.
    void SetClock(std::shared_ptr<const Clock> clock);

    // Opens web and mail links only (http, https, mailto): a link is outside data, and
    // other schemes (file:, custom handlers) could start programs or open local files.
    // False, with a warning, for any other link or when the system cannot open it.
    bool OpenUrl(std::string_view url) const;
    static bool IsOpenableUrl(std::string_view url);

private:
    DeviceFacts m_device;
    std::shared_ptr<const Clock> m_clock;
    UrlOpener m_opener;
};

}  // namespace engine
