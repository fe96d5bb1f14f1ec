#pragma once

#include <cstddef>
#include <functional>

namespace Corvane {

// Below this many rows a chunk is not worth a thread of its own.
constexpr std::size_t kRowsPerThread = 8192;

// Runs work(begin, end) over the rows [0, count) in a few chunks of at least
// minChunk rows side by side, on threads of its own, and returns once every
// chunk has run. The work only reads what the caller does not change meanwhile.
void ForRowChunks(std::size_t count, std::size_t minChunk, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace Corvane
