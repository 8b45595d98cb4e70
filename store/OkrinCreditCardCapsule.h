#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
}

// One box of the card form: a label and, on its first child, the text field the player
// types into.
class OkrinCreditCardCapsule : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> _inputField;

    // The field, found on the first child the first time it is asked for; null when the
    // capsule has none.
    engine::InputField* inputField();
    // What the field holds now; empty without a field.
    std::string text();
    void SetText(const std::string& value);
    void SetChangeValueAction(std::function<void(const std::string&)> action);
};
