/*
 * Loads the payment screen's authored data and refuses it when something the screen depends on is
 * absent or malformed. Load reads the settings file, follows its layout entry to a second file,
 * then checks the layout's elements, the support address and the pack prices in that order,
 * stopping at the first problem. Elements() supplies the required names and FindSpec searches the
 * layout tree for them. A failed check goes through the JSON node it concerns, which lets the
 * error name the place. PriceOf answers from the price map that Load filled.
 */
#include "store/StoreScreenAssets.h"

#include "engine/storage/AssetError.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/JsonNode.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/IAPSO.h"

#include <algorithm>
#include <array>

namespace {

using Spec = engine::UiElementSpec;

// Searches depth first, testing a node before its children, so with duplicate names the first one
// in document order wins. The root itself can match. The result points into the tree passed in and
// is valid only while that tree stays alive and unchanged; nullptr means no element has the name.
const Spec* FindSpec(const Spec& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const Spec& child : root.children) {
        if (const Spec* found = FindSpec(child, name)) return found;
    }
    return nullptr;
}

// Upper bound for one pack's price. Load pairs it with a lower bound of 1, which keeps 0 free as
// PriceOf's answer for an unknown id.
constexpr int kMaxPackDollars = 10000;

}  // namespace

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid. kWheelContent and kWheelEntry are left out on purpose: both wheels contain elements with
// those names, so Load looks for them inside each wheel instead.
const std::vector<std::string_view>& StoreScreenAssets::Elements() {
    static const std::vector<std::string_view> kElements{kRoot,
                                                         kPayPanel,
                                                         kDepositTxt,
                                                         kDepositCoinTxt,
                                                         kFinalCoinTxt,
                                                         kPayFinalButton,
                                                         kOpenCardButton,
                                                         kPayPanelClose,
                                                         kWaiting,
                                                         kWaitingTxt,
                                                         kWebViewPanel,
                                                         kWebViewClose,
                                                         kDepositFail,
                                                         kDepositFailClose,
                                                         kDepositSuccess,
                                                         kDepositSuccessCoinTxt,
                                                         kDepositSuccessClose,
                                                         kCardPanel,
                                                         kFirstName,
                                                         kLastName,
                                                         kCardNum,
                                                         kYearMonth,
                                                         kCvc,
                                                         kEmail,
                                                         kCardPayButton,
                                                         kTimePickerButton,
                                                         kCardClose,
                                                         kCardProblem,
                                                         kTimePicker,
                                                         kPickerBackground,
                                                         kMonthWheel,
                                                         kYearWheel,
                                                         kPickerClose,
                                                         kContactButton,
                                                         kUnavailable};
    return kElements;
}

// coinPacks may be null; the prices are then read and range-checked, but not matched against the
// packs in either direction.
StoreScreenAssets StoreScreenAssets::Load(const std::filesystem::path& assetsFolder,
                                          const Corvane::Brasswing::IAPSO* coinPacks) {
    const std::filesystem::path file = assetsFolder / kFileName;
    engine::JsonFileReader reader(file);
    const engine::JsonNode root = reader.Root();
    // The list includes "description", which nothing below reads, so a file can carry one without
    // being refused.
    root.RequireKnownMembers({"description", "layout", "supportAddress", "packPrices"});
    StoreScreenAssets assets;

    const engine::JsonNode layoutName = root["layout"];
    // The name is checked before the layout is opened. The test for ".." looks at the whole text,
    // so "../a.json" is refused and so is "a..b.json".
    const std::string layoutFile = layoutName.AsNonEmptyString();
    // An absolute path would replace the asset folder when joined to it.
    layoutName.Check(layoutFile.find("..") == std::string::npos && std::filesystem::path(layoutFile).is_relative(),
                     "must name a file inside the asset folder");
    // The layout is resolved against the asset folder itself, not against the subfolder that holds
    // the settings file.
    assets.layout = engine::UiLayoutLoader::Read(assetsFolder / layoutFile);
    // This loop has to come before the next two: they dereference what FindSpec returns for the
    // card boxes and wheels, and those names are all in Elements().
    for (const std::string_view name : Elements()) {
        layoutName.Check(FindSpec(assets.layout, name) != nullptr,
                         "the layout has no element named '" + std::string(name) + "'");
    }
    // The empty test must stay ahead of front(), which has no defined result on an empty list. A
    // field further down the list does not count; it has to be the first child.
    for (const std::string_view capsule : std::array{kFirstName, kLastName, kCardNum, kYearMonth, kCvc, kEmail}) {
        const Spec* box = FindSpec(assets.layout, capsule);
        layoutName.Check(!box->children.empty() && box->children.front().type == Spec::Type::InputField,
                         "the card box '" + std::string(capsule) + "' must hold its text field first");
    }
    // The search for Content starts at the wheel rather than at the root. From the root, both
    // rounds would find the same first Content and the second wheel would go unchecked.
    for (const std::string_view wheel : std::array{kMonthWheel, kYearWheel}) {
        const Spec* content = FindSpec(*FindSpec(assets.layout, wheel), kWheelContent);
        layoutName.Check(content != nullptr && FindSpec(*content, kWheelEntry) != nullptr,
                         "the wheel '" + std::string(wheel) + "' needs a Content with an EntryTemplate text");
    }

    const engine::JsonNode address = root["supportAddress"];
    assets.supportAddress = address.AsNonEmptyString();
    address.Check(IsPlainAddress(assets.supportAddress), "must be a plain e-mail address (name@domain)");

    const engine::JsonNode prices = root["packPrices"];
    // Checked before the loop because the loop takes every member's key as a coin pack id.
    prices.Check(prices.Value().is_object(), "expected object");
    for (const auto& entry : prices.Value().items()) {
        // A named copy: clang cannot capture a structured binding.
        const std::string& id = entry.key();
        // Without coinPacks the left side is already true, so any id is accepted and the null
        // pointer is not followed.
        const bool known = coinPacks == nullptr || std::any_of(coinPacks->items.begin(), coinPacks->items.end(),
                                                               [&id](const auto& item) { return item.id == id; });
        prices[id].Check(known, "no coin pack has this id");
        assets.packPrices[id] = prices[id].AsInt(1, kMaxPackDollars);
    }
    // The loop above finds prices without a pack; this one finds packs without a price. With packs
    // a and b and a price for a alone, the first loop passes and this one fails on b.
    if (coinPacks != nullptr) {
        for (const auto& item : coinPacks->items) {
            prices.Check(assets.packPrices.contains(item.id), "no price for the coin pack '" + item.id + "'");
        }
    }
    return assets;
}

// The map's std::less<> comparator lets find take the string_view directly, without building a
// std::string. Loaded prices start at 1, so 0 cannot be mistaken for a real one.
int StoreScreenAssets::PriceOf(std::string_view packId) const {
    const auto found = packPrices.find(packId);
    return found != packPrices.end() ? found->second : 0;
}

bool StoreScreenAssets::IsPlainAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    if (address.substr(at + 1).find('.') == std::string_view::npos) return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-' || c == '+' || c == '@';
    });
}
