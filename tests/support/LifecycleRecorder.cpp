/*
 * Appends each notification to the journal shared between recorders, keeping call order.
 */
#include "tests/support/LifecycleRecorder.h"

namespace test {

void LifecycleRecorder::Note(const char* what) { m_journal->push_back(m_label + "." + what); }

}  // namespace test
