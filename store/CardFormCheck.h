#pragma once

#include <string>
#include <string_view>

// What a card form must hold before anything of it goes to the payment service: names,
// a card number of 12 to 19 digits that passes the Luhn check, an expiry not before this
// month, a CVC of 3 or 4 digits and a plain e-mail address. Problem() names the first
// field that fails in words for the player, never repeating what was typed.
class CardFormCheck {
public:
    static constexpr std::size_t kMaxNameCharacters = 40;
    static constexpr std::size_t kMinCardDigits = 12;
    static constexpr std::size_t kMaxCardDigits = 19;
    static constexpr std::size_t kMinCvcDigits = 3;
    static constexpr std::size_t kMaxCvcDigits = 4;
    static constexpr std::size_t kMaxEmailCharacters = 254;

    struct Fields {
        std::string firstName;
        std::string lastName;
        std::string cardNumber;
        std::string year;   // four digits
        std::string month;  // two digits
        std::string cvc;
        std::string email;
    };

    // Empty when the form can be sent. thisYear and thisMonth: the player's date now.
    static std::string Problem(const Fields& fields, int thisYear, int thisMonth);

    static bool IsName(std::string_view text);
    static bool IsCardNumber(std::string_view digits);
    static bool IsCvc(std::string_view digits);
    static bool IsEmail(std::string_view text);
    static bool AllDigits(std::string_view text);
};
