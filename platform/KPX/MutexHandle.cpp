#include "KPX/MutexHandle.h"

#include "KPX/Mutex.h"

KPX_HMUTEX KPX_MutexCreate(int /*flag*/)
{
    return new KPX_Mutex;
}

int KPX_MutexLock(KPX_HMUTEX mutex)
{
    if (!mutex)
        return -1;
    mutex->Lock();
    return 0;
}

int KPX_MutexUnlock(KPX_HMUTEX mutex)
{
    if (!mutex)
        return -1;
    mutex->Unlock();
    return 0;
}

int KPX_MutexDestroy(KPX_HMUTEX mutex)
{
    if (!mutex)
        return -1;
    delete mutex;
    return 0;
}
