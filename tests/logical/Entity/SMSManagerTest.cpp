#include "logical/Entity/SMSManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/DatabaseSession/EntityRows.h"
#include "Entity/TestElementNodes.h"
#include "RunningLoops.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace sms_manager_test {

constexpr int kColumnCount = 5;
constexpr std::int32_t kNoError = 0;

using Change = std::pair<std::int32_t, std::uint32_t>;  // kind, server ID
using Changes = std::vector<Change>;
const std::int32_t kAdded = ISMSManagerObserver::kServerAdded;
const std::int32_t kDeleted = ISMSManagerObserver::kServerDeleted;

class CManagerRecorder : public CRecordingNodeObserver<ISMSManagerObserver>
{
public:
    void UpdateSMSManagerState(const Param& param) override { Record(param); }

    // What was announced since the last call, once the notify loop has caught up.
    Changes Announced()
    {
        CRunningLoops::Flush();
        Changes changes;
        for (const Param& param : Take())
            changes.emplace_back(param.kind, param.serverID);
        return changes;
    }
};

std::int32_t LastErrorCode()
{
    return Foundry::Error::GetLastError().code;
}

std::vector<std::string> Row(std::uint32_t id, const std::string& name, const std::string& address, int port,
                             int protocol = 0)
{
    return {std::to_string(id), name, address, std::to_string(port), std::to_string(protocol)};
}

void StoreRow(std::uint32_t id, const std::string& name, const std::string& address, std::uint16_t port,
              std::int32_t protocol = 0)
{
    StreamMediaServerInfo row;
    row.ID = id;
    row.Name = name;
    row.Address = address;
    row.Port = port;
    row.Protocol = Stream::ProtocolType(protocol);
    StreamMediaServerSession::Insert(row);
}

std::vector<std::uint32_t> ListedIDs(const CSMSManager& manager)
{
    CSMSManager::ServerList servers;
    manager.GetAllStreamMediaServers(servers);
    std::vector<std::uint32_t> ids;
    for (const auto& server : servers)
        ids.push_back(server->GetID());
    return ids;
}

// A manager of its own for each test, with the notify loop running so that
// its notifications are delivered and its destructor does not wait.
class SMSManagerTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_manager.RegisterObserver(&m_recorder);
    }

    CRunningLoops m_loops;
    CManagerRecorder m_recorder;
    CSMSManager m_manager;
};

TEST_F(SMSManagerTest, CreatedServersAreStoredAnnouncedAndListedInIDOrder)
{
    const auto first = m_manager.CreateStreamMediaServer("Relay A", "10.1.0.1", 554);
    const auto second = m_manager.CreateStreamMediaServer("Relay B", "10.1.0.2", 8554);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);

    EXPECT_EQ(first->GetID(), 1u);
    EXPECT_EQ(second->GetID(), 2u);
    EXPECT_FALSE(first->EnabledAuthentication());
    EXPECT_EQ(first->GetProtocolType(), Stream::ProtocolType(0));
    EXPECT_EQ(StoredRows("SMS", kColumnCount),
              (std::vector<std::vector<std::string>>{Row(1, "Relay A", "10.1.0.1", 554),
                                                     Row(2, "Relay B", "10.1.0.2", 8554)}));
    EXPECT_EQ(m_recorder.Announced(), (Changes{{kAdded, 1}, {kAdded, 2}}));

    CSMSManager::ServerList servers{first};
    ASSERT_TRUE(m_manager.GetAllStreamMediaServers(servers));
    ASSERT_EQ(servers.size(), 2u) << "the list is replaced, not appended to";
    EXPECT_EQ(servers[0], first);
    EXPECT_EQ(servers[1], second);
    EXPECT_EQ(m_manager.GetStreamMediaServerCount(), 2u);
    EXPECT_EQ(m_manager.FindStreamMediaServerByID(2), second);
    EXPECT_FALSE(m_manager.FindStreamMediaServerByID(3));
}

