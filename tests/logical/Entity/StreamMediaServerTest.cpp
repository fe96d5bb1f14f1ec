#include "logical/Entity/StreamMediaServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/DatabaseSession/EntityRows.h"
#include "Entity/TestElementNodes.h"
#include "RunningLoops.h"
#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/SMSManager.h"

namespace corvane::test {
namespace stream_media_server_test {

constexpr int kColumnCount = 5;
constexpr std::int32_t kNoError = 0;

using Kinds = std::vector<std::int32_t>;

class CServerRecorder : public CRecordingNodeObserver<IStreamMediaServerObserver>
{
public:
    void UpdateSMSState(const Param& param) override { Record(param); }

    // The change kinds announced since the last call, once the notify loop has
    // caught up; every change must name serverID.
    Kinds Announced(std::uint32_t serverID)
    {
        CRunningLoops::Flush();
        Kinds kinds;
        for (const Param& param : Take()) {
            EXPECT_EQ(param.serverID, serverID);
            kinds.push_back(param.kind);
        }
        return kinds;
    }
};

CSMSManager& Manager()
{
    return *Foundry::CSingleton<CSMSManager>::Instance();
}

std::vector<std::string> StoredRow(std::uint32_t id)
{
    for (const std::vector<std::string>& row : StoredRows("SMS", kColumnCount)) {
        if (row[0] == std::to_string(id))
            return row;
    }
    return {};
}

// What the row of a server with these values holds.
std::vector<std::string> Row(std::uint32_t id, const std::string& name, const std::string& address, int port,
                             int protocol = 0)
{
    return {std::to_string(id), name.substr(0, 64), address.substr(0, 64), std::to_string(port),
            std::to_string(protocol)};
}

// A change of name, address or port asks the process-wide manager about the
// other servers, so the servers here are made by it; each test starts and
// ends with it empty.
class StreamMediaServerTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        EmptyManager();
    }
    void TearDown() override
    {
        EmptyManager();
        DatabaseTest::TearDown();
    }

    // Also lets every queued notification run while the recorder exists.
    static void EmptyManager()
    {
        Manager().UninitManager();
        CSMSManager::ServerList servers;
        Manager().GetAllStreamMediaServers(servers);
        for (const auto& server : servers)
            Manager().DeleteStreamMediaServer(server->GetID());
        CRunningLoops::Flush();
    }

    Foundry::CScopedRefptr<CStreamMediaServer> AddServer(const std::string& name, const std::string& address)
    {
        auto server = Manager().CreateStreamMediaServer(name, address, 554);
        EXPECT_TRUE(server);
        if (server)
            server->RegisterObserver(&m_recorder);
        return server;
    }

    CRunningLoops m_loops;
    CServerRecorder m_recorder;
};

TEST_F(StreamMediaServerTest, ModifyBasicInfoStoresAndAnnouncesAChangedLogin)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string address;
        std::uint16_t port;
        std::int32_t error;  // kNoError: accepted
        Kinds announced;
    };
    const std::string longName(70, 'n');
    const Case cases[] = {
        {"new name only", "Renamed", "relay-a", 554, kNoError, {0}},
        {"nothing differs", "Relay A", "relay-a", 554, kNoError, {}},
        {"the other server's address and port", "Relay A", "relay-b", 554, 108, {}},
        {"the other server's address, another port", "Relay A", "relay-b", 555, kNoError, {0}},
        {"the other server's address in other case", "Relay A", "Relay-B", 554, kNoError, {0}},
        {"empty address", "Relay A", "", 554, 3, {}},
        {"port 0", "Relay A", "relay-a", 0, 3, {}},
        {"empty name", "", "relay-a", 554, kNoError, {0}},
        {"70-byte name", longName, "relay-a", 554, kNoError, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyManager();
        const auto server = AddServer("Relay A", "relay-a");
        ASSERT_TRUE(AddServer("Relay B", "relay-b"));
        Foundry::Error::SetLastError({});

        const bool accepted = c.error == kNoError;
        EXPECT_EQ(server->ModifyBasicInfo(c.name, c.address, c.port), accepted);

        EXPECT_EQ(Foundry::Error::GetLastError().code, c.error);
        const StreamMediaServerStruct expected =
            accepted ? StreamMediaServerStruct{server->GetID(), c.name, c.address, c.port, {}}
                     : StreamMediaServerStruct{server->GetID(), "Relay A", "relay-a", 554, {}};
        EXPECT_EQ(server->GetName(), expected.Name);
        EXPECT_EQ(server->GetAddress(), expected.Address);
        EXPECT_EQ(server->GetPort(), expected.Port);
        EXPECT_EQ(StoredRow(server->GetID()), Row(expected.ID, expected.Name, expected.Address, expected.Port));
        EXPECT_EQ(m_recorder.Announced(server->GetID()), c.announced);
    }
}

