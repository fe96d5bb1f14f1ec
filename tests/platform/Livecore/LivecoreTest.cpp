#include "Livecore/Livecore.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace livecore_test {

// The library keeps the interfaces without looking into them, so distinct
// addresses stand for them.
template <class Interface>
Interface* Stand(int& slot)
{
    return reinterpret_cast<Interface*>(&slot);
}

class LivecoreTest : public ::testing::Test
{
protected:
    void TearDown() override { Livecore::UninitLivecore(); }

    int m_sms = 0;
    int m_system = 0;
    int m_local = 0;
    corvane::ISMSManager* const m_pSMS = Stand<corvane::ISMSManager>(m_sms);
    corvane::ISystemManager* const m_pSystem = Stand<corvane::ISystemManager>(m_system);
    corvane::ILocalDataManager* const m_pLocal = Stand<corvane::ILocalDataManager>(m_local);
};

TEST_F(LivecoreTest, KeepsTheInterfacesFromStartToStop)
{
    EXPECT_EQ(nullptr, Livecore::GetSMSManager());
    ASSERT_TRUE(Livecore::InitLivecore(m_pSMS, m_pSystem, m_pLocal));
    EXPECT_TRUE(Livecore::IsLivecoreInitialised());
    EXPECT_EQ(m_pSMS, Livecore::GetSMSManager());
    EXPECT_EQ(m_pSystem, Livecore::GetSystemManager());
    EXPECT_EQ(m_pLocal, Livecore::GetLocalDataManager());

    EXPECT_TRUE(Livecore::UninitLivecore());
    EXPECT_FALSE(Livecore::IsLivecoreInitialised());
    EXPECT_EQ(nullptr, Livecore::GetSMSManager());
    EXPECT_EQ(nullptr, Livecore::GetSystemManager());
    EXPECT_EQ(nullptr, Livecore::GetLocalDataManager());
    EXPECT_FALSE(Livecore::UninitLivecore()) << "nothing left to stop";

    EXPECT_TRUE(Livecore::InitLivecore(m_pSMS, m_pSystem, m_pLocal)) << "a stopped library starts again";
}

TEST_F(LivecoreTest, ASecondStartIsRefusedAndKeepsTheFirstInterfaces)
{
    ASSERT_TRUE(Livecore::InitLivecore(m_pSMS, m_pSystem, m_pLocal));
    int other = 0;
    corvane::test::LogCapture log;
    EXPECT_FALSE(Livecore::InitLivecore(Stand<corvane::ISMSManager>(other), m_pSystem, m_pLocal));
    EXPECT_TRUE(log.Contains("ERROR Livecore InitLivecore refused: the live-view library is started already."));
    EXPECT_EQ(m_pSMS, Livecore::GetSMSManager());
}

TEST_F(LivecoreTest, AMissingInterfaceIsRefused)
{
    corvane::test::LogCapture log;
    EXPECT_FALSE(Livecore::InitLivecore(m_pSMS, nullptr, m_pLocal));
    EXPECT_FALSE(Livecore::InitLivecore(nullptr, m_pSystem, m_pLocal));
    EXPECT_FALSE(Livecore::InitLivecore(m_pSMS, m_pSystem, nullptr));
    EXPECT_FALSE(Livecore::IsLivecoreInitialised());
    EXPECT_TRUE(log.Contains("system manager missing"));
}

}  // namespace livecore_test
