#include "scenes/GameRuntime.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

// Everything the game's scenes use, as the app installs it.
void PrepareRuntime(engine::Runtime& runtime) { Corvane::Brasswing::GameRuntime::Install(runtime); }

}  // namespace test
