#pragma once

// The fixed-block pool every concrete alarm class draws its objects from: one
// pool and one lock per class, blocks reused and kept until process exit.

#include <cstddef>
#include <mutex>
#include <new>

#include <boost/pool/pool.hpp>

namespace corvane {

template <class UserAllocator>
class CBasicAlarmBlockPool
{
public:
    // The first growth takes 32 blocks, every later one twice as many.
    static constexpr std::size_t kFirstGrowth = 32;

    explicit CBasicAlarmBlockPool(std::size_t blockSize) : m_nBlockSize(blockSize), m_pool(blockSize, kFirstGrowth, 0)
    {
    }
    CBasicAlarmBlockPool(const CBasicAlarmBlockPool&) = delete;
    CBasicAlarmBlockPool& operator=(const CBasicAlarmBlockPool&) = delete;

    // Throws std::bad_alloc when the pool cannot grow, or when asked for more
    // than a block (a derived class that lacks its own pool).
    void* Take(std::size_t size)
    {
        if (size > m_nBlockSize)
            throw std::bad_alloc();
        std::lock_guard<std::mutex> lock(m_mutex);
        void* block = m_pool.malloc();
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }

    void Give(void* block)
    {
        if (block == nullptr)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pool.free(block);
    }

private:
    const std::size_t m_nBlockSize;
    std::mutex m_mutex;
    boost::pool<UserAllocator> m_pool;
};

using CAlarmBlockPool = CBasicAlarmBlockPool<boost::default_user_allocator_new_delete>;

}  // namespace corvane

// Inside a concrete alarm class: its own pool and the operators that use it.
#define CORVANE_DECLARE_ALARM_POOL()            \
public:                                         \
    static void* operator new(std::size_t size) \
    {                                           \
        return memory_pool_.Take(size);         \
    }                                           \
    static void operator delete(void* block)    \
    {                                           \
        memory_pool_.Give(block);               \
    }                                           \
    static ::corvane::CAlarmBlockPool memory_pool_;

// In the class's source file.
#define CORVANE_DEFINE_ALARM_POOL(Class) ::corvane::CAlarmBlockPool Class::memory_pool_{sizeof(Class)};
