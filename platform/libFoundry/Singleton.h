#pragma once

namespace Foundry {

// The one process-wide instance of T, made on first use (thread-safe) and
// deleted at exit. T may keep its constructor private and befriend
// CSingleton<T>; T may also derive from CSingleton<T>.
template <class T>
class CSingleton
{
public:
    static T* Instance()
    {
        static Holder holder;
        return holder.instance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    struct Holder
    {
        Holder() : instance(new T) {}
        ~Holder() { delete instance; }
        T* instance;
    };
};

}  // namespace Foundry
