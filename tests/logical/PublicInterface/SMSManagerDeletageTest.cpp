#include "logical/PublicInterface/SMSManagerDeletage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/SMSManager.h"
#include "logical/PublicInterface/IStreamMediaServer.h"
#include "logical/PublicInterface/StreamMediaServerDelegate.h"

namespace corvane::test {
namespace sms_manager_deletage_test {

using IDs = std::vector<std::uint32_t>;
using Change = std::pair<std::int32_t, std::uint32_t>;  // kind, server ID
using Changes = std::vector<Change>;

CSMSManager& Servers()
{
    return *Foundry::CSingleton<CSMSManager>::Instance();
}

auto Key(const StreamMediaServerStruct& server)
{
    return std::make_tuple(server.ID, server.Name, server.Address, server.Port, server.Protocol);
}

template <class Copies>
IDs IDsOf(const Copies& copies)
{
    IDs ids;
    for (const auto& copy : copies)
        ids.push_back(copy->GetID());
    return ids;
}

template <class Observer>
class CRecorder : public Observer
{
public:
    Changes Take()
    {
        WaitForLoop(*CRunningLoops::Notify());
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_changes, {});
    }

protected:
    void Record(std::int32_t kind, std::uint32_t serverID)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.emplace_back(kind, serverID);
    }

private:
    std::mutex m_mutex;
    Changes m_changes;
};

class CManagerRecorder : public CRecorder<ISMSManagerObserver>
{
public:
    void UpdateSMSManagerState(const Param& param) override { Record(param.kind, param.serverID); }
};

class CServerRecorder : public CRecorder<IStreamMediaServerObserver>
{
public:
    void UpdateSMSState(const Param& param) override { Record(param.kind, param.serverID); }
};

// The process-wide server manager over a fresh database, emptied again after
// each test.
class SMSManagerDeletageTest : public DatabaseTest
{
protected:
    // Declared first so that they outlive every notification still queued.
    CManagerRecorder m_managerRecorder;
    CServerRecorder m_serverRecorder;
    CRunningLoops m_loops;
    CSMSManagerDeletage m_delegate;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        Servers().UninitManager();
        Servers().InitManager();
    }

    // Deleted servers are destroyed on the notify loop, which must catch up
    // before the loop stops.
    void TearDown() override
    {
        Servers().SyncUnregisterObserver(&m_managerRecorder);
        WaitForLoop(*CRunningLoops::Notify());
        Servers().UninitManager();
        DatabaseTest::TearDown();
    }

    static std::uint32_t NewServer(const std::string& name, const std::string& address, std::uint16_t port)
    {
        const auto server = Servers().CreateStreamMediaServer(name, address, port);
        EXPECT_TRUE(server);
        return server ? server->GetID() : 0;
    }

    void DestroyAll(std::vector<IStreamMediaServer*>& copies)
    {
        for (IStreamMediaServer* copy : copies)
            EXPECT_TRUE(m_delegate.DestroySMSCopy(copy));
        copies.clear();
    }
};

TEST_F(SMSManagerDeletageTest, ARecordByIDIsTheServersOrTheCallersRecordUntouched)
{
    const std::uint32_t id = NewServer("Relay A", "10.1.0.1", 554);
    Servers().FindStreamMediaServerByID(id)->ModifyProtocolType(Stream::ProtocolType(2));
    const StreamMediaServerStruct earlier{99, "kept", "192.0.2.9", 9, Stream::ProtocolType(5)};

    StreamMediaServerStruct record = earlier;
    EXPECT_FALSE(m_delegate.GetSMSStructByID(record, id + 1));
    EXPECT_EQ(Key(record), Key(earlier));

    EXPECT_TRUE(m_delegate.GetSMSStructByID(record, id));
    EXPECT_EQ(Key(record), std::make_tuple(id, std::string("Relay A"), std::string("10.1.0.1"), std::uint16_t(554),
                                           Stream::ProtocolType(2)));
}

