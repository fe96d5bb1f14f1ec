#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logical/Local/AlarmLogStruct.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "ui/LocalLog/ClientLog/LogSearchData.h"

namespace corvane::test {
namespace log_search_data_test {

const std::string kSnapShot = ":/Corvane/Menu/Images/System/Menu/SnapShot.png";
const std::string kVideo = ":/Corvane/Menu/Images/System/Menu/Video.png";

struct Rows
{
    explicit Rows(std::vector<CLogSearchData*> built) : rows(built.begin(), built.end()) {}
    std::vector<std::unique_ptr<CLogSearchData>> rows;
};

corvane::AlarmLogStruct Alarm()
{
    return corvane::AlarmLogStruct(41, 3, 1709290800, "Gate NVR", "{D5A1}", 1, "Lobby", "Door Cam", 2, 12, "guard", 7,
                                   "Ch1,Ch2", "HDD1", "checked", "http://pic/1", 95, "{SRV}", 1, "motion", 8);
}

corvane::OperationLogStruct Operation(std::int32_t video, std::int32_t picture)
{
    return corvane::OperationLogStruct(42, 5, 1709290801, "Gate NVR", 1, "Lobby", "Door Cam", 2, 12, "guard", 7, video,
                                       picture, "started live view");
}

corvane::SystemLogStruct System()
{
    corvane::SystemLogStruct record;
    record.ID = 43;
    record.LogType = corvane::SystemLogStruct::Lock;
    record.OccurTime = 1709290802;
    record.UserName = "guard";
    record.UserID = 7;
    return record;
}

TEST(LogSearchDataTest, EachKindAnswersFromItsOwnFields)
{
    const std::vector<corvane::AlarmLogStruct> alarms{Alarm()};
    const std::vector<corvane::OperationLogStruct> operations{Operation(3, -1)};
    const std::vector<corvane::SystemLogStruct> systems{System()};
    const Rows built(BuildLogSearchDataList(alarms, operations, systems));
    ASSERT_EQ(built.rows.size(), 3u);
    const CLogSearchData& alarm = *built.rows[0];
    const CLogSearchData& operation = *built.rows[1];
    const CLogSearchData& system = *built.rows[2];

    struct Texts
    {
        const char* getter;
        std::string (CLogSearchData::*get)() const;
        std::string alarm, operation, system;
    };
    const Texts texts[] = {
        {"user", &CLogSearchData::GetUserName, "guard", "guard", "guard"},
        {"device", &CLogSearchData::GetDeviceName, "Gate NVR", "Gate NVR", ""},
        {"element", &CLogSearchData::GetElementName, "Door Cam", "Door Cam", ""},
        {"related channels", &CLogSearchData::GetRelatedChannelNames, "Ch1,Ch2", "", ""},
        {"group", &CLogSearchData::GetGroupName, "Lobby", "Lobby", ""},
        {"comment", &CLogSearchData::GetComment, "checked", "", ""},
        {"detail", &CLogSearchData::GetDetailInfo, "motion", "started live view", ""},
        {"picture URL", &CLogSearchData::GetPictureUrl, "http://pic/1", "", ""},
        {"storage server", &CLogSearchData::GetStorageServerGUID, "{SRV}", "", ""},
        {"icon", &CLogSearchData::GetIconPath, kSnapShot, kVideo, ""},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(t.getter);
        EXPECT_EQ((alarm.*t.get)(), t.alarm);
        EXPECT_EQ((operation.*t.get)(), t.operation);
        EXPECT_EQ((system.*t.get)(), t.system);
    }

    struct Numbers
    {
        const char* getter;
        std::int32_t (CLogSearchData::*get)() const;
        std::int32_t alarm, operation, system;
    };
    const Numbers numbers[] = {
        {"type", &CLogSearchData::GetLogType, 3, 5, corvane::SystemLogStruct::Lock},
        {"index", &CLogSearchData::GetIndex, 0, 1, 2},
        {"reserved", &CLogSearchData::GetReserved, -1, -1, -1},
        {"user ID", &CLogSearchData::GetUserID, 7, 7, 7},
        {"device category", &CLogSearchData::GetDeviceCategory, 1, 1, -1},
        {"element type", &CLogSearchData::GetElementType, 2, 2, -1},
        {"element ID", &CLogSearchData::GetElementID, 12, 12, -1},
        {"video file", &CLogSearchData::GetVideoFileID, -1, 3, -1},
        {"picture file", &CLogSearchData::GetPictureFileID, -1, -1, -1},
        {"storage server ID", &CLogSearchData::GetStorageServerID, 8, 0, 0},
    };
    for (const Numbers& n : numbers) {
        SCOPED_TRACE(n.getter);
        EXPECT_EQ((alarm.*n.get)(), n.alarm);
        EXPECT_EQ((operation.*n.get)(), n.operation);
        EXPECT_EQ((system.*n.get)(), n.system);
    }
    EXPECT_EQ(alarm.GetOccurTime(), 1709290800);
    EXPECT_EQ(system.GetOccurTime(), 1709290802);
    EXPECT_EQ(alarm.GetLogCategory(), LogType::AlarmLog);
    EXPECT_EQ(operation.GetLogCategory(), LogType::OperationLog);
    EXPECT_EQ(system.GetLogCategory(), LogType::SystemLog);
}

TEST(LogSearchDataTest, AnAlarmShowsThePictureIconOnlyWhenThePictureCanBeFetched)
{
    struct Case
    {
        const char* what;
        std::string url;
        std::string serverGUID;
        std::int32_t serverID;
        std::int32_t category;
        bool icon;
    };
    const Case cases[] = {
        {"URL on a storage server", "http://pic/1", "{SRV}", 8, 1, true},
        {"URL held by the device", "http://pic/1", "", -199, 1, true},
        {"URL of a cloud device", "http://pic/1", "", 8, 100, true},
        {"URL with no server of any category but cloud", "http://pic/1", "", 8, 1, false},
        {"no URL on a storage server", "", "{SRV}", -199, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::AlarmLogStruct record = Alarm();
        record.PictureUrl = c.url;
        record.StorageServerGUID = c.serverGUID;
        record.StorageServerID = c.serverID;
        record.DeviceCategory = c.category;
        const CAlarmLogSearchData row(record, 0);
        EXPECT_EQ(row.GetIconPath(), c.icon ? kSnapShot : "");
    }
}

TEST(LogSearchDataTest, AnOperationWithASnapshotShowsThePictureIconBeforeTheClipIcon)
{
    struct Case
    {
        std::int32_t video, picture;
        std::string icon;
    };
    const Case cases[] = {{3, 4, kSnapShot}, {-1, 4, kSnapShot}, {3, -1, kVideo}, {-1, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.video) + " " + std::to_string(c.picture));
        const corvane::OperationLogStruct record = Operation(c.video, c.picture);
        const COperatorLogSearchData row(record, 0);
        EXPECT_EQ(row.GetIconPath(), c.icon);
        EXPECT_EQ(row.GetVideoFileID(), c.video);
        EXPECT_EQ(row.GetPictureFileID(), c.picture);
    }
}

TEST(LogSearchDataTest, IndexesRunAcrossTheKindsAlarmsFirst)
{
    const std::vector<corvane::AlarmLogStruct> none;
    EXPECT_TRUE(BuildLogSearchDataList(none, {}, {}).empty());

    const std::vector<corvane::AlarmLogStruct> alarms{Alarm(), Alarm()};
    const std::vector<corvane::OperationLogStruct> operations{Operation(-1, -1)};
    const std::vector<corvane::SystemLogStruct> systems{System()};
    const Rows built(BuildLogSearchDataList(alarms, operations, systems));
    ASSERT_EQ(built.rows.size(), 4u);
    const LogType::Type kinds[] = {LogType::AlarmLog, LogType::AlarmLog, LogType::OperationLog, LogType::SystemLog};
    for (std::size_t i = 0; i < built.rows.size(); ++i) {
        EXPECT_EQ(built.rows[i]->GetIndex(), static_cast<std::int32_t>(i));
        EXPECT_EQ(built.rows[i]->GetLogCategory(), kinds[i]);
    }
}

}  // namespace log_search_data_test
}  // namespace corvane::test
