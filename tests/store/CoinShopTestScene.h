#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/MenuScene.h"
#include "store/CustomScroll.h"
#include "store/OkrinCreditCard.h"
#include "store/PaymentCtrl.h"
#include "store/StoreScreenAssets.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/DialogList.h"
#include "ui/IAPDialog.h"

#include <string>

namespace Corvane::Brasswing::test_kit {

// The data scene and the real menu over the project's assets; the coin shop is opened by
// pressing the menu's button, and its payment screen is read and pressed by element name.
class CoinShopTestScene : public DialogTestScene {
protected:
    using Names = StoreScreenAssets;

    void EnterMenu() {
        // The menu brings its own event system; two would each deliver every press.
        engine::Object::Destroy(events->gameObject());
        events = nullptr;
        MenuScene::Build();
        RunFrames(1);
        menu = engine::GameObject::Find(MenuScene::kMenuName);
        ASSERT_NE(menu, nullptr);
    }
    // Presses the menu's coin shop button; the shop that opened, or null.
    IAPDialog* OpenShopFromMenu() {
        Press(menu, "CoinShopButton");
        shop = dynamic_cast<IAPDialog*>(manager->current());
        if (shop == nullptr) return nullptr;
        engine::Transform* root = Dialog::FindElement(*shop->transform(), Names::kRoot);
        screen = root != nullptr ? root->gameObject() : nullptr;
        return shop;
    }
    // The buy button of the pack row at index (top first).
    void PressPack(std::size_t index) {
        engine::RectTransform* list = DialogList::Content(*shop->transform(), "List");
        ASSERT_NE(list, nullptr);
        ASSERT_LT(index, list->transform()->children().size());
        Press(list->transform()->children()[index]->gameObject(), "BuyButton");
    }

    void Press(engine::GameObject* root, std::string_view name) { Tap(CentreOf(root, std::string(name))); }
    void Press(std::string_view name) { Press(screen, name); }
    bool Shows(std::string_view name) const {
        engine::Transform* found = Dialog::FindElement(*screen->transform(), name);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    }
    template <typename T>
    T* Get(std::string_view name) const {
        engine::Transform* found = Dialog::FindElement(*screen->transform(), name);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }
    std::string TextOf(std::string_view name) const {
        auto* text = Get<engine::Text>(name);
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    engine::InputField* FieldOf(std::string_view capsule) const {
        engine::Transform* box = Dialog::FindElement(*screen->transform(), capsule);
        return box != nullptr ? box->GetChild(0)->gameObject()->GetComponent<engine::InputField>() : nullptr;
    }
    // Drags the wheel's middle up by entries (to later values) and lets go after a last,
    // slow step, so the wheel does not coast on; then runs frames until it has snapped.
    void DragWheel(std::string_view wheel, float entries) {
        const engine::Vector2 from = CentreOf(screen, std::string(wheel));
        const engine::Vector2 to{from.x, from.y + entries * CustomScroll::kEntryHeight};
        const int start = NextFrame();
        constexpr int kSteps = 10;
        script->Press(start, from);
        for (int step = 1; step <= kSteps; ++step) {
            script->Move(start + step, from + (to - from) * (static_cast<float>(step) / kSteps));
        }
        script->Move(start + kSteps + 1, {to.x, to.y + 0.5f});
        script->Release(start + kSteps + 2, {to.x, to.y + 0.5f});
        RunFrames(kSteps + 3);
    }
    void SettleWheels() { RunSeconds(1.0); }

    engine::GameObject* menu = nullptr;
    IAPDialog* shop = nullptr;
    engine::GameObject* screen = nullptr;
};

}  // namespace Corvane::Brasswing::test_kit