TEST_F(SMSManagerDeletageTest, AllRecordsReplaceTheCallersInIDOrder)
{
    std::vector<StreamMediaServerStruct> records(2);
    EXPECT_TRUE(m_delegate.GetAllSMSStructs(records));
    EXPECT_TRUE(records.empty()) << "no servers: the earlier records are gone";

    const std::uint32_t first = NewServer("Relay A", "10.1.0.1", 554);
    const std::uint32_t second = NewServer("Relay B", "10.1.0.2", 8554);
    records.resize(5);
    ASSERT_TRUE(m_delegate.GetAllSMSStructs(records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Key(records[0]), Key(Servers().FindStreamMediaServerByID(first)->ToStruct()));
    EXPECT_EQ(Key(records[1]), Key(Servers().FindStreamMediaServerByID(second)->ToStruct()));
}

TEST_F(SMSManagerDeletageTest, ACopyAnswersAsItsServerAndHoldsOneReferenceUntilDestroyed)
{
    const std::uint32_t id = NewServer("Relay A", "relay.example.org", 8554);
    const auto server = Servers().FindStreamMediaServerByID(id);
    server->ModifyProtocolType(Stream::ProtocolType(1));
    const std::int32_t held = server->GetRefCount();

    IStreamMediaServer* copy = m_delegate.CreateSMSCopy(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(server->GetRefCount(), held + 1);
    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "Relay A");
    EXPECT_EQ(copy->GetLoginAddress(), "relay.example.org");
    EXPECT_EQ(copy->uLoginPort(), 8554);
    EXPECT_EQ(copy->GetProtocolType(), Stream::ProtocolType(1));
    EXPECT_EQ(Key(copy->ToStruct()), Key(server->ToStruct()));
    EXPECT_EQ(static_cast<CStreamMediaServerDelegate*>(copy)->GetPluginID(), "");

    EXPECT_TRUE(m_delegate.DestroySMSCopy(copy));
    EXPECT_EQ(server->GetRefCount(), held);
}

TEST_F(SMSManagerDeletageTest, ACopyOfADeletedServerKeepsAnsweringWithItsValues)
{
    const std::uint32_t id = NewServer("Relay A", "10.1.0.1", 554);
    IStreamMediaServer* copy = m_delegate.CreateSMSCopy(id);
    ASSERT_NE(copy, nullptr);

    ASSERT_TRUE(Servers().DeleteStreamMediaServer(id));
    EXPECT_EQ(m_delegate.CreateSMSCopy(id), nullptr);
    // The destroy task polls on the notify loop; the copy's reference keeps
    // the server from it.
    WaitForLoop(*CRunningLoops::Notify());

    EXPECT_EQ(Key(copy->ToStruct()), std::make_tuple(id, std::string("Relay A"), std::string("10.1.0.1"),
                                                     std::uint16_t(554), Stream::ProtocolType(0)));
    EXPECT_TRUE(m_delegate.DestroySMSCopy(copy));
}

TEST_F(SMSManagerDeletageTest, CopyListsLeaveEarlierCopiesToTheCallerAndHoldOnlyNewOnes)
{
    std::vector<IStreamMediaServer*> copies;
    EXPECT_TRUE(m_delegate.CreateAllSMSCopys(copies));
    EXPECT_TRUE(copies.empty());

    const std::uint32_t first = NewServer("Relay A", "10.1.0.1", 554);
    const std::uint32_t second = NewServer("Relay B", "10.1.0.2", 554);
    std::vector<IStreamMediaServer*> earlier{m_delegate.CreateSMSCopy(second)};
    copies = earlier;
    ASSERT_TRUE(m_delegate.CreateAllSMSCopys(copies));
    EXPECT_EQ(IDsOf(copies), (IDs{first, second}));
    EXPECT_EQ(IDsOf(earlier), IDs{second}) << "the earlier copy is alive and still the caller's";
    EXPECT_NE(copies[1], earlier[0]);

    DestroyAll(earlier);
    DestroyAll(copies);
    EXPECT_EQ(Servers().FindStreamMediaServerByID(second)->GetRefCount(), 2) << "every copy gave its reference back";
}

TEST_F(SMSManagerDeletageTest, NothingToCopyOrToDestroyIsNoFault)
{
    EXPECT_EQ(m_delegate.CreateSMSCopy(0), nullptr);
    EXPECT_EQ(m_delegate.CreateSMSCopy(0xFFFFFFFF), nullptr);
    EXPECT_TRUE(m_delegate.DestroySMSCopy(nullptr));
}

TEST_F(SMSManagerDeletageTest, ObserversHearOfServersAddedDeletedAndChanged)
{
    EXPECT_FALSE(m_delegate.RegisterObserver(nullptr));
    EXPECT_FALSE(m_delegate.AsyncUnregisterObserver(nullptr));
    EXPECT_TRUE(m_delegate.SyncUnregisterObserver(nullptr));

    // Two delegates act on one manager.
    CSMSManagerDeletage other;
    ASSERT_TRUE(other.RegisterObserver(&m_managerRecorder));
    const std::uint32_t id = NewServer("Relay A", "10.1.0.1", 554);
    IStreamMediaServer* copy = m_delegate.CreateSMSCopy(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->RegisterObserver(nullptr));
    ASSERT_TRUE(copy->RegisterObserver(&m_serverRecorder));

    Servers().FindStreamMediaServerByID(id)->ModifyBasicInfo("Relay B", "10.1.0.2", 554);
    Servers().FindStreamMediaServerByID(id)->SetAuthEnabled(true);
    EXPECT_EQ(m_serverRecorder.Take(), (Changes{{IStreamMediaServerObserver::kBasicInfoChanged, id},
                                                {IStreamMediaServerObserver::kAuthEnabledChanged, id}}));
    EXPECT_EQ(copy->GetName(), "Relay B");

    EXPECT_TRUE(copy->SyncUnregisterObserver(&m_serverRecorder));
    Servers().FindStreamMediaServerByID(id)->SetAuthEnabled(false);
    EXPECT_TRUE(m_serverRecorder.Take().empty());

    ASSERT_TRUE(Servers().DeleteStreamMediaServer(id));
    EXPECT_EQ(m_managerRecorder.Take(),
              (Changes{{ISMSManagerObserver::kServerAdded, id}, {ISMSManagerObserver::kServerDeleted, id}}));
    EXPECT_TRUE(m_delegate.AsyncUnregisterObserver(&m_managerRecorder));
    NewServer("Relay C", "10.1.0.3", 554);
    EXPECT_TRUE(m_managerRecorder.Take().empty());
    m_delegate.DestroySMSCopy(copy);
}

}  // namespace sms_manager_deletage_test
}  // namespace corvane::test