TEST_F(SMSManagerTest, ANewIDFollowsTheLargestIDOfTableAndMemory)
{
    StoreRow(7, "Stored in an earlier run", "10.1.1.7", 554);
    const auto afterStored = m_manager.CreateStreamMediaServer("Relay", "10.1.1.1", 554);
    ASSERT_TRUE(afterStored);
    EXPECT_EQ(afterStored->GetID(), 8u);

    // Without the table every row write fails and the table's largest ID stays 0.
    EntityDB().Execute("DROP TABLE SMS");
    const auto unstored = m_manager.CreateStreamMediaServer("Relay", "10.1.1.2", 554);
    const auto unstoredToo = m_manager.CreateStreamMediaServer("Relay", "10.1.1.3", 554);
    ASSERT_TRUE(unstored);
    ASSERT_TRUE(unstoredToo);
    EXPECT_EQ(unstored->GetID(), 9u);
    EXPECT_EQ(unstoredToo->GetID(), 10u);
    EXPECT_EQ(ListedIDs(m_manager), (std::vector<std::uint32_t>{8, 9, 10})) << "memory holds what the table lost";
    EXPECT_EQ(m_recorder.Announced(), (Changes{{kAdded, 8}, {kAdded, 9}, {kAdded, 10}}));
}

TEST_F(SMSManagerTest, CreationRefusesBadOrDuplicateServers)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string address;
        std::uint16_t port;
        std::int32_t error;  // kNoError: accepted
    };
    const Case cases[] = {
        {"port 0", "New", "10.2.0.9", 0, 3},
        {"empty name", "", "10.2.0.9", 554, 3},
        {"empty address", "New", "", 554, 3},
        {"same address and port", "Other name", "relay.site", 554, 108},
        {"address differing in case", "New", "Relay.Site", 554, kNoError},
        {"same address, other port", "New 2", "relay.site", 555, kNoError},
        {"same name, other address", "Existing", "10.2.0.9", 554, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityDB().Execute("DELETE FROM SMS");
        CManagerRecorder recorder;
        CSMSManager manager;
        manager.RegisterObserver(&recorder);
        ASSERT_TRUE(manager.CreateStreamMediaServer("Existing", "relay.site", 554));
        ASSERT_EQ(recorder.Announced(), (Changes{{kAdded, 1}}));
        Foundry::Error::SetLastError({});

        const auto server = manager.CreateStreamMediaServer(c.name, c.address, c.port);

        const bool accepted = c.error == kNoError;
        EXPECT_EQ(static_cast<bool>(server), accepted);
        EXPECT_EQ(LastErrorCode(), c.error);
        EXPECT_EQ(manager.GetStreamMediaServerCount(), accepted ? 2u : 1u);
        EXPECT_EQ(StoredRows("SMS", kColumnCount).size(), accepted ? 2u : 1u);
        EXPECT_EQ(recorder.Announced(), (accepted ? Changes{{kAdded, 2}} : Changes{}));
    }
}

// Sets the configured server limit for its lifetime.
class CSMSLimit
{
public:
    explicit CSMSLimit(std::uint64_t limit) : m_nPrevious(Config().GetMaxCountOfSMS()) { Set(limit); }
    ~CSMSLimit() { Set(m_nPrevious); }

private:
    static CCustomConfig& Config() { return *Foundry::CSingleton<CCustomConfig>::Instance(); }
    static void Set(std::uint64_t limit)
    {
        const std::uint64_t same = CCustomConfig::kUnchanged;
        Config().Init(same, same, same, limit, same, same, nullptr);
    }

    const std::uint64_t m_nPrevious;
};

TEST_F(SMSManagerTest, TheLimitIsTestedBeforeAnythingElse)
{
    for (const std::uint64_t limit : {std::uint64_t(16), std::uint64_t(2)}) {
        SCOPED_TRACE(limit);
        CSMSLimit configured(limit);
        CSMSManager manager;
        for (std::uint64_t i = 0; i < limit; ++i)
            ASSERT_TRUE(manager.CreateStreamMediaServer("Relay", "10.3.0." + std::to_string(i), 554));
        Foundry::Error::SetLastError({});
        EXPECT_FALSE(manager.CreateStreamMediaServer("", "", 0));
        EXPECT_EQ(LastErrorCode(), 118);
        EXPECT_EQ(manager.GetStreamMediaServerCount(), limit);
    }
}

TEST_F(SMSManagerTest, TheServerKeepsNameAndAddressWholeWhileTheRowKeeps64Bytes)
{
    const std::string name(70, 'n');
    const std::string address(70, 'a');
    const auto server = m_manager.CreateStreamMediaServer(name, address, 554);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->GetName(), name);
    EXPECT_EQ(server->GetAddress(), address);
    EXPECT_EQ(StoredRows("SMS", kColumnCount),
              (std::vector<std::vector<std::string>>{Row(1, name.substr(0, 64), address.substr(0, 64), 554)}));
}

