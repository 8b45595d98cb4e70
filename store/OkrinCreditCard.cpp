/*
 * Runs the card form: Awake limits what the boxes accept, Start connects the expiry picker, and
 * CheckForSending gathers the boxes and validates them against the local date. The button
 * activates the picker, and closing it runs UpdateExpiry, which fills year and month as text.
 * Fields reads those two strings rather than the MM/YY box, so that box is for display alone.
 * Capsules, picker and problem text may be unset; each use checks first.
 */
#include "store/OkrinCreditCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <chrono>

namespace {

void Limit(const engine::Ref<OkrinCreditCardCapsule>& capsule, engine::InputField::ContentType type,
           std::size_t characters) {
    engine::InputField* field = capsule ? capsule->inputField() : nullptr;
    if (field == nullptr) return;
    field->SetContentType(type);
    field->SetCharacterLimit(static_cast<int>(characters));
}

}  // namespace

OkrinCreditCard* OkrinCreditCard::instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return static_cast<OkrinCreditCard*>(engine::Runtime::Current().Instance<OkrinCreditCard>());
}

CardFormCheck::Fields OkrinCreditCard::Fields() {
    const auto text = [](const engine::Ref<OkrinCreditCardCapsule>& capsule) {
        return capsule ? capsule->text() : std::string();
    };
    // Positional initialisation: the order must match the members of CardFormCheck::Fields, with
    // year ahead of month.
    return {text(capsule_firstName), text(capsule_lastName), text(capsule_cardNum), year, month,
            text(capsule_cvc),       text(capsule_email)};
}

std::string OkrinCreditCard::CheckForSending() {
    const auto now = engine::PlatformServices::Current().clock().LocalNow();
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
    const std::string problem = CardFormCheck::Problem(Fields(), static_cast<int>(today.year()),
                                                       static_cast<int>(static_cast<unsigned>(today.month())));
    ShowProblem(problem);
    return problem;
}

void OkrinCreditCard::UpdateExpiry() {
    if (!timePicker) return;
    const int m = timePicker->GetMonthNum();
    const int y = timePicker->GetYearNum();
    month = (m < 10 ? "0" : "") + std::to_string(m);
    year = std::to_string(y);
    // March 2031 gives month "03" and year "2031"; 2031 % 1000 is 31, so the box shows "03/31".
    // For 2005 the remainder 5 is padded by EntryText to "05".
    if (capsule_yearMonth) capsule_yearMonth->SetText(month + "/" + CustomScroll::EntryText(y % 1000));
}

void OkrinCreditCard::Awake() {
    engine::Runtime::Current().SetInstance<OkrinCreditCard>(this);
    using Type = engine::InputField::ContentType;
    Limit(capsule_firstName, Type::Standard, CardFormCheck::kMaxNameCharacters);
    Limit(capsule_lastName, Type::Standard, CardFormCheck::kMaxNameCharacters);
    Limit(capsule_cardNum, Type::IntegerNumber, CardFormCheck::kMaxCardDigits);
    Limit(capsule_cvc, Type::IntegerNumber, CardFormCheck::kMaxCvcDigits);
    Limit(capsule_email, Type::EmailAddress, CardFormCheck::kMaxEmailCharacters);
    // The expiry is chosen on the picker, never typed.
    if (engine::InputField* expiry = capsule_yearMonth ? capsule_yearMonth->inputField() : nullptr) {
        expiry->SetInteractable(false);
    }
}

void OkrinCreditCard::Start() {
    engine::Runtime::Current().SetInstance<OkrinCreditCard>(this);
    if (timePicker) timePicker->SetCloseAction([this] { UpdateExpiry(); });
    if (capsule_cardNum) capsule_cardNum->SetChangeValueAction([](const std::string&) {});
    if (btn_timePicker) {
        // Clearing first leaves one handler on the button; it also drops listeners added elsewhere
        // before Start.
        btn_timePicker->onClick.RemoveAllListeners();
        btn_timePicker->onClick += [this] {
            if (timePicker) timePicker->gameObject()->SetActive(true);
        };
    }
    ShowProblem({});
}

void OkrinCreditCard::ShowProblem(const std::string& problem) {
    if (!txt_problem) return;
    txt_problem->SetText(problem);
    // An empty problem hides the text object, which is how Start begins and how a passed check
    // removes an earlier message.
    txt_problem->gameObject()->SetActive(!problem.empty());
}
