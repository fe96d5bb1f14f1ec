#include "ui/Public/PublicWidget/RowChunks.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace Corvane {

namespace {
// More threads than this only queue for the cores a table's rows are read on.
constexpr std::size_t kMaxRowChunks = 8;
}  // namespace

void ForRowChunks(std::size_t count, std::size_t minChunk, const std::function<void(std::size_t, std::size_t)>& work)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t chunks =
        std::clamp<std::size_t>(count / std::max<std::size_t>(minChunk, 1), 1, std::min(cores, kMaxRowChunks));
    const std::size_t size = (count + chunks - 1) / chunks;
    // Joined threads, not a pool: the join is the hand-over a thread checker sees.
    std::vector<std::thread> threads;
    for (std::size_t begin = size; begin < count; begin += size) {
        const std::size_t end = std::min(count, begin + size);
        try {
            threads.emplace_back(work, begin, end);
        } catch (const std::system_error&) {
            // No thread to be had: the chunk runs here.
            work(begin, end);
        }
    }
    work(0, std::min(count, size));
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace Corvane
