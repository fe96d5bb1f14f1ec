#include "logical/Local/LogIDCacheManager.h"

namespace corvane {

CLogIDCacheManager::~CLogIDCacheManager()
{
    // The thread calls Run of this class, so it ends before the object goes.
    Uninit();
}

void CLogIDCacheManager::Init()
{
    BeginThread(kAgeingPeriodMs);
}

void CLogIDCacheManager::Uninit()
{
    EndThread();
}

void CLogIDCacheManager::Run()
{
    // The cache holds no entries yet, so there is nothing to age.
}

}  // namespace corvane
