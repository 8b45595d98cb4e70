/*
 * Stores and finds the current fader through the runtime's instance entry for IScreenFader.
 */
#include "framework/IScreenFader.h"

#include "engine/core/Runtime.h"

namespace Corvane {

IScreenFader* IScreenFader::Current() {
    // dynamic_cast passes a null on as null.
    return dynamic_cast<IScreenFader*>(engine::Runtime::Current().Instance<IScreenFader>());
}

void IScreenFader::Register(engine::Behaviour* fader) { engine::Runtime::Current().SetInstance<IScreenFader>(fader); }

}  // namespace Corvane
