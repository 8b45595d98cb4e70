#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "store/CardFormCheck.h"
#include "store/OkrinCreditCardCapsule.h"
#include "store/TimePicker.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

// The card form: first and last name, card number, expiry (chosen on the two-wheel picker,
// shown as MM/YY), CVC and e-mail. It keeps what was typed between purchases, only in its
// fields: nothing of it is logged or stored. The card number and CVC take digits only, the
// e-mail field an address's characters, each up to its length.
class OkrinCreditCard : public engine::Behaviour {
public:
    static OkrinCreditCard* instance();

    engine::Ref<OkrinCreditCardCapsule> capsule_firstName;
    engine::Ref<OkrinCreditCardCapsule> capsule_lastName;
    engine::Ref<OkrinCreditCardCapsule> capsule_cardNum;
    engine::Ref<OkrinCreditCardCapsule> capsule_yearMonth;
    engine::Ref<OkrinCreditCardCapsule> capsule_cvc;
    engine::Ref<OkrinCreditCardCapsule> capsule_email;
    engine::Ref<engine::Button> btn_pay;
    engine::Ref<engine::Button> btn_timePicker;
    engine::Ref<TimePicker> timePicker;
    // Where the form tells the player what to fix; may be unset.
    engine::Ref<engine::Text> txt_problem;
    std::string year;
    std::string month;

    // What the form holds now.
    CardFormCheck::Fields Fields();
    // Empty when the form can be sent; otherwise the problem, also shown on the form.
    std::string CheckForSending();
    // Takes the picker's month and year into the form (run when the picker closes).
    void UpdateExpiry();

    void Awake() override;
    void Start() override;

private:
    void ShowProblem(const std::string& problem);
};
