/*
 * Keeps and runs the listener lists behind the templated event calls. Registering and removing
 * find the key's shared list and change it through Writable, while posting fetches the list into
 * paramOut and calls its listeners from a local hold. paramOut is one slot for the whole
 * dispatcher, so its content lasts only until the next call that fetches or resets it.
 */
#include "framework/ActionEventDispatcher.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane::ActionEventDispatcher {

bool ActionEventDispatcher::Fetch(std::string_view key) {
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) {
        paramOut.reset();
        return false;
    }
    paramOut = found->second;
    return true;
}

ActionEventDispatcher::ListenerList& ActionEventDispatcher::Writable(SharedList& list) {
    // Drop the working slot's hold first; what is left besides the map is a post still
    // walking this list, and only then must the change go to a copy.
    paramOut.reset();
    // A count of 1 means only the map holds the list. A running post raises it, so the map gets
    // the copy and the post's iterators stay valid.
    if (list.use_count() > 1) list = std::make_shared<ListenerList>(*list);
    return *list;
}

void ActionEventDispatcher::RegisterKey(std::string_view key, ActionCallback callback) {
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) found = _PoolEvent.emplace(std::string(key), std::make_shared<ListenerList>()).first;
    Writable(found->second).push_back(std::move(callback));
    engine::Log::Info("[Action Manager] Register the new event with ID: {}", key);
}

void ActionEventDispatcher::RemoveKey(std::string_view key, const ActionCallback& callback) {
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) {
        paramOut.reset();
        engine::Log::Info("[Action Manager] Not Found the event with ID: {}", key);
        return;
    }
    const ListenerList& current = *found->second;
    auto last = std::find(current.rbegin(), current.rend(), callback);
    if (last != current.rend()) {
        // Kept as an index because Writable may swap in a copy, where iterators into the old list
        // are useless. Removing A from [A, B, A] gives index 2, so the latest registration goes
        // first.
        const auto index = std::distance(current.begin(), std::next(last).base());
        ListenerList& changed = Writable(found->second);
        changed.erase(changed.begin() + index);
    }
    engine::Log::Info("[Action Manager] Remove the event with ID: {}", key);
}

void ActionEventDispatcher::PostKey(std::string_view key, const std::any& param) {
    if (!Fetch(key)) return;
    // Removal leaves an emptied list in the map; its entry is dropped here, at the next post.
    if (paramOut->empty()) {
        _PoolEvent.erase(_PoolEvent.find(key));
        paramOut.reset();
        return;
    }
    // Hold the fetched list: a listener's post of another id reuses the working slot.
    const SharedList invoked = paramOut;
    for (const ActionCallback& callback : *invoked) callback(param);
    engine::Log::Info("[Action Manager] Post the event with ID: {}", key);
}

std::size_t ActionEventDispatcher::ListenerCount(std::string_view key) const {
    auto found = _PoolEvent.find(key);
    return found == _PoolEvent.end() ? 0 : found->second->size();
}

}  // namespace Corvane::ActionEventDispatcher
