#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Dataloom {

// Makes work(i) for each i below count on the calling thread and on up to
// helpers more threads side by side, each taking the next i, and answers the
// results in order of i. The calling thread never waits for a helper, which a
// busy machine may leave without the processor for a while: an i a helper has
// taken but not finished when the calling thread runs out of work, the calling
// thread makes itself, and the helper's late result is dropped. A helper may
// so still run work after the call: the threads are handed to the caller,
// which joins them before anything work uses goes away. work is copied; it
// runs on several threads at once.
template <class Result, class Work>
std::vector<Result> MakeSideBySide(std::size_t count, std::size_t helpers, const Work& work,
                                   std::vector<std::thread>& threads)
{
    enum : int { kRunning = 0, kDone = 1, kTakenOver = 2 };
    struct Shared
    {
        Shared(std::size_t count, const Work& work) : states(count), results(count), work(work) {}
        std::vector<std::atomic<int>> states;
        // A helper's result, read only once its state is done.
        std::vector<Result> results;
        std::atomic<std::size_t> next{0};
        const Work work;
    };
    const auto shared = std::make_shared<Shared>(count, work);
    try {
        for (std::size_t made = 0; made < helpers; ++made) {
            threads.emplace_back([shared, count] {
                for (std::size_t index = shared->next++; index < count; index = shared->next++) {
                    Result result = shared->work(index);
                    int running = kRunning;
                    shared->results[index] = std::move(result);
                    shared->states[index].compare_exchange_strong(running, kDone, std::memory_order_acq_rel);
                }
            });
        }
    } catch (const std::system_error&) {
        // Without more threads, those there are take the rest.
    }
    std::vector<Result> results(count);
    std::vector<bool> mine(count, false);
    for (std::size_t index = shared->next++; index < count; index = shared->next++) {
        results[index] = shared->work(index);
        mine[index] = true;
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (mine[index])
            continue;
        if (shared->states[index].load(std::memory_order_acquire) != kDone) {
            Result result = shared->work(index);
            int running = kRunning;
            if (shared->states[index].compare_exchange_strong(running, kTakenOver, std::memory_order_acq_rel)) {
                results[index] = std::move(result);
                continue;
            }
        }
        results[index] = std::move(shared->results[index]);
    }
    return results;
}

}  // namespace Dataloom
