#include "AllocationFailure.h"

#include <atomic>
#include <new>

namespace {

std::atomic<std::size_t> g_failingSize{0};

}  // namespace

// Replaces the library's nothrow array allocation for the whole test program.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (size != 0 && size == g_failingSize.load())
        return nullptr;
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace corvane::test {

CAllocationFailure::CAllocationFailure(std::size_t size)
{
    g_failingSize = size;
}

CAllocationFailure::~CAllocationFailure()
{
    g_failingSize = 0;
}

}  // namespace corvane::test
