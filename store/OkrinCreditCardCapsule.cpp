/*
 * Gives the card form one access point to a text field, looked up through inputField and cached
 * after the first success; without a field, reads give empty text and writes do nothing.
 */
#include "store/OkrinCreditCardCapsule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"

engine::InputField* OkrinCreditCardCapsule::inputField() {
    if (!_inputField && transform()->childCount() > 0) {
        _inputField = transform()->GetChild(0)->gameObject()->GetComponent<engine::InputField>();
    }
    return _inputField.Get();
}

std::string OkrinCreditCardCapsule::text() {
    engine::InputField* field = inputField();
    return field != nullptr ? field->text() : std::string();
}

void OkrinCreditCardCapsule::SetText(const std::string& value) {
    if (engine::InputField* field = inputField()) field->SetText(value);
}

void OkrinCreditCardCapsule::SetChangeValueAction(std::function<void(const std::string&)> action) {
    engine::InputField* field = inputField();
    // Actions add up rather than replace; an empty one would throw when called.
    if (field == nullptr || !action) return;
    field->onValueChanged += std::move(action);
}
