#include "tests/support/HeadlessTest.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace test {

void HeadlessTest::SetUp() {
    engine::Runtime::Reset();
    engine::Random::InitState(1234);
}

void HeadlessTest::TearDown() { engine::Runtime::Reset(); }

}  // namespace test
