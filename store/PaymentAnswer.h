#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>
#include <string_view>

// An answer of the payment service, read the way the service writes it: every field is
// compared as text, so the number 3 and the string "3" mean the same. Answers come from
// outside: they are parsed with the size and depth limits of any outside JSON, and a field
// that is missing, or an object, an array, a fraction or a boolean, reads as no text at all.
class PaymentAnswer {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxDepth = 16;

    // False when the text is not a JSON object within the limits.
    bool Parse(std::string_view text);

    // The text of a member ("status") or of a member of data ("data.order_no").
    std::string Text(std::string_view path) const;
    // The member as a whole number, when its text is one.
    bool Integer(std::string_view path, long long& out) const;

private:
    const engine::Json* Find(std::string_view path) const;
    engine::Json m_document;
};
