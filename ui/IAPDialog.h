#pragma once

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Corvane::Brasswing {

class IAPItemUI;

// The coin shop: the coin packs of the dialog assets, each with its buy button, and the
// restore-purchases button; the store wires the buttons. It holds the game while it shows.
class IAPDialog final : public Dialog {
public:
    static constexpr std::string_view kList = "List";
    static constexpr std::string_view kRestoreButton = "RestoreButton";
    static inline const std::vector<std::string_view> kElements{kList, kRestoreButton};

    engine::Button* restorePurchasesBtn() const { return m_restorePurchasesBtn.Get(); }
    // The pack rows in list order (a row destroyed since reads null).
    std::vector<IAPItemUI*> packRows() const;

    void Show() override;
    // Only a showing shop closes, and only then lets the game go on.
    void Close() override;
    // The store fills the packs with its own prices.
    void UpdateUI() {}

    void Awake() override;

private:
    void BuildPacks();

    engine::Ref<engine::RectTransform> m_layoutRoot;
    engine::Ref<engine::Button> m_restorePurchasesBtn;
    std::vector<engine::Ref<IAPItemUI>> m_packRows;
};

}  // namespace Corvane::Brasswing
