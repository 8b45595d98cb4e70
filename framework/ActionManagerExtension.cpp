/*
 * Empties the dispatcher's whole event map, whichever component asks, and logs an error when no
 * dispatcher instance exists.
 */
#include "framework/ActionManagerExtension.h"

namespace Corvane::ActionEventDispatcher {

void ActionManagerExtension::Clear(const engine::Component*) {
    if (ActionEventDispatcher* dispatcher = ActionEventDispatcher::Ins()) {
        dispatcher->Clear();
    } else {
        engine::Log::Error("[Action Event] Action Event Dispatcher Is Null!");
    }
}

}  // namespace Corvane::ActionEventDispatcher
