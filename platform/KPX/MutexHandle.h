#pragma once

// KPX mutexes by handle: KPX_MutexCreate's handle is locked and unlocked by
// the calls below until KPX_MutexDestroy frees it. 0 on success, -1 for a
// null handle.
class KPX_Mutex;
using KPX_HMUTEX = KPX_Mutex*;

// The flag is the library's (callers pass -1); every flag makes a plain mutex.
KPX_HMUTEX KPX_MutexCreate(int flag);
int KPX_MutexLock(KPX_HMUTEX mutex);
int KPX_MutexUnlock(KPX_HMUTEX mutex);
int KPX_MutexDestroy(KPX_HMUTEX mutex);
