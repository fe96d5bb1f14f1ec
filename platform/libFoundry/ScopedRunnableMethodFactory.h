#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "libFoundry/Task.h"
#include "libFoundry/WeakReference.h"

namespace Foundry {

// Makes tasks that call a member function of its owner with copies of the
// arguments. Once the factory is revoked or destroyed (its owner is going
// away), tasks it made that have not run yet do nothing, and revoking waits
// for one already running on another thread.
template <class T>
class CScopedRunnableMethodFactory
{
public:
    explicit CScopedRunnableMethodFactory(T* object) : m_object(object) {}
    CScopedRunnableMethodFactory(const CScopedRunnableMethodFactory&) = delete;
    CScopedRunnableMethodFactory& operator=(const CScopedRunnableMethodFactory&) = delete;
    ~CScopedRunnableMethodFactory() { RevokeAll(); }

    template <class Method, class... Args>
    std::unique_ptr<CTask> NewRunnableMethod(Method method, Args&&... args)
    {
        using Task = RunnableMethod<Method, std::tuple<std::decay_t<Args>...>>;
        return std::make_unique<Task>(m_weakOwner.GetRef(), m_object, method,
                                      std::make_tuple(std::forward<Args>(args)...));
    }

    void RevokeAll() { m_weakOwner.Invalidate(); }
    // True when no task made since the last revocation is still alive.
    bool empty() const { return !m_weakOwner.HasRefs(); }

private:
    template <class Method, class Arguments>
    class RunnableMethod : public CTask, private details::CWeakPtrBase
    {
    public:
        RunnableMethod(const details::CWeakReference& ref, T* object, Method method, Arguments&& arguments)
            : details::CWeakPtrBase(ref), m_object(object), m_method(method), m_arguments(std::move(arguments))
        {
        }
        void Exec() override
        {
            if (!m_object)
                return;
            RunIfValid([this] {
                std::apply([this](const auto&... arguments) { (m_object->*m_method)(arguments...); }, m_arguments);
            });
        }

    private:
        T* m_object;
        Method m_method;
        Arguments m_arguments;
    };

    details::CWeakReferenceOwner m_weakOwner;
    T* m_object;
};

}  // namespace Foundry
