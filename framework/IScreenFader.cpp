#include "framework/IScreenFader.h"

namespace Corvane {

namespace {
engine::Ref<engine::Behaviour>& Registered() {
    static engine::Ref<engine::Behaviour> fader;
    return fader;
}
}  // namespace

IScreenFader* IScreenFader::Current() { return dynamic_cast<IScreenFader*>(Registered().Get()); }

void IScreenFader::Register(engine::Behaviour* fader) { Registered() = fader; }

}  // namespace Corvane
