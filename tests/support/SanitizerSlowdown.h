#pragma once

namespace corvane::test {

// How many times longer a wait for real work may take: a sanitizer checks
// every step of the code waited for (the address sanitizer also records each
// allocation's whole stack), so the same work takes several times as long.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSanitizerSlowdown = 5;
#else
constexpr int kSanitizerSlowdown = 1;
#endif

}  // namespace corvane::test
