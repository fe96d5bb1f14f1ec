#pragma once

#include <atomic>
#include <cstdint>

namespace Foundry {

namespace details {

// An atomic reference count. The holder that sees Release() return true was
// the last one and deletes the object.
class CRefCountedThreadSafeBase
{
public:
    CRefCountedThreadSafeBase(const CRefCountedThreadSafeBase&) = delete;
    CRefCountedThreadSafeBase& operator=(const CRefCountedThreadSafeBase&) = delete;

    void AddRef() const { m_refCount.fetch_add(1, std::memory_order_relaxed); }
    bool Release() const { return m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    std::int32_t GetRefCount() const { return m_refCount.load(std::memory_order_acquire); }
    bool HasOneRef() const { return GetRefCount() == 1; }

protected:
    CRefCountedThreadSafeBase() = default;
    ~CRefCountedThreadSafeBase() = default;

private:
    mutable std::atomic<std::int32_t> m_refCount{0};
};

}  // namespace details

// Base of reference-counted classes; T names the class that holders delete.
template <class T>
class CRefCountedThreadSafe : public details::CRefCountedThreadSafeBase
{
protected:
    CRefCountedThreadSafe() = default;
    ~CRefCountedThreadSafe() = default;
};

// Marker for classes whose own state is not guarded; it has no behaviour.
class CNonThreadSafe
{
};

}  // namespace Foundry
