#include "libFoundry/WeakReference.h"

namespace Foundry::details {

CWeakReference CWeakReferenceOwner::GetRef() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_flag)
        m_flag = new CWeakReference::Flag;
    return CWeakReference(m_flag);
}

bool CWeakReferenceOwner::HasRefs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flag && !m_flag->HasOneRef();
}

void CWeakReferenceOwner::Invalidate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_flag) {
        m_flag->Invalidate();
        m_flag.reset();
    }
}

}  // namespace Foundry::details
