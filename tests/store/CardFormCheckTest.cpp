/*
 * Runs CardFormCheck::Problem over filled card forms, with today's year and month passed in as
 * arguments so that the results do not depend on the real date. An empty answer means the form may
 * go on; otherwise the answer is the sentence for the player. The tests start from GoodCard, which
 * passes, and alter copies of it, so a complaint can be traced to the altered field.
 */
#include "store/CardFormCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Today: 10 March 2026.
constexpr int kYear = 2026;
// Expiry cases are set around this month: 03/2026 must still pass, while 02/2026 and 12/2025 count
// as expired.
constexpr int kMonth = 3;

// The first name holds a two-byte UTF-8 letter, so names beyond ASCII must pass. The number
// satisfies the Luhn check: the eight 4s double to 64, the eight 2s add 16, and 80 divides by ten.
CardFormCheck::Fields GoodCard() {
    return {"Zo\xc3\xab", "Ng", "4242424242424242", "2027", "03", "123", "zoe@example.com"};
}

TEST(CardFormCheckTest, AFullPlausibleCardPasses) {
    EXPECT_EQ(CardFormCheck::Problem(GoodCard(), kYear, kMonth), "");
    CardFormCheck::Fields thisMonth = GoodCard();
    thisMonth.year = "2026";
    thisMonth.month = "03";
    EXPECT_EQ(CardFormCheck::Problem(thisMonth, kYear, kMonth), "") << "a card runs to the end of its month";
    CardFormCheck::Fields amex = GoodCard();
    // Fifteen digits with a four-digit code must pass as well as sixteen with three.
    amex.cardNumber = "378282246310005";
    amex.cvc = "1234";
    EXPECT_EQ(CardFormCheck::Problem(amex, kYear, kMonth), "");
}

TEST(CardFormCheckTest, EachBadFieldIsNamedWithoutRepeatingIt) {
    using Fields = CardFormCheck::Fields;
    // Faults in the same field share one sentence, and none of the sentences quotes what was
    // entered. The number ending in 1 brings the Luhn sum to 79, so its check digit is wrong. The
    // twenty-digit number sums to 100 and would satisfy Luhn, which leaves its length as the only
    // reason to turn it away.
    const struct {
        const char* what;
        std::function<void(Fields&)> spoil;
        const char* problem;
    } cases[] = {
        {"no first name", [](Fields& f) { f.firstName = ""; }, "Please enter your first name"},
        {"blank first name", [](Fields& f) { f.firstName = "   "; }, "Please enter your first name"},
        {"control character", [](Fields& f) { f.lastName = "Ng\n"; }, "Please enter your last name"},
        {"name too long", [](Fields& f) { f.lastName = std::string(41, 'x'); }, "Please enter your last name"},
        {"no card number", [](Fields& f) { f.cardNumber = ""; }, "Please check the card number"},
        {"too short", [](Fields& f) { f.cardNumber = "42424242424"; }, "Please check the card number"},
        {"too long", [](Fields& f) { f.cardNumber = "42424242424242424242"; }, "Please check the card number"},
        {"not digits", [](Fields& f) { f.cardNumber = "4242-4242-4242-4242"; }, "Please check the card number"},
        {"bad check digit", [](Fields& f) { f.cardNumber = "4242424242424241"; }, "Please check the card number"},
        {"no expiry", [](Fields& f) { f.year = f.month = ""; }, "Please choose the card's expiry date"},
        {"month 13", [](Fields& f) { f.month = "13"; }, "Please choose the card's expiry date"},
        {"expired last month", [](Fields& f) { f.year = "2026", f.month = "02"; }, "The card has expired"},
        {"expired last year", [](Fields& f) { f.year = "2025", f.month = "12"; }, "The card has expired"},
        {"cvc too short", [](Fields& f) { f.cvc = "12"; }, "Please check the security code (CVC)"},
        {"cvc too long", [](Fields& f) { f.cvc = "12345"; }, "Please check the security code (CVC)"},
        {"cvc letters", [](Fields& f) { f.cvc = "12a"; }, "Please check the security code (CVC)"},
        {"no e-mail", [](Fields& f) { f.email = ""; }, "Please check the e-mail address"},
        {"no @", [](Fields& f) { f.email = "zoe.example.com"; }, "Please check the e-mail address"},
        {"two @", [](Fields& f) { f.email = "zoe@@example.com"; }, "Please check the e-mail address"},
        {"no domain dot", [](Fields& f) { f.email = "zoe@example"; }, "Please check the e-mail address"},
        {"space", [](Fields& f) { f.email = "zoe ng@example.com"; }, "Please check the e-mail address"},
        {"header break", [](Fields& f) { f.email = "zoe@example.com\r\nBcc:x@y.z"; },
         "Please check the e-mail address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage out of the next.
        Fields fields = GoodCard();
        c.spoil(fields);
        EXPECT_EQ(CardFormCheck::Problem(fields, kYear, kMonth), c.problem);
    }
}

}  // namespace
