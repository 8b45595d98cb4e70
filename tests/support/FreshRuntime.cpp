/*
 * Prepares the runtime, then seeds the random generator so that tests repeat.
 */
#include "tests/support/FreshRuntime.h"

#include "engine/core/Random.h"
#include "tests/support/PrepareRuntime.h"

namespace test {

FreshRuntime::FreshRuntime() {
    PrepareRuntime(m_runtime);
    engine::Random::InitState(kSeed);
}

}  // namespace test
