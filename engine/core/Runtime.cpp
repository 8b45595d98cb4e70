#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Runtime::Reset() {
    World::Get().Reset();
    SceneManager::Reset();
    Templates::Clear();
    Application::Reset();
    Time::Reset();
    Time::SetTimeScale(1.0f);
}

}  // namespace engine
