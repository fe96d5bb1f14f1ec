#include "Dataloom/ClientAlarmEventQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "support/LogCapture.h"

namespace client_alarm_event_queue_test {

using corvane::test::LogCapture;
using Dataloom::CClientAlarmEventQueue;
using Dataloom::ClientAlarmEventRecord;
using Dataloom::ClientAlarmUrlNotice;
using std::chrono::milliseconds;

// What the sink was handed: the alarm ID of a record, or the URL's alarm ID
// plus one million for a URL notice, and the number of the slice it came in.
struct Handed
{
    std::uint32_t id;
    int slice;
};

constexpr std::uint32_t kUrlMark = 1000000;

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

ClientAlarmEventRecord Record(std::uint32_t alarmID)
{
    ClientAlarmEventRecord record;
    record.alarmID = alarmID;
    return record;
}

// A queue whose clock moves on by a step each time it is read, and a count of
// the slices: a slice starts with the first read of the clock after the last
// item of the previous slice.
class ClientAlarmEventQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_queue->SetClock([this] {
            m_now += m_step;
            return std::chrono::steady_clock::time_point(m_now);
        });
    }

    // Runs what is posted until the queue is empty.
    void RunSlices()
    {
        while (m_queue->GetWaitingCount() != 0)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::vector<std::uint32_t> HandedIDs() const
    {
        std::vector<std::uint32_t> ids;
        for (const Handed& handed : m_handed)
            ids.push_back(handed.id);
        return ids;
    }

    std::vector<Handed> m_handed;
    milliseconds m_step{3};
    std::chrono::steady_clock::duration m_now{};
    int m_slice = 0;
    std::unique_ptr<CClientAlarmEventQueue> m_queue =
        std::make_unique<CClientAlarmEventQueue>([this](CClientAlarmEventQueue::Item item) {
            if (const auto* record = std::get_if<ClientAlarmEventRecord>(&item))
                m_handed.push_back({record->alarmID, m_slice});
            else
                m_handed.push_back({std::get<ClientAlarmUrlNotice>(item).alarmID + kUrlMark, m_slice});
        });
};

TEST_F(ClientAlarmEventQueueTest, RecordsAndNoticesComeOutInTheOrderTheyWentIn)
{
    std::thread center([this] {
        m_queue->Push(Record(1));
        m_queue->Push(ClientAlarmUrlNotice{1, 7, "ch-1", "http://pictures/1", 1000, 2});
        m_queue->Push(Record(2));
    });
    center.join();
    m_queue->Push(Record(3));
    EXPECT_TRUE(m_handed.empty()) << "nothing is handed out on the producers' threads";

    RunSlices();
    EXPECT_EQ(HandedIDs(), (std::vector<std::uint32_t>{1, 1 + kUrlMark, 2, 3}));
}

TEST_F(ClientAlarmEventQueueTest, ASliceEndsOnceItsBudgetIsSpent)
{
    struct Case
    {
        milliseconds budget;
        milliseconds step;
        std::vector<int> slices;
    };
    // The clock is read once when a slice starts and once after each item.
    const Case cases[] = {
        {milliseconds(8), milliseconds(3), {0, 0, 0, 1, 1, 1, 2}},
        {milliseconds(8), milliseconds(0), {0, 0, 0, 0, 0, 0, 0}},
        {milliseconds(0), milliseconds(0), {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget.count());
        m_handed.clear();
        m_queue->SetSliceBudget(c.budget);
        m_step = c.step;
        for (std::uint32_t id = 1; id <= c.slices.size(); ++id)
            m_queue->Push(Record(id));
        // Each slice is a posted event of its own: one processing pass at a time.
        for (m_slice = 0; m_queue->GetWaitingCount() != 0; ++m_slice)
            QCoreApplication::sendPostedEvents(m_queue.get());
        std::vector<int> slices;
        for (const Handed& handed : m_handed)
            slices.push_back(handed.slice);
        EXPECT_EQ(slices, c.slices);
    }
}

TEST_F(ClientAlarmEventQueueTest, APostedGuiEventRunsBetweenTwoSlices)
{
    m_queue->SetSliceBudget(milliseconds(0));
    m_queue->Push(Record(1));
    m_queue->Push(Record(2));
    m_queue->Push(Record(3));
    std::size_t handedWhenTheEventRan = 0;
    QObject gui;
    QMetaObject::invokeMethod(
        &gui, [&] { handedWhenTheEventRan = m_handed.size(); }, Qt::QueuedConnection);

    RunSlices();
    EXPECT_EQ(handedWhenTheEventRan, 1u) << "the GUI's event came after the first slice, before the second";
    EXPECT_EQ(m_handed.size(), 3u);
}

TEST_F(ClientAlarmEventQueueTest, AFullQueueDropsTheOldestAndLogsOnceHowMany)
{
    LogCapture log;
    const std::uint32_t pushed = CClientAlarmEventQueue::kCapacity + 5;
    for (std::uint32_t id = 1; id <= pushed; ++id)
        m_queue->Push(Record(id));
    EXPECT_EQ(m_queue->GetWaitingCount(), CClientAlarmEventQueue::kCapacity);

    RunSlices();
    ASSERT_EQ(m_handed.size(), CClientAlarmEventQueue::kCapacity);
    EXPECT_EQ(m_handed.front().id, 6u) << "the five oldest went";
    EXPECT_EQ(m_handed.back().id, pushed);
    EXPECT_EQ(Occurrences(log.Text(), "client alarm events dropped"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("WARN Dataloom 5 client alarm events dropped")) << log.Text();

    m_queue->Push(Record(1));
    RunSlices();
    EXPECT_EQ(Occurrences(log.Text(), "client alarm events dropped"), 1) << "the drops are told once";
}

TEST_F(ClientAlarmEventQueueTest, NothingIsHandedOutOnceTheQueueIsGone)
{
    m_queue->Push(Record(1));
    m_queue.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_handed.empty());
}

}  // namespace client_alarm_event_queue_test
