#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {

// A coin pack of an app store: its product id, the coins it grants and the price shown
// when the store gives none.
struct IAPItem {
    std::string id;
    int amount = 0;
    float localPrice = 0.0f;

    ENGINE_JSON_RECORD(id, amount, localPrice)
};

}  // namespace Corvane::Brasswing
