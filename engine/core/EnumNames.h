#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Name table of an enumeration; specialise with `static constexpr std::array names` whose
// index is the enumerator's value. Event keys and saved texts use these names.
template <typename E>
struct EnumNames;

template <typename E, typename = void>
struct HasEnumNames : std::false_type {};
template <typename E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

// The enumerator's name, or its number as text when the enumeration has no table or the
// value is outside it.
template <typename E>
std::string_view EnumName(E value) {
    static_assert(std::is_enum_v<E>);
    const auto index = static_cast<long long>(value);
    if constexpr (HasEnumNames<E>::value) {
        const auto& names = EnumNames<E>::names;
        if (index >= 0 && index < static_cast<long long>(names.size())) return names[static_cast<std::size_t>(index)];
    }
    thread_local std::string number;
    number = std::to_string(index);
    return number;
}

// Looks a name up in the table; false when it is not there.
template <typename E>
bool EnumFromName(std::string_view name, E& out) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
