#pragma once

#include <atomic>
#include <cstdlib>
#include <mutex>

#include <QCoreApplication>

namespace CorvaGUIToolkit {

// The one object of a user-interface class, made without parent on the first
// Instance() and kept to the end of the process. Classes derive from it
// (class CFoo : public CUiSingleton<CFoo>) or name it directly. Thread-safe.
//
// It is deleted when the application object goes (its first clean-up step,
// while widgets may still be deleted), or at exit when it was made before any
// application object existed. ReleaseInstance() deletes it earlier, for tests
// and orderly shutdown; the next Instance() then makes a new one.
template <class T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        if (T* object = Holder().load(std::memory_order_acquire))
            return object;
        std::lock_guard<std::mutex> lock(Mutex());
        T* object = Holder().load(std::memory_order_relaxed);
        if (!object) {
            object = new T;
            Holder().store(object, std::memory_order_release);
            ScheduleRelease();
        }
        return object;
    }

    static void ReleaseInstance()
    {
        T* object = nullptr;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            object = Holder().exchange(nullptr);
        }
        delete object;
    }

protected:
    CUiSingleton() = default;
    ~CUiSingleton() = default;

private:
    static void ScheduleRelease()
    {
        if (QCoreApplication::instance()) {
            qAddPostRoutine(&CUiSingleton::ReleaseInstance);
            return;
        }
        static bool s_bAtExit = false;
        if (!s_bAtExit)
            s_bAtExit = std::atexit(&CUiSingleton::ReleaseInstance) == 0;
    }

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::atomic<T*>& Holder()
    {
        static std::atomic<T*> holder{nullptr};
        return holder;
    }
};

}  // namespace CorvaGUIToolkit
