#pragma once

#include <atomic>
#include <mutex>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/ScopedRefptr.h"

namespace Foundry::details {

// A weak reference answers whether its owner is still there; it never keeps
// the owner alive.
class CWeakReference
{
public:
    class Flag : public CRefCountedThreadSafe<Flag>
    {
    public:
        // Waits for work started through RunIfValid on another thread to end,
        // so the owner is not destroyed under it.
        void Invalidate()
        {
            std::lock_guard<std::recursive_mutex> lock(m_runMutex);
            m_valid.store(false, std::memory_order_release);
        }
        bool IsValid() const { return m_valid.load(std::memory_order_acquire); }

        template <class Work>
        bool RunIfValid(Work&& work)
        {
            std::lock_guard<std::recursive_mutex> lock(m_runMutex);
            if (!IsValid())
                return false;
            work();
            return true;
        }

    private:
        std::atomic<bool> m_valid{true};
        std::recursive_mutex m_runMutex;
    };

    CWeakReference() = default;
    explicit CWeakReference(const CScopedRefptr<Flag>& flag) : m_flag(flag) {}

    bool IsValid() const { return m_flag && m_flag->IsValid(); }
    // Runs work while the owner cannot go away; false when it already has.
    template <class Work>
    bool RunIfValid(Work&& work) const
    {
        return m_flag && m_flag->RunIfValid(std::forward<Work>(work));
    }

private:
    CScopedRefptr<Flag> m_flag;
};

// Hands out weak references to one owner and invalidates all of them at once.
class CWeakReferenceOwner
{
public:
    CWeakReferenceOwner() = default;
    CWeakReferenceOwner(const CWeakReferenceOwner&) = delete;
    CWeakReferenceOwner& operator=(const CWeakReferenceOwner&) = delete;
    ~CWeakReferenceOwner() { Invalidate(); }

    CWeakReference GetRef() const;
    // True while a reference handed out since the last Invalidate still exists.
    bool HasRefs() const;
    void Invalidate();

private:
    mutable std::mutex m_mutex;
    mutable CScopedRefptr<CWeakReference::Flag> m_flag;
};

// Base of holders that keep a weak reference beside the raw pointer it guards.
class CWeakPtrBase
{
public:
    bool IsValid() const { return m_ref.IsValid(); }
    template <class Work>
    bool RunIfValid(Work&& work) const
    {
        return m_ref.RunIfValid(std::forward<Work>(work));
    }

protected:
    CWeakPtrBase() = default;
    explicit CWeakPtrBase(const CWeakReference& ref) : m_ref(ref) {}

private:
    CWeakReference m_ref;
};

}  // namespace Foundry::details