TEST_F(SMSManagerTest, DeletingRemovesTheRowAndKeepsTheServerForItsHolders)
{
    const auto held = m_manager.CreateStreamMediaServer("Relay", "10.4.0.1", 554);
    ASSERT_TRUE(held);
    ASSERT_EQ(m_recorder.Announced(), (Changes{{kAdded, 1}}));

    Foundry::Error::SetLastError({});
    EXPECT_FALSE(m_manager.DeleteStreamMediaServer(99));
    EXPECT_EQ(LastErrorCode(), kNoError);
    EXPECT_TRUE(m_recorder.Announced().empty());

    EXPECT_TRUE(m_manager.DeleteStreamMediaServer(held->GetID()));
    EXPECT_FALSE(m_manager.FindStreamMediaServerByID(held->GetID()));
    EXPECT_TRUE(StoredRows("SMS", kColumnCount).empty());
    EXPECT_EQ(m_recorder.Announced(), (Changes{{kDeleted, 1}}));

    EXPECT_FALSE(held->IsValid());
    EXPECT_EQ(held->GetAddress(), "10.4.0.1");
    EXPECT_EQ(held->GetRefCount(), 2) << "this test and the destroy task";
    EXPECT_FALSE(m_manager.DeleteStreamMediaServer(held->GetID())) << "deleted once only";
    EXPECT_TRUE(m_manager.CreateStreamMediaServer("Relay", "10.4.0.1", 554)) << "address and port are free again";
}

