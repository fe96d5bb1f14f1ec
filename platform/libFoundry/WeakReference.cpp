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
    CScopedRefptr<CWeakReference::Flag> flag;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        flag.swap(m_flag);
    }
    // Outside the owner's lock: a task running under the flag may ask for a
    // new reference while this waits for it.
    if (flag)
        flag->Invalidate();
}

}  // namespace Foundry::details
