#include "logical/Alarm/AlarmCenter.h"

#include <algorithm>

#include "logical/Alarm/IAlarm.h"

namespace corvane {

namespace {

// Removes the first occurrence; false when there is none.
bool RemoveFirst(std::list<IAlarmListener*>& listeners, IAlarmListener* listener)
{
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end())
        return false;
    listeners.erase(found);
    return true;
}

}  // namespace

CAlarmCenter::~CAlarmCenter()
{
    // The thread calls Run of this class, so it ends before the object goes.
    UninitCenter();
}

void CAlarmCenter::InitCenter()
{
    BeginThread(kCyclePeriodMs);
}

void CAlarmCenter::UninitCenter()
{
    EndThread();
}

bool CAlarmCenter::RegisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    KPX_Guard lock(m_listenerLock);
    m_lstPendingListeners.push_back(listener);
    return true;
}

bool CAlarmCenter::UnregisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    KPX_Guard lock(m_listenerLock);
    return RemoveFirst(m_lstActiveListeners, listener) || RemoveFirst(m_lstPendingListeners, listener);
}

void CAlarmCenter::Run()
{
    AdmitPendingListeners();
}

void CAlarmCenter::AdmitPendingListeners()
{
    KPX_Guard lock(m_listenerLock);
    // This is where the open alarms are to be replayed to the new listeners;
    // while no alarm reaches the center there are none.
    m_lstActiveListeners.splice(m_lstActiveListeners.end(), m_lstPendingListeners);
}

bool details::CompareAlarmContent(const IAlarm* a, const IAlarm* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return a->GetAlarmType() == b->GetAlarmType() && a->GetAbstrctDeviceGUID() == b->GetAbstrctDeviceGUID() &&
           a->GetPluginID() == b->GetPluginID() && a->GetObjectType() == b->GetObjectType() &&
           a->GetObjectGUID() == b->GetObjectGUID() && a->GetObjectID() == b->GetObjectID();
}

}  // namespace corvane