TEST_F(StreamMediaServerTest, AProtocolChangeIsStoredAndAnnounced)
{
    const auto server = AddServer("Relay", "10.5.0.3");
    server->ModifyProtocolType(Stream::ProtocolType(2));
    server->ModifyProtocolType(Stream::ProtocolType(2));
    EXPECT_EQ(server->GetProtocolType(), Stream::ProtocolType(2));
    EXPECT_EQ(StoredRow(server->GetID()), Row(server->GetID(), "Relay", "10.5.0.3", 554, 2));
    EXPECT_EQ(m_recorder.Announced(server->GetID()), (Kinds{1}));

    ASSERT_TRUE(server->ModifyBasicInfo("Renamed", "10.5.0.3", 554));
    EXPECT_EQ(StoredRow(server->GetID()), Row(server->GetID(), "Renamed", "10.5.0.3", 554, 2))
        << "a login change keeps the protocol";

    const StreamMediaServerStruct record = server->ToStruct();
    EXPECT_EQ(record.ID, server->GetID());
    EXPECT_EQ(record.Name, "Renamed");
    EXPECT_EQ(record.Address, "10.5.0.3");
    EXPECT_EQ(record.Port, 554);
    EXPECT_EQ(record.Protocol, Stream::ProtocolType(2));
}

TEST_F(StreamMediaServerTest, AnAuthenticationChangeIsAnnouncedOnceAndNeverStored)
{
    const auto server = AddServer("Relay", "10.5.0.1");
    m_recorder.Announced(server->GetID());
    // A row write would overwrite this.
    EntityDB().Execute("UPDATE SMS SET Name = 'changed elsewhere'");

    server->SetAuthEnabled(true);
    server->SetAuthEnabled(true);
    EXPECT_TRUE(server->EnabledAuthentication());
    EXPECT_EQ(m_recorder.Announced(server->GetID()), (Kinds{2}));

    server->SetAuthEnabled(false);
    EXPECT_EQ(m_recorder.Announced(server->GetID()), (Kinds{2}));
    EXPECT_EQ(StoredRow(server->GetID()), Row(server->GetID(), "changed elsewhere", "10.5.0.1", 554));
}

TEST_F(StreamMediaServerTest, RemoteConfigurationIsReserved)
{
    const auto server = AddServer("Relay", "10.5.0.4");
    EXPECT_FALSE(server->SetRemoteConfig(1, 2, 3, 4));
    std::uint16_t first = 7;
    std::uint16_t second = 8;
    std::uint16_t third = 9;
    EXPECT_FALSE(server->GetRemoteConfig(first, second, third));
    EXPECT_EQ((std::vector<std::uint16_t>{first, second, third}), (std::vector<std::uint16_t>{7, 8, 9}));
}

TEST_F(StreamMediaServerTest, ANotificationLeftAfterTheServerWentDoesNothing)
{
    CRunningLoops::Notify()->Stop();
    {
        Foundry::CScopedRefptr<CStreamMediaServer> server(
            new CStreamMediaServer(5, "Relay", "10.5.0.2", 554, Stream::ProtocolType(0)));
        server->RegisterObserver(&m_recorder);
        server->SetAuthEnabled(true);
    }
    CRunningLoops::Notify()->Start();
    EXPECT_TRUE(m_recorder.Announced(5).empty());
}

}  // namespace stream_media_server_test
}  // namespace corvane::test
