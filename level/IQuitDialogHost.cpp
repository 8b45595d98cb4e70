/*
 * Keeps the host per Runtime, registered as a Behaviour; Current's dynamic_cast gives null when
 * that component does not implement the interface.
 */
#include "level/IQuitDialogHost.h"

#include "engine/core/Runtime.h"

namespace Corvane::Brasswing {

IQuitDialogHost* IQuitDialogHost::Current() {
    return dynamic_cast<IQuitDialogHost*>(engine::Runtime::Current().Instance<IQuitDialogHost>());
}

void IQuitDialogHost::Register(engine::Behaviour* host) {
    engine::Runtime::Current().SetInstance<IQuitDialogHost>(host);
}

}  // namespace Corvane::Brasswing
