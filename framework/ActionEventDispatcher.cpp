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

void ActionEventDispatcher::RegisterKey(std::string_view key, ActionCallback callback) {
    const bool existed = Fetch(key);
    auto changed = std::make_shared<ListenerList>(existed ? *paramOut : ListenerList{});
    changed->push_back(std::move(callback));
    paramOut = std::move(changed);
    if (existed)
        _PoolEvent.find(key)->second = paramOut;
    else
        _PoolEvent.emplace(std::string(key), paramOut);
    engine::Log::Info("[Action Manager] Register the new event with ID: {}", key);
}

void ActionEventDispatcher::RemoveKey(std::string_view key, const ActionCallback& callback) {
    if (!Fetch(key)) {
        engine::Log::Info("[Action Manager] Not Found the event with ID: {}", key);
        return;
    }
    auto changed = std::make_shared<ListenerList>(*paramOut);
    auto last = std::find(changed->rbegin(), changed->rend(), callback);
    if (last != changed->rend()) changed->erase(std::next(last).base());
    paramOut = std::move(changed);
    _PoolEvent.find(key)->second = paramOut;
    engine::Log::Info("[Action Manager] Remove the event with ID: {}", key);
}

void ActionEventDispatcher::PostKey(std::string_view key, const std::any& param) {
    if (!Fetch(key)) return;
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
