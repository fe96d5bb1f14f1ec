#include "logical/Remote/SMSProbe.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <QTimer>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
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
        Site()->Reset();
        CSMSManager::ServerList servers;
        Manager()->GetAllStreamMediaServers(servers);
        for (const auto& server : servers) {
            server->SyncUnregisterObserver(&m_observer);
            Manager()->DeleteStreamMediaServer(server->GetID());
        }
        DatabaseTest::TearDown();
    }

    static CSMSManager* Manager() { return Foundry::CSingleton<CSMSManager>::Instance(); }
    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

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

TEST_F(SMSProbeTest, ACycleKeepsEachServersAnswerAndTellsOnlyChanges)
{
    Site()->SetStreamMediaServer("10.6.0.1", 554, true);
    Site()->SetStreamMediaServer("10.6.0.2", 554, false);
    const auto first = AddServer("10.6.0.1");
    const auto second = AddServer("10.6.0.2");

    m_probe.StartCycle();
    QTimer* timer = m_probe.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 180000);
    CRunningLoops::Flush();
    EXPECT_TRUE(first->EnabledAuthentication());
    EXPECT_FALSE(second->EnabledAuthentication()) << "the server refuses the client's certificate";
    EXPECT_EQ(m_observer.Take(), (std::vector<std::uint32_t>{first->GetID()}));

    Site()->SetStreamMediaServer("10.6.0.1", 554, false);
    m_probe.OnCycleTimer();
    CRunningLoops::Flush();
    EXPECT_FALSE(first->EnabledAuthentication());
    EXPECT_EQ(m_observer.Take(), (std::vector<std::uint32_t>{first->GetID()}));

    m_probe.StopCycle();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(SMSProbeTest, AProbeAsksTheServerAndChangesNothing)
{
    Site()->SetStreamMediaServer("10.6.0.4", 554, true);
    Site()->SetStreamMediaServer("10.6.0.5", 554, false);
    const auto accepting = AddServer("10.6.0.4");
    const auto refusing = AddServer("10.6.0.5");
    const auto absent = AddServer("10.6.0.6");
    struct Case
    {
        const char* shows;
        std::uint32_t id;
        bool scriptFailure;
        bool answer;
    };
    const Case cases[] = {
        {"a server that accepts", accepting->GetID(), false, true},
        {"a server that refuses", refusing->GetID(), false, false},
        {"no server at the address", absent->GetID(), false, false},
        {"an exchange that fails", accepting->GetID(), true, false},
        {"an identifier of no server", refusing->GetID() + 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        if (c.scriptFailure)
            Site()->ScriptOutcome("NUtils_SMSAuthProbe", simsite::Outcome::Failure(8));
        EXPECT_EQ(CSMSProbe::SMSProbe(c.id), c.answer);
    }
    EXPECT_EQ(Site()->GetCalls("NUtils_SMSAuthProbe").front(),
              (simsite::SdkCall{"NUtils_SMSAuthProbe", {"10.6.0.4", "554"}}))
        << "asked by address and port, the token kept out of the journal";
    CRunningLoops::Flush();
    EXPECT_FALSE(accepting->EnabledAuthentication());
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(SMSProbeTest, ALongAddressIsAskedAsItIs)
{
    const std::string address = std::string(300, 'a') + ".example";
    Site()->SetStreamMediaServer(address, 554, true);
    EXPECT_TRUE(CSMSProbe::SMSProbe(AddServer(address)->GetID()));
}

}  // namespace sms_probe_test
