#pragma once

#include <pthread.h>

// A plain (non-recursive) mutex. TryLock also fails, without blocking, when the
// calling thread holds the mutex already: observer lists rely on that to notice
// a call that comes back into them.
class KPX_Mutex
{
public:
    KPX_Mutex();
    ~KPX_Mutex();

    KPX_Mutex(const KPX_Mutex&) = delete;
    KPX_Mutex& operator=(const KPX_Mutex&) = delete;

    void Lock();
    void Unlock();
    // True when the mutex was obtained.
    bool TryLock();

private:
    pthread_mutex_t m_mutex;
};

// Holds a KPX_Mutex for the lifetime of the guard.
class KPX_Guard
{
public:
    explicit KPX_Guard(KPX_Mutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~KPX_Guard() { m_mutex.Unlock(); }

    KPX_Guard(const KPX_Guard&) = delete;
    KPX_Guard& operator=(const KPX_Guard&) = delete;

private:
    KPX_Mutex& m_mutex;
};
