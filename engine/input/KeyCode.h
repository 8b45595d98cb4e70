#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

// The keys the game and its tools read. Escape doubles as the phone's back key.
// clang-format off
enum class KeyCode {
    None, Escape, Return, Backspace, Tab, Space, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Slash,
};
// clang-format on

}  // namespace engine

// clang-format off
template <>
struct engine::EnumNames<engine::KeyCode> {
    static constexpr std::array names{
        "None", "Escape", "Return", "Backspace", "Tab", "Space", "Delete",
        "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Slash",
    };
};
// clang-format on
