#include "KPX/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

#include "KPX/Thread.h"
#include "KPX/Utils.h"

namespace kpx_event_test {

// A wait of 0 ms never sleeps: it tells whether the event is set now.
TEST(KPXEventTest, OneWaitGoesThroughASetEventAndClearsIt)
{
    const KPX_HEVENT event = KPX_CreateEvent(0);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(KPX_WaitForSingleObject(event, 0), KPX_WAIT_TIMEOUT) << "made unset";
    ASSERT_EQ(KPX_SetEvent(event), 0);
    ASSERT_EQ(KPX_SetEvent(event), 0);
    EXPECT_EQ(KPX_WaitForSingleObject(event, 0), KPX_WAIT_OBJECT_0);
    EXPECT_EQ(KPX_WaitForSingleObject(event, 0), KPX_WAIT_TIMEOUT) << "setting twice lets one wait through";
    EXPECT_EQ(KPX_CloseEvent(event), 0);
}

TEST(KPXEventTest, ANullEventFailsEveryCall)
{
    EXPECT_EQ(KPX_SetEvent(nullptr), -1);
    EXPECT_EQ(KPX_WaitForSingleObject(nullptr, KPX_INFINITE), KPX_WAIT_FAILED);
    EXPECT_EQ(KPX_GetLastError(), EINVAL);
    EXPECT_EQ(KPX_CloseEvent(nullptr), -1);
}

struct WaitingThread
{
    KPX_HEVENT event = nullptr;
    std::atomic<int> result{-2};
    std::atomic<unsigned int> entered{0};
};

unsigned int WaitForever(void* argument)
{
    auto* waiting = static_cast<WaitingThread*>(argument);
    ++waiting->entered;
    waiting->result = KPX_WaitForSingleObject(waiting->event, KPX_INFINITE);
    return 0;
}

// The thread waits without a time-out: only the event set here ends it, and
// KPX_Thread_Wait returns once it has.
TEST(KPXEventTest, AThreadWaitingWithoutTimeOutEndsWhenTheEventIsSet)
{
    WaitingThread waiting;
    waiting.event = KPX_CreateEvent(0);
    const KPX_HTHREAD thread = KPX_Thread_Create(&WaitForever, &waiting, 0);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(KPX_SetEvent(waiting.event), 0);
    EXPECT_EQ(KPX_Thread_Wait(thread), 0);
    EXPECT_EQ(waiting.entered, 1u) << "the entry ran once with its argument";
    EXPECT_EQ(waiting.result, KPX_WAIT_OBJECT_0);
    KPX_CloseEvent(waiting.event);
}

TEST(KPXEventTest, AThreadIsMadeOnlyWithAnEntryAndAStackItCanHave)
{
    EXPECT_EQ(KPX_Thread_Create(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(KPX_GetLastError(), EINVAL);
    EXPECT_EQ(KPX_Thread_Create(&WaitForever, nullptr, 1), nullptr) << "one byte is below any stack";
    EXPECT_EQ(KPX_GetLastError(), EINVAL);
    EXPECT_EQ(KPX_Thread_Wait(nullptr), -1);
}

}  // namespace kpx_event_test
