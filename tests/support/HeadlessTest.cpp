/*
 * Gives each test its own runtime; restarting destroys the old one first.
 */
#include "tests/support/HeadlessTest.h"

namespace test {

void HeadlessTest::SetUp() { m_runtime.emplace(); }

void HeadlessTest::TearDown() { m_runtime.reset(); }

void HeadlessTest::RestartRuntime() {
    m_runtime.reset();
    m_runtime.emplace();
}

}  // namespace test
