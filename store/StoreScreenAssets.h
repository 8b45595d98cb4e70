#pragma once

#include "engine/ui/UiElementSpec.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {
struct IAPSO;
}

// The coin shop's payment screen as authored (store/coin_shop.json): the layout of its
// panels (purchase confirmation, waiting overlay, web-view panel, failure and success
// panels, card form, expiry picker, contact button, the "not available" notice), each
// coin pack's price in whole dollars by product id, and the support address.
class StoreScreenAssets {
public:
    static constexpr const char* kFileName = "store/coin_shop.json";

    // The names the screen's code looks up in the layout.
    static constexpr std::string_view kRoot = "PaymentScreen";
    static constexpr std::string_view kPayPanel = "PayPanel";
    static constexpr std::string_view kDepositTxt = "DepositTxt";
    static constexpr std::string_view kDepositCoinTxt = "DepositCoinTxt";
    static constexpr std::string_view kFinalCoinTxt = "FinalCoinTxt";
    static constexpr std::string_view kPayFinalButton = "PayFinalButton";
    static constexpr std::string_view kOpenCardButton = "OpenCardButton";
    static constexpr std::string_view kPayPanelClose = "PayPanelClose";
    static constexpr std::string_view kWaiting = "Waiting";
    static constexpr std::string_view kWaitingTxt = "WaitingTxt";
    static constexpr std::string_view kWebViewPanel = "WebViewPanel";
    static constexpr std::string_view kWebViewClose = "btn_close";
    static constexpr std::string_view kDepositFail = "DepositFail";
    static constexpr std::string_view kDepositFailClose = "DepositFailClose";
    static constexpr std::string_view kDepositSuccess = "DepositSuccess";
    static constexpr std::string_view kDepositSuccessCoinTxt = "DepositSuccessCoinTxt";
    static constexpr std::string_view kDepositSuccessClose = "DepositSuccessClose";
    static constexpr std::string_view kCardPanel = "CreditCardPanel";
    static constexpr std::string_view kFirstName = "FirstName";
    static constexpr std::string_view kLastName = "LastName";
    static constexpr std::string_view kCardNum = "CardNum";
    static constexpr std::string_view kYearMonth = "YearMonth";
    static constexpr std::string_view kCvc = "Cvc";
    static constexpr std::string_view kEmail = "Email";
    static constexpr std::string_view kCardPayButton = "CardPayButton";
    static constexpr std::string_view kTimePickerButton = "TimePickerButton";
    static constexpr std::string_view kCardClose = "CardClose";
    static constexpr std::string_view kCardProblem = "CardProblem";
    static constexpr std::string_view kTimePicker = "TimePicker";
    static constexpr std::string_view kPickerBackground = "PickerBackground";
    static constexpr std::string_view kMonthWheel = "MonthWheel";
    static constexpr std::string_view kYearWheel = "YearWheel";
    static constexpr std::string_view kWheelContent = "Content";
    static constexpr std::string_view kWheelEntry = "EntryTemplate";
    static constexpr std::string_view kPickerClose = "PickerClose";
    static constexpr std::string_view kContactButton = "ContactButton";
    static constexpr std::string_view kUnavailable = "PaymentsUnavailable";
    static const std::vector<std::string_view>& Elements();

    // Throws engine::AssetError naming the file, the JSON path and the problem: a layout
    // that lacks one of Elements() (or whose capsules hold no text field first), a support
    // address that is not a plain address, a coin pack of coinPacks without a price or a
    // price for no pack.
    static StoreScreenAssets Load(const std::filesystem::path& assetsFolder,
                                  const Corvane::Brasswing::IAPSO* coinPacks);

    // Whole dollars by coin pack id; 0 for an unknown id.
    int PriceOf(std::string_view packId) const;
    static bool IsPlainAddress(std::string_view address);

    engine::UiElementSpec layout;
    std::string supportAddress;
    std::map<std::string, int, std::less<>> packPrices;
};
