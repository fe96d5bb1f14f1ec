// The alarm queues of the face-comparison page never grow past their bound:
// the oldest alarms make room and every drop is counted, the first in the log.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/BoundedAlarmQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace bounded_alarm_queue_test {

using Queue = Corvane::CBoundedAlarmQueue<int>;

std::vector<int> Drain(Queue& queue)
{
    std::vector<int> left;
    while (!queue.IsEmpty())
        left.push_back(queue.TakeFront());
    return left;
}

TEST(BoundedAlarmQueueTest, AFullQueueDropsItsOldestAlarmsAndCountsThem)
{
    const struct
    {
        const char* what;
        int capacity;
        int pushed;
        std::vector<int> left;
        unsigned dropped;
    } cases[] = {
        {"below the bound nothing goes", 4, 3, {1, 2, 3}, 0},
        {"at the bound nothing goes", 3, 3, {1, 2, 3}, 0},
        {"past the bound the oldest go", 3, 5, {3, 4, 5}, 2},
        {"a bound below one keeps one", 0, 2, {2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Queue queue("test", c.capacity);
        for (int alarm = 1; alarm <= c.pushed; ++alarm)
            queue.Push(alarm);
        EXPECT_EQ(queue.Dropped(), c.dropped);
        EXPECT_EQ(Drain(queue), c.left);
    }
}

TEST(BoundedAlarmQueueTest, TheFirstDropAndEveryHundredthAreLoggedWithTheCount)
{
    Queue queue("face comparison", 1);
    corvane::test::LogCapture log;
    queue.Push(1);
    queue.Push(2);
    EXPECT_TRUE(log.Contains("face comparison queue is full (1 alarms): the oldest alarm is dropped, 1 dropped so far"))
        << log.Text();
    for (int alarm = 3; alarm <= 101; ++alarm)
        queue.Push(alarm);
    EXPECT_FALSE(log.Contains(", 99 dropped so far")) << "a burst does not flood the log";
    EXPECT_TRUE(log.Contains(", 100 dropped so far")) << log.Text();
}

TEST(BoundedAlarmQueueTest, RemovingAlarmsIsNoDropAndShrinkingDropsTheOldest)
{
    Queue queue("test", 10);
    for (int alarm = 1; alarm <= 6; ++alarm)
        queue.Push(alarm);
    EXPECT_EQ(queue.RemoveIf([](int alarm) { return alarm % 2 == 0; }), 3);
    EXPECT_EQ(queue.Dropped(), 0u);
    queue.SetCapacity(2);
    EXPECT_EQ(queue.Dropped(), 1u);
    EXPECT_EQ(Drain(queue), std::vector<int>({3, 5}));
}

}  // namespace bounded_alarm_queue_test
