#include "Portico/Portico.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "SimulatedSite/Site.h"

namespace portico_test {

struct Delivery
{
    int source;
    std::uint32_t type;
    long loginID;
    long handle;
    std::thread::id thread;
};

struct Recorder
{
    std::mutex mutex;
    std::vector<Delivery> deliveries;

    static void CallBack(int source, std::uint32_t type, long loginID, long handle, void* userData)
    {
        auto* recorder = static_cast<Recorder*>(userData);
        std::lock_guard<std::mutex> lock(recorder->mutex);
        recorder->deliveries.push_back({source, type, loginID, handle, std::this_thread::get_id()});
    }

    std::vector<Delivery> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(deliveries, {});
    }
};

class PorticoTest : public ::testing::Test
{
protected:
    void SetUp() override { simsite::CSite::Instance()->Reset(); }
    void TearDown() override
    {
        Portico::Portico_SetExceptionCallBack(nullptr, nullptr);
        simsite::CSite::Instance()->Reset();
    }

    static void Raise(int source, std::uint32_t type, long loginID, long handle)
    {
        simsite::CSite::Instance()->RaiseException({source, type, loginID, handle});
    }

    Recorder m_recorder;
};

TEST_F(PorticoTest, NotificationsArriveInOrderOnTheGatewaysOwnThread)
{
    ASSERT_TRUE(Portico::Portico_SetExceptionCallBack(&Recorder::CallBack, &m_recorder));
    Raise(0, Portico::kExceptionExchange, 12, -1);
    Raise(1, Portico::kExceptionPlaybackStream, -1, 40);
    Portico::Portico_WaitExceptionsDelivered();

    const std::vector<Delivery> deliveries = m_recorder.Take();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].source, 0);
    EXPECT_EQ(deliveries[0].type, Portico::kExceptionExchange);
    EXPECT_EQ(deliveries[0].loginID, 12);
    EXPECT_EQ(deliveries[1].source, 1);
    EXPECT_EQ(deliveries[1].type, Portico::kExceptionPlaybackStream);
    EXPECT_EQ(deliveries[1].handle, 40);
    for (const Delivery& delivery : deliveries)
        EXPECT_NE(delivery.thread, std::this_thread::get_id());
}

TEST_F(PorticoTest, ANullCallbackStopsTheNotifications)
{
    ASSERT_TRUE(Portico::Portico_SetExceptionCallBack(&Recorder::CallBack, &m_recorder));
    ASSERT_TRUE(Portico::Portico_SetExceptionCallBack(nullptr, nullptr));
    Raise(0, Portico::kExceptionExchange, 12, -1);
    Portico::Portico_WaitExceptionsDelivered();
    EXPECT_TRUE(m_recorder.Take().empty());
}

TEST_F(PorticoTest, RegistrationIsJournalledAndAScriptedFailureKeepsThePreviousCallback)
{
    ASSERT_TRUE(Portico::Portico_SetExceptionCallBack(&Recorder::CallBack, &m_recorder));
    simsite::CSite::Instance()->ScriptOutcome("Portico_SetExceptionCallBack", simsite::Outcome::Failure(1));
    EXPECT_FALSE(Portico::Portico_SetExceptionCallBack(nullptr, nullptr));

    Raise(0, Portico::kExceptionVoiceTalk, 3, -1);
    Portico::Portico_WaitExceptionsDelivered();
    EXPECT_EQ(m_recorder.Take().size(), 1u);

    const std::vector<simsite::SdkCall> calls = simsite::CSite::Instance()->GetCalls("Portico_SetExceptionCallBack");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"set", "set"}));
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"null", "null"}));
}

}  // namespace portico_test
