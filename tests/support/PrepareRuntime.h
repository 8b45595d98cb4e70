#pragma once

namespace engine {
class Runtime;
}

namespace test {

// Installs into a fresh Runtime the modules this test program links, and puts the game's
// process-wide values back to their start. Each test program links exactly one definition
// (the RUNTIME set of brasswing_test, one file in tests/support/runtime/), so a test links
// only what it tests.
void PrepareRuntime(engine::Runtime& runtime);

}  // namespace test
