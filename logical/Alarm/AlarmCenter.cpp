#include "logical/Alarm/AlarmCenter.h"

namespace corvane {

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

void CAlarmCenter::Run()
{
    // No alarm reaches the center yet, so a cycle has nothing to do.
}

}  // namespace corvane
