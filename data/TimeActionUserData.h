#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>
#include <utility>

namespace Corvane::Brasswing {

// A running timed action (a booster): wall-clock seconds as text under a key.
struct TimeActionUserData {
    TimeActionUserData() = default;
    TimeActionUserData(std::string actionKey, std::string actionValue)
        : key(std::move(actionKey)), value(std::move(actionValue)) {}

    std::string key;
    std::string value;

    ENGINE_JSON_RECORD(key, value)
};

}  // namespace Corvane::Brasswing
