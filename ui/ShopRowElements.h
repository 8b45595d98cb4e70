#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/Dialog.h"

#include <string_view>

namespace Corvane::Brasswing {

// How the shop's rows and panels find their authored parts by name.
class ShopRowElements {
public:
    template <typename T>
    static T* Find(const engine::GameObject& root, std::string_view name) {
        engine::Transform* found = Dialog::FindElement(*root.transform(), name);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* FindObject(const engine::GameObject& root, std::string_view name) {
        engine::Transform* found = Dialog::FindElement(*root.transform(), name);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // A row built from layout under parent, at local position zero and scale one.
    static engine::GameObject* Instantiate(const engine::UiElementSpec& layout, engine::Transform* parent) {
        auto* parentRect = parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        engine::GameObject* row = engine::UiLayoutLoader::Instantiate(layout, parentRect);
        if (parent != nullptr && parentRect == nullptr) row->transform()->SetParent(parent, false);
        row->transform()->SetLocalPosition(engine::Vector3::zero());
        row->transform()->SetLocalScale(engine::Vector3::one());
        return row;
    }
};

}  // namespace Corvane::Brasswing
