#pragma once

#include <cstddef>

namespace corvane::test {

// While it exists, every nothrow array allocation of exactly `size` bytes
// fails, on any thread; other allocations go on as usual.
class CAllocationFailure
{
public:
    explicit CAllocationFailure(std::size_t size);
    ~CAllocationFailure();

    CAllocationFailure(const CAllocationFailure&) = delete;
    CAllocationFailure& operator=(const CAllocationFailure&) = delete;
};

}  // namespace corvane::test
