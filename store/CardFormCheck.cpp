/*
 * Checks the fields of a card form one after another and returns the message for the first that
 * fails, or an empty string when all pass. Problem runs the public checks in a fixed order and
 * handles the expiry date itself, with ParseNumber turning its digits into numbers. Everything
 * works on the text given and keeps no state.
 */
#include "store/CardFormCheck.h"

#include <algorithm>

namespace {

// Takes an unsigned char because the bytes of a UTF-8 letter can be negative as plain char and
// would then count as below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é", two bytes long, is one
// character towards the name limit.
std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

bool ParseNumber(std::string_view text, int& out) {
    // At most four digits, so the result is 9999 at the highest and cannot overflow.
    if (text.empty() || text.size() > 4 || !CardFormCheck::AllDigits(text)) return false;
    out = 0;
    for (const char c : text) out = out * 10 + (c - '0');
    return true;
}

}  // namespace

std::string CardFormCheck::Problem(const Fields& fields, int thisYear, int thisMonth) {
    if (!IsName(fields.firstName)) return "Please enter your first name";
    if (!IsName(fields.lastName)) return "Please enter your last name";
    if (!IsCardNumber(fields.cardNumber)) return "Please check the card number";
    int year = 0;
    int month = 0;
    if (fields.year.size() != 4 || fields.month.size() != 2 || !ParseNumber(fields.year, year) ||
        !ParseNumber(fields.month, month) || month < 1 || month > 12) {
        return "Please choose the card's expiry date";
    }
    // The card is good through its whole expiry month: in June 2030, 06/2030 passes and 05/2030
    // has expired.
    if (year < thisYear || (year == thisYear && month < thisMonth)) return "The card has expired";
    if (!IsCvc(fields.cvc)) return "Please check the security code (CVC)";
    if (!IsEmail(fields.email)) return "Please check the e-mail address";
    return {};
}

bool CardFormCheck::IsName(std::string_view text) {
    const auto blank = [](char c) { return c == ' '; };
    // all_of is true for an empty range, so this also rejects an empty name.
    if (std::all_of(text.begin(), text.end(), blank)) return false;
    if (Utf8Length(text) > kMaxNameCharacters) return false;
    return std::none_of(text.begin(), text.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

bool CardFormCheck::IsCardNumber(std::string_view digits) {
    if (digits.size() < kMinCardDigits || digits.size() > kMaxCardDigits || !AllDigits(digits)) return false;
    // Luhn: from the right, every second digit doubled (less 9 above 9); the sum ends in 0.
    int sum = 0;
    // The rightmost digit is not doubled. Walking from the right keeps the pattern the same for
    // odd and even lengths; a doubled 7 gives 14, less 9 is 5.
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int digit = *it - '0';
        if (doubled) {
            digit *= 2;
            if (digit > 9) digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool CardFormCheck::IsCvc(std::string_view digits) {
    return digits.size() >= kMinCvcDigits && digits.size() <= kMaxCvcDigits && AllDigits(digits);
}

bool CardFormCheck::IsEmail(std::string_view text) {
    if (text.size() > kMaxEmailCharacters) return false;
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view domain = text.substr(at + 1);
    const std::size_t dot = domain.find('.');
    if (dot == std::string_view::npos || dot == 0 || domain.back() == '.') return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return IsControl(byte) || byte == ' ' || byte == '"' || byte == '<' || byte == '>' || byte == '\\';
    });
}

bool CardFormCheck::AllDigits(std::string_view text) {
    // The empty test is needed because all_of alone would accept an empty text.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
