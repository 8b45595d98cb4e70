/*
 * Opens a support mail through the platform when the contact button is clicked. Start connects the
 * button to OpenMail, which reads the device facts at each click and has MailLink build the link.
 * The address goes in as it is; only subject and body are encoded.
 */
#include "store/ContactUs.h"

#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

std::string ContactUs::MailLink(std::string_view address, std::string_view deviceName, std::string_view version) {
    const std::string subject = std::string(kSubjectStart) + std::string(version);
    const std::string body = fmt::format("\r\nDevice:{}\r\nSystem:{}\r\n", deviceName, version);
    return fmt::format("mailto:{}?subject={}&body={}", address, PercentEncode(subject), PercentEncode(body));
}

std::string ContactUs::PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte: a space becomes %20 and "é" in UTF-8 becomes %C3%A9. The unsigned
        // cast keeps negative chars from printing with a minus sign.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

void ContactUs::Start() {
    if (!contactUsBtn) return;
    // Clears earlier listeners so that one click opens one mail.
    contactUsBtn->onClick.RemoveAllListeners();
    contactUsBtn->onClick += [this] { OpenMail(); };
}

void ContactUs::OpenMail() const {
    const engine::PlatformServices& platform = engine::PlatformServices::Current();
    const engine::DeviceFacts& device = platform.device();
    platform.OpenUrl(MailLink(supportAddress, device.deviceName, device.applicationVersion));
}
