#include "KPX/Mutex.h"

// A default-type pthread mutex, unlike std::mutex, defines try-lock by its
// owner: it reports EBUSY.
KPX_Mutex::KPX_Mutex()
{
    pthread_mutex_init(&m_mutex, nullptr);
}

KPX_Mutex::~KPX_Mutex()
{
    pthread_mutex_destroy(&m_mutex);
}

void KPX_Mutex::Lock()
{
    pthread_mutex_lock(&m_mutex);
}

void KPX_Mutex::Unlock()
{
    pthread_mutex_unlock(&m_mutex);
}

bool KPX_Mutex::TryLock()
{
    return pthread_mutex_trylock(&m_mutex) == 0;
}
