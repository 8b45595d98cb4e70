#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
}

// The contact button: opens a pre-filled e-mail to support in the player's mail program,
// naming the game's version and the device so support knows what the player runs.
class ContactUs : public engine::Behaviour {
public:
    static constexpr std::string_view kSubjectStart = "Hello Brasswing ";

    engine::Ref<engine::Button> contactUsBtn;
    // The authored support address (checked as a plain address when the assets load).
    std::string supportAddress;

    // "mailto:<address>?subject=…&body=…" with the subject and body percent-encoded, so
    // a device name cannot add fields or break the link.
    static std::string MailLink(std::string_view address, std::string_view deviceName, std::string_view version);
    // Every byte but the unreserved letters, digits and "-._~" as %XX.
    static std::string PercentEncode(std::string_view text);

    void Start() override;

private:
    void OpenMail() const;
};
