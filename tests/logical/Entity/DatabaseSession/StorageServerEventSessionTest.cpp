#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/StorageServerEventSession.h"

namespace corvane::test {
namespace storage_server_event_session_test {

constexpr int kColumnCount = 8;

StorageServerEventInfo Event(std::uint32_t id, std::int32_t serverId, std::int32_t type)
{
    StorageServerEventInfo event;
    event.ID = id;
    event.StorageServerID = serverId;
    event.EventType = type;
    event.TriggerAlarmSound = true;
    return event;
}

auto Fields(const StorageServerEventInfo& e)
{
    return std::tie(e.ID, e.StorageServerID, e.EventType, e.TriggerAlarmSound, e.TriggerSendEmail);
}

using StorageServerEventSessionTest = DatabaseTest;

TEST_F(StorageServerEventSessionTest, QueryAppendsTheServersEventsInAscendingEventType)
{
    EXPECT_EQ(0u, StorageServerEventSession::QueryMaxID());
    StorageServerEventSession::Insert({Event(1, 7, 5), Event(2, 7, 1), Event(3, 8, 2), Event(4, 7, 3)});

    std::vector<StorageServerEventInfo> events;
    StorageServerEventSession::Query(events, 7);
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(Fields(Event(2, 7, 1)), Fields(events[0]));
    EXPECT_EQ(3, events[1].EventType);
    EXPECT_EQ(5, events[2].EventType);

    StorageServerEventSession::Query(events, 7);  // appends, does not replace
    EXPECT_EQ(6u, events.size());
    EXPECT_EQ(4u, StorageServerEventSession::QueryMaxID());
}

TEST_F(StorageServerEventSessionTest, UnofferedTriggersAreStoredAsZero)
{
    StorageServerEventSession::Insert({Event(1, 7, 5)});

    const std::vector<std::string> expected = {"1", "7", "5", "1", "0", "0", "0", "0"};
    EXPECT_EQ(expected, StoredRows("StorageServerEvent", kColumnCount).at(0));
}

TEST_F(StorageServerEventSessionTest, UpdateChangesOnlyItsRowAndNeverTheServer)
{
    StorageServerEventSession::Insert({Event(1, 7, 5), Event(2, 7, 6)});
    auto expected = StoredRows("StorageServerEvent", kColumnCount);
    expected[0] = {"1", "7", "9", "0", "1", "0", "0", "0"};

    StorageServerEventInfo changed = Event(1, 8, 9);
    changed.TriggerAlarmSound = false;
    changed.TriggerSendEmail = true;
    StorageServerEventSession::Update(changed);

    EXPECT_EQ(expected, StoredRows("StorageServerEvent", kColumnCount));
}

TEST_F(StorageServerEventSessionTest, RemoveDeletesOnlyItsRow)
{
    StorageServerEventSession::Insert({Event(1, 7, 5), Event(2, 7, 6)});

    StorageServerEventSession::Remove(1);

    std::vector<StorageServerEventInfo> events;
    StorageServerEventSession::Query(events, 7);
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(2u, events[0].ID);
}

}  // namespace storage_server_event_session_test
}  // namespace corvane::test
