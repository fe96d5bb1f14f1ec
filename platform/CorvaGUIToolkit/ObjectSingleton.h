#pragma once

#include <mutex>
#include <utility>

#include <QPointer>

namespace CorvaGUIToolkit {

// Holds the one object of a QObject class that may or may not exist: made on
// first Instance(), null again once released or deleted by its parent. Owners
// may derive from it or name it directly. Thread-safe; the object itself is
// used on the threads its class allows.
template <class T>
class CObjectSingleton
{
public:
    // The object, made with its default constructor when there is none.
    static T* Instance()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        if (!Holder())
            Holder() = new T;
        return Holder().data();
    }

    // The object, made with these constructor arguments when there is none.
    template <class... Args>
    static T* InstanceWith(Args&&... args)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        if (!Holder())
            Holder() = new T(std::forward<Args>(args)...);
        return Holder().data();
    }

    // The object, or null when there is none.
    static T* ExistingInstance()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Holder().data();
    }

    // Deletes the object, if any; the next Instance() makes a new one.
    static void ReleaseInstance()
    {
        T* object = nullptr;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            object = Holder().data();
            Holder().clear();
        }
        delete object;
    }

protected:
    CObjectSingleton() = default;
    ~CObjectSingleton() = default;

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static QPointer<T>& Holder()
    {
        static QPointer<T> holder;
        return holder;
    }
};

}  // namespace CorvaGUIToolkit
