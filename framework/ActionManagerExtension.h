/*
 * Puts static, checked calls in front of the dispatcher singleton. Registering, removing and
 * posting each pass the id through Checked, which tests the id's type at compile time and the
 * singleton at run time, and then forward to the matching dispatcher method. The component is not
 * stored, so a listener stays registered until it is removed or the map is cleared.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/ActionEventDispatcher.h"

#include <fmt/format.h>

#include <any>
#include <string>
#include <type_traits>

namespace engine {
class Component;
}

namespace Corvane::ActionEventDispatcher {

// The only way components reach the dispatcher. The first argument names the caller and
// plays no part in registration or removal. Each operation returns the dispatcher, or null
// (with an error line) when the id is no enumeration or no dispatcher exists.
class ActionManagerExtension {
public:
    template <typename T>
    static ActionEventDispatcher* RegisterActionEvent(const engine::Component* component, T actionID,
                                                      ActionCallback callback) {
        ActionEventDispatcher* dispatcher = Checked(component, actionID);
        // The forwarding call is compiled only for enumerations; for other types Checked has
        // already logged the error and null is returned.
        if constexpr (std::is_enum_v<T>) {
            if (dispatcher != nullptr) return dispatcher->RegisterEvent(actionID, std::move(callback));
        }
        return nullptr;
    }

    template <typename T>
    static ActionEventDispatcher* RemoveActionEvent(const engine::Component* component, T actionID,
                                                    const ActionCallback& callback) {
        ActionEventDispatcher* dispatcher = Checked(component, actionID);
        if constexpr (std::is_enum_v<T>) {
            if (dispatcher != nullptr) return dispatcher->RemoveEvent(actionID, callback);
        }
        return nullptr;
    }

    template <typename T>
    static ActionEventDispatcher* PostActionEvent(const engine::Component* component, T actionID,
                                                  const std::any& param = {}) {
        ActionEventDispatcher* dispatcher = Checked(component, actionID);
        if constexpr (std::is_enum_v<T>) {
            // Listeners run inside this call, so they have all finished when it returns.
            if (dispatcher != nullptr) return dispatcher->PostEvent(actionID, param);
        }
        return nullptr;
    }

    static void Clear(const engine::Component* component);

private:
    template <typename T>
    static ActionEventDispatcher* Checked(const engine::Component*, const T& actionID) {
        // A wrong id type still compiles and shows up only at run time, as a log line and a null
        // result.
        if constexpr (!std::is_enum_v<T>) {
            engine::Log::Error("{}Must be Enum Type !!!", IdText(actionID));
            return nullptr;
        } else {
            ActionEventDispatcher* dispatcher = ActionEventDispatcher::Ins();
            if (dispatcher == nullptr) engine::Log::Error("[Action Event] Action Event Dispatcher Is Null!");
            return dispatcher;
        }
    }

    template <typename T>
    static std::string IdText(const T& actionID) {
        // An id of 5 logs "5Must be Enum Type !!!"; a type fmt cannot format gives empty text
        // instead of a compile error.
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", actionID);
        else
            return std::string{};
    }
};

}  // namespace Corvane::ActionEventDispatcher
