// The hand-over of a library's notices to the thread that hears them: in
// order, on that thread only, and at once for a notice told there.
#include "logical/Common/NoticeQueue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace notice_queue_test {

using Queue = corvane::CNoticeQueue<std::string>;

struct Heard
{
    std::vector<std::string> notices;
    std::vector<std::thread::id> threads;
};

std::unique_ptr<Queue> HeardBy(Heard& heard)
{
    return std::make_unique<Queue>([&heard](const std::string& notice) {
        heard.notices.push_back(notice);
        heard.threads.push_back(std::this_thread::get_id());
    });
}

TEST(NoticeQueueTest, NoticesOfAnotherThreadAreHandledOnTheQueuesThreadInOrderOnceItsEventsRun)
{
    Heard heard;
    const auto queue = HeardBy(heard);
    std::thread library([&queue] {
        for (const char* notice : {"started", "found", "ended"})
            queue->Post(notice);
    });
    library.join();
    EXPECT_TRUE(heard.notices.empty()) << "handled only on the queue's thread";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(std::vector<std::string>({"started", "found", "ended"}), heard.notices);
    EXPECT_EQ(std::vector<std::thread::id>(3, std::this_thread::get_id()), heard.threads);
}

TEST(NoticeQueueTest, ANoticeToldOnTheQueuesThreadIsHandledAtOnceAfterThoseWaiting)
{
    Heard heard;
    const auto queue = HeardBy(heard);
    std::thread library([&queue] { queue->Post("from the library"); });
    library.join();
    queue->Post("from here");
    EXPECT_EQ(std::vector<std::string>({"from the library", "from here"}), heard.notices);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(2u, heard.notices.size()) << "the wake-up finds nothing left";
}

TEST(NoticeQueueTest, NoticesToldAfterAWakeUpAreHandledByTheNextOne)
{
    Heard heard;
    const auto queue = HeardBy(heard);
    for (const char* notice : {"first", "second"}) {
        std::thread library([&queue, notice] { queue->Post(notice); });
        library.join();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(std::vector<std::string>({"first", "second"}), heard.notices);
}

TEST(NoticeQueueTest, DroppedNoticesAreNotHandledAndLaterOnesAre)
{
    Heard heard;
    const auto queue = HeardBy(heard);
    std::thread earlier([&queue] { queue->Post("dropped"); });
    earlier.join();
    queue->Drop();
    std::thread later([&queue] { queue->Post("kept"); });
    later.join();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(std::vector<std::string>({"kept"}), heard.notices);
}

TEST(NoticeQueueTest, NoticesStillWaitingGoWithTheQueue)
{
    Heard heard;
    auto queue = HeardBy(heard);
    std::thread library([&queue] { queue->Post("too late"); });
    library.join();
    queue.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(heard.notices.empty());
}

}  // namespace notice_queue_test
