#pragma once

#include "engine/core/EnumNames.h"
#include "framework/ActionCallback.h"
#include "framework/Singleton.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Corvane::ActionEventDispatcher {

// Maps event ids to ordered listener lists and calls every listener of an id, in
// registration order, when the id is posted. The key is the enumerator's name, so ids of
// different enumerations that share a name share a list. A post walks the list it fetched,
// so listeners that register or remove during the post change only later posts: a change
// made while a post holds the list goes to a copy, any other change is made in place.
class ActionEventDispatcher : public Corvane::Singleton<ActionEventDispatcher> {
public:
    using ListenerList = std::vector<ActionCallback>;

    // Each returns the dispatcher, or null when T is no enumeration.
    template <typename T>
    ActionEventDispatcher* RegisterEvent(T actionID, ActionCallback callback) {
        if constexpr (!std::is_enum_v<T>)
            return nullptr;
        else {
            RegisterKey(engine::EnumName(actionID), std::move(callback));
            return this;
        }
    }
    template <typename T>
    ActionEventDispatcher* RemoveEvent(T actionID, const ActionCallback& callback) {
        if constexpr (!std::is_enum_v<T>)
            return nullptr;
        else {
            RemoveKey(engine::EnumName(actionID), callback);
            return this;
        }
    }
    template <typename T>
    ActionEventDispatcher* PostEvent(T actionID, const std::any& param = {}) {
        if constexpr (!std::is_enum_v<T>)
            return nullptr;
        else {
            PostKey(engine::EnumName(actionID), param);
            return this;
        }
    }
    void Clear() { _PoolEvent.clear(); }

    void RegisterKey(std::string_view key, ActionCallback callback);
    void RemoveKey(std::string_view key, const ActionCallback& callback);
    void PostKey(std::string_view key, const std::any& param);

    bool HasKey(std::string_view key) const { return _PoolEvent.find(key) != _PoolEvent.end(); }
    // Listeners currently registered under the key (0 when absent).
    std::size_t ListenerCount(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using SharedList = std::shared_ptr<ListenerList>;

    // Looks the key up into the working slot; false when the key is absent.
    bool Fetch(std::string_view key);
    // The list to change: itself, or a copy put in its place while a post walks it.
    ListenerList& Writable(SharedList& list);

    std::unordered_map<std::string, SharedList, KeyHash, std::equal_to<>> _PoolEvent;
    SharedList paramOut;
};

}  // namespace Corvane::ActionEventDispatcher
