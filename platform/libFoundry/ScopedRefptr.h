#pragma once

#include <cstddef>
#include <utility>

namespace Foundry {

// Holds one reference to a reference-counted object: copying adds one,
// destroying or reassigning releases one, and the last holder deletes it.
template <class T>
class CScopedRefptr
{
public:
    CScopedRefptr() = default;
    CScopedRefptr(std::nullptr_t) {}
    CScopedRefptr(T* object) : m_object(object) { AddRef(); }
    CScopedRefptr(const CScopedRefptr& other) : m_object(other.m_object) { AddRef(); }
    CScopedRefptr(CScopedRefptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    CScopedRefptr(const CScopedRefptr<U>& other) : m_object(other.get()) { AddRef(); }
    template <class U>
    CScopedRefptr(CScopedRefptr<U>&& other) noexcept : m_object(other.Detach()) {}
    ~CScopedRefptr() { ReleaseHeld(); }

    CScopedRefptr& operator=(CScopedRefptr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset() { CScopedRefptr().swap(*this); }
    void swap(CScopedRefptr& other) noexcept { std::swap(m_object, other.m_object); }

    // Gives up the reference without releasing it; for moves between holder types.
    T* Detach() { return std::exchange(m_object, nullptr); }

    template <class U>
    bool operator==(const CScopedRefptr<U>& other) const { return m_object == other.get(); }
    template <class U>
    bool operator!=(const CScopedRefptr<U>& other) const { return m_object != other.get(); }
    bool operator==(const T* other) const { return m_object == other; }
    bool operator!=(const T* other) const { return m_object != other; }

private:
    void AddRef() const
    {
        if (m_object)
            m_object->AddRef();
    }

    void ReleaseHeld()
    {
        if (m_object && m_object->Release())
            delete m_object;
        m_object = nullptr;
    }

    T* m_object = nullptr;
};

}  // namespace Foundry
