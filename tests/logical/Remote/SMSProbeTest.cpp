#include "logical/Remote/SMSProbe.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <QTimer>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/SMSManager.h"

namespace sms_probe_test {

using corvane::CSMSManager;
using corvane::CSMSProbe;
using corvane::test::CRunningLoops;

class CCountingObserver : public corvane::IStreamMediaServerObserver
{
public:
    void UpdateSMSState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_serverIDs.push_back(param.serverID);
    }

    std::vector<std::uint32_t> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_serverIDs, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::uint32_t> m_serverIDs;
};

// The manager stores its servers in the entity database.
class SMSProbeTest : public corvane::test::DatabaseTest
{
protected:
    void TearDown() override
    {
        CSMSManager::ServerList servers;
        Manager()->GetAllStreamMediaServers(servers);
        for (const auto& server : servers) {
            server->SyncUnregisterObserver(&m_observer);
            Manager()->DeleteStreamMediaServer(server->GetID());
        }
        DatabaseTest::TearDown();
    }

    static CSMSManager* Manager() { return Foundry::CSingleton<CSMSManager>::Instance(); }

    Foundry::CScopedRefptr<corvane::CStreamMediaServer> AddServer(const std::string& address)
    {
        auto server = Manager()->CreateStreamMediaServer("Relay " + address, address, 554);
        server->RegisterObserver(&m_observer);
        return server;
    }

    CRunningLoops m_loops;
    CCountingObserver m_observer;
    CSMSProbe m_probe;
};

TEST_F(SMSProbeTest, WithNoServersACycleDoesNothing)
{
    m_probe.OnCycleTimer();
    CSMSManager::ServerList servers;
    Manager()->GetAllStreamMediaServers(servers);
    EXPECT_TRUE(servers.empty());
}

TEST_F(SMSProbeTest, ACycleMarksEveryServerAndTellsItsObserversOnce)
{
    const auto first = AddServer("10.6.0.1");
    const auto second = AddServer("10.6.0.2");

    m_probe.StartCycle();
    QTimer* timer = m_probe.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 180000);
    CRunningLoops::Flush();
    EXPECT_TRUE(first->EnabledAuthentication());
    EXPECT_TRUE(second->EnabledAuthentication());
    EXPECT_EQ(m_observer.Take(), (std::vector<std::uint32_t>{first->GetID(), second->GetID()}));

    const auto added = AddServer("10.6.0.3");
    m_probe.OnCycleTimer();
    CRunningLoops::Flush();
    EXPECT_TRUE(added->EnabledAuthentication());
    EXPECT_EQ(m_observer.Take(), (std::vector<std::uint32_t>{added->GetID()})) << "the others are unchanged";

    m_probe.StopCycle();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(SMSProbeTest, ProbingOneServerAlwaysSucceedsAndChangesNothing)
{
    const auto server = AddServer("10.6.0.4");
    EXPECT_TRUE(m_probe.SMSProbe(server->GetID() + 100));
    EXPECT_TRUE(m_probe.SMSProbe(server->GetID()));
    EXPECT_TRUE(m_probe.SMSAuthValidProbe(server->GetID()));
    CRunningLoops::Flush();
    EXPECT_FALSE(server->EnabledAuthentication());
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(SMSProbeTest, ALongAddressIsCutToTheProbeBuffer)
{
    const auto server = AddServer(std::string(300, 'a') + ".example");
    EXPECT_TRUE(m_probe.SMSProbe(server->GetID()));
}

}  // namespace sms_probe_test
