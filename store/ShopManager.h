#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The coin packs sold for real money: each pack's button opens the payment client's
// purchase panel for the pack; when the service reports the order paid, the pack's coins
// are credited through the save data's door, saved, and shown in the reward dialog.
class ShopManager : public engine::Behaviour {
public:
    // One pack, authored with the screen.
    struct ShopBtn {
        engine::Ref<engine::Button> btn;
        engine::Ref<engine::Text> txt_price;
        // Whole dollars.
        int price = 0;
        engine::Ref<engine::Text> txt_coin;
        // Coins the pack gives.
        int coin = 0;
    };

    static ShopManager* instance();

    engine::Ref<engine::GameObject> obj_depositSuccessPanel;
    engine::Ref<engine::Text> txt_depositSuccessCoinAmount;
    engine::Ref<engine::Button> btn_depositSuccessClose;
    std::vector<ShopBtn> shopBtns;

    // What a paid pack does: credit, save, close the shop and show the reward.
    void AfterPay(int coin);

    void Awake() override;
};