TEST_F(SMSManagerTest, FindSameLoginParamComparesAddressAndPortOnly)
{
    const auto existing = m_manager.CreateStreamMediaServer("Relay", "relay.site", 554);
    ASSERT_TRUE(existing);
    const std::int64_t existingID = existing->GetID();
    struct Case
    {
        const char* what;
        std::string name;
        std::string address;
        std::uint16_t port;
        std::int64_t excludedID;
        bool found;
    };
    const Case cases[] = {
        {"same address and port", "Relay", "relay.site", 554, -1, true},
        {"another name", "Other", "relay.site", 554, -1, true},
        {"the server itself excluded", "Relay", "relay.site", 554, existingID, false},
        {"another server excluded", "Relay", "relay.site", 554, existingID + 1, true},
        {"address in other case", "Relay", "RELAY.site", 554, -1, false},
        {"other port", "Relay", "relay.site", 555, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_manager.FindSameLoginParam(c.name, c.address, c.port, c.excludedID), c.found) << c.what;
}

TEST_F(SMSManagerTest, IsValidRefusesATakenNameOrATakenAddressAndPort)
{
    EXPECT_TRUE(m_manager.IsValid("Relay", "relay.site", 554)) << "no servers";
    ASSERT_TRUE(m_manager.CreateStreamMediaServer("Relay", "relay.site", 554));
    struct Case
    {
        const char* what;
        std::string name;
        std::string address;
        std::uint16_t port;
        bool valid;
    };
    const Case cases[] = {
        {"same name", "Relay", "10.7.0.1", 80, false},
        {"same address and port", "Other", "relay.site", 554, false},
        {"same address, other port", "Other", "relay.site", 555, true},
        {"name in other case", "RELAY", "10.7.0.1", 80, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_manager.IsValid(c.name, c.address, c.port), c.valid) << c.what;
}

TEST_F(SMSManagerTest, InitManagerLoadsTheStoredServersOnceAndSilently)
{
    StoreRow(3, "Stored", "10.8.0.3", 554, 2);
    StoreRow(5, "Stored too", "10.8.0.5", 8554);
    const auto created = m_manager.CreateStreamMediaServer("Created", "10.8.0.6", 554);
    ASSERT_TRUE(created);
    ASSERT_EQ(m_recorder.Announced(), (Changes{{kAdded, 6}}));
    EXPECT_FALSE(m_manager.IsInitedManager());

    m_manager.InitManager();
    EXPECT_TRUE(m_manager.IsInitedManager());
    EXPECT_EQ(ListedIDs(m_manager), (std::vector<std::uint32_t>{3, 5, 6}));
    EXPECT_EQ(m_manager.FindStreamMediaServerByID(6), created) << "the server in memory stays";
    const auto loaded = m_manager.FindStreamMediaServerByID(3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetName(), "Stored");
    EXPECT_EQ(loaded->GetAddress(), "10.8.0.3");
    EXPECT_EQ(loaded->GetPort(), 554);
    EXPECT_EQ(loaded->GetProtocolType(), Stream::ProtocolType(2));
    EXPECT_FALSE(loaded->EnabledAuthentication());

    StoreRow(9, "Written by another client", "10.8.0.9", 554);
    m_manager.InitManager();
    EXPECT_EQ(m_manager.GetStreamMediaServerCount(), 3u) << "a second load does nothing";
    EXPECT_TRUE(m_recorder.Announced().empty());
}

TEST_F(SMSManagerTest, UninitManagerForgetsTheServersOnlyAfterALoad)
{
    const auto created = m_manager.CreateStreamMediaServer("Created", "10.9.0.1", 554);
    ASSERT_TRUE(created);
    m_manager.UninitManager();
    EXPECT_EQ(m_manager.GetStreamMediaServerCount(), 1u) << "nothing was loaded";

    m_manager.InitManager();
    m_manager.UninitManager();
    EXPECT_FALSE(m_manager.IsInitedManager());
    EXPECT_EQ(m_manager.GetStreamMediaServerCount(), 0u);
    EXPECT_EQ(StoredRows("SMS", kColumnCount).size(), 1u) << "rows are kept";
    EXPECT_TRUE(created->IsValid()) << "forgotten, not deleted";
    EXPECT_EQ(m_recorder.Announced(), (Changes{{kAdded, 1}}));

    m_manager.InitManager();
    EXPECT_EQ(ListedIDs(m_manager), (std::vector<std::uint32_t>{1}));
}

TEST_F(SMSManagerTest, ObserversCanLeave)
{
    EXPECT_FALSE(m_manager.RegisterObserver(nullptr));
    EXPECT_FALSE(m_manager.AsyncUnregisterObserver(nullptr));
    CManagerRecorder neverRegistered;
    EXPECT_TRUE(m_manager.SyncUnregisterObserver(&neverRegistered));

    CManagerRecorder leaving;
    m_manager.RegisterObserver(&leaving);
    ASSERT_TRUE(m_manager.CreateStreamMediaServer("Relay", "10.10.0.1", 554));
    EXPECT_EQ(leaving.Announced(), (Changes{{kAdded, 1}}));
    EXPECT_TRUE(m_manager.AsyncUnregisterObserver(&leaving));
    ASSERT_TRUE(m_manager.DeleteStreamMediaServer(1));
    EXPECT_TRUE(leaving.Announced().empty());
    EXPECT_EQ(m_recorder.Announced(), (Changes{{kAdded, 1}, {kDeleted, 1}}));
}

// Holds the notify loop until released.
class CGateTask : public Foundry::CTask
{
public:
    explicit CGateTask(std::shared_future<void> open) : m_open(std::move(open)) {}
    void Exec() override { m_open.wait(); }

private:
    std::shared_future<void> m_open;
};

TEST_F(SMSManagerTest, DestructionWaitsForANotificationStillQueued)
{
    auto manager = std::make_unique<CSMSManager>();
    manager->RegisterObserver(&m_recorder);
    std::promise<void> gate;
    CRunningLoops::Notify()->PostTask(std::make_unique<CGateTask>(gate.get_future().share()));
    ASSERT_TRUE(manager->CreateStreamMediaServer("Relay", "10.11.0.1", 554));

    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate.set_value();
    });
    manager.reset();
    opener.join();

    EXPECT_EQ(m_recorder.Announced(), (Changes{{kAdded, 1}})) << "delivered before the manager went";
}

TEST_F(SMSManagerTest, DestructionDoesNotHangWhenTheNotifyLoopHasStopped)
{
    auto manager = std::make_unique<CSMSManager>();
    manager->SetPendingNotificationWaitMs(5);
    manager->RegisterObserver(&m_recorder);
    CRunningLoops::Notify()->Stop();
    ASSERT_TRUE(manager->CreateStreamMediaServer("Relay", "10.12.0.1", 554));
    LogCapture log;

    manager.reset();

    EXPECT_TRUE(log.Contains("notifications are still queued")) << log.Text();
    CRunningLoops::Notify()->Start();
    EXPECT_TRUE(m_recorder.Announced().empty()) << "the queued notification was disarmed";
}

}  // namespace sms_manager_test
}  // namespace corvane::test
