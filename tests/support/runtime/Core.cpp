#include "tests/support/PrepareRuntime.h"

namespace test {

// Core tests need nothing above the core.
void PrepareRuntime(engine::Runtime&) {}

}  // namespace test
