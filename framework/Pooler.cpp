/*
 * Passes a copy's enabling, disabling and destruction on to its list, as long as that list still
 * exists.
 */
#include "framework/Pooler.h"

namespace Corvane::Vessik {

void Pooler::OnEnable() { ReportState(); }

void Pooler::OnDisable() { ReportState(); }

void Pooler::OnDestroy() {
    if (auto list = m_list.lock()) list->Unfile(m_index);
    m_list.reset();
}

void Pooler::ReportState() {
    if (auto list = m_list.lock()) list->Refresh(m_index);
}

}  // namespace Corvane::Vessik
