// Work made side by side: every result, in order, whatever the helpers do,
// and the calling thread never held up by a helper that does not get on.
#include "Dataloom/SideBySide.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace side_by_side_test {

using Dataloom::MakeSideBySide;

std::vector<std::size_t> Squares(std::size_t count)
{
    std::vector<std::size_t> squares;
    for (std::size_t i = 0; i < count; ++i)
        squares.push_back(i * i);
    return squares;
}

void JoinAll(std::vector<std::thread>& threads)
{
    for (std::thread& thread : threads)
        thread.join();
}

TEST(SideBySideTest, EveryResultComesInOrder)
{
    struct Case
    {
        std::size_t count;
        std::size_t helpers;
    };
    for (const Case c : {Case{0, 0}, Case{0, 3}, Case{1, 3}, Case{5, 0}, Case{64, 1}, Case{1000, 3}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.helpers << " helpers");
        std::vector<std::thread> threads;
        const std::vector<std::size_t> results =
            MakeSideBySide<std::size_t>(c.count, c.helpers, [](std::size_t i) { return i * i; }, threads);
        EXPECT_EQ(threads.size(), c.helpers);
        JoinAll(threads);
        EXPECT_EQ(results, Squares(c.count));
    }
}

// The helpers are stuck in their first item until the call has returned: the
// calling thread makes those items itself, and the helpers' results, which
// come after, are dropped.
TEST(SideBySideTest, TheCallingThreadMakesWhatAStuckHelperTook)
{
    constexpr std::size_t kCount = 40;
    constexpr std::size_t kHelpers = 3;
    std::promise<void> returned;
    const std::shared_future<void> released = returned.get_future().share();
    const std::thread::id caller = std::this_thread::get_id();
    const auto work = [released, caller](std::size_t i) {
        if (std::this_thread::get_id() != caller)
            released.wait();
        return std::make_unique<std::size_t>(i * i);
    };
    std::vector<std::thread> threads;
    const std::vector<std::unique_ptr<std::size_t>> results =
        MakeSideBySide<std::unique_ptr<std::size_t>>(kCount, kHelpers, work, threads);
    returned.set_value();
    JoinAll(threads);

    std::vector<std::size_t> values;
    for (const std::unique_ptr<std::size_t>& result : results) {
        ASSERT_NE(result, nullptr);
        values.push_back(*result);
    }
    EXPECT_EQ(values, Squares(kCount));
}

}  // namespace side_by_side_test
