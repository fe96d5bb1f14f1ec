#include "logical/System/DatabaseSession/SystemSession.h"

#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

namespace {

// In the order of SystemParamStruct::StoredFields.
const char* const kSystemColumns[] = {"LogRetentionTime",
                                      "DisplayScale",
                                      "InstantPlaybackTime",
                                      "NetworkPerformance",
                                      "PlayPerformance",
                                      "EnableToolBar",
                                      "EnableAutoLogin",
                                      "PlaybackPriority",
                                      "EnableResumePreview",
                                      "EnableAutoChangeStreamType",
                                      "EnableAutoSyncTime",
                                      "SyncTime",
                                      "COMJoystick",
                                      "SnapshotPicType",
                                      "EnableHighlightShow",
                                      "EnableATMOSD",
                                      "EnableRuleShow",
                                      "EnableAlarmPicFlip",
                                      "EnableDisconnectMultiStreams",
                                      "VideoSavedPath",
                                      "PictureSavedPath",
                                      "ProfileSavedPath",
                                      "MotionSoundFile",
                                      "VideoAbnormalSoundFile",
                                      "AlarmInputSoundFile",
                                      "DeviceAbnormalSoundFile",
                                      "IntelAlarmSoundFile",
                                      "OtherAlarmSoundFile",
                                      "EnablePwdSafeTip",
                                      "PlaybackDefaultStreamType",
                                      "EnableWheelControlZoom",
                                      "EnableWebService",
                                      "ApplicationMaximizationType",
                                      "CallRingSoundFile",
                                      "RingOutTime",
                                      "CallTimeWithIndoor",
                                      "CallTimeWithOutdoor",
                                      "OnlyPlayVCAInVCAPlayBack",
                                      "EnableHardDecode",
                                      "DownloadFileMode",
                                      "EnableAlarmVoice",
                                      "StreamOffset",
                                      "EmailEmptyInfo",
                                      "SearchFileCameraMode",
                                      "EnablePopAlarmImages",
                                      "EnablePlayBackFrameExtraction",
                                      "CardReader",
                                      "CIDAlarmSoundFile",
                                      "EnableTemperatureInfor",
                                      "EnableAutoSyncEvent",
                                      "SyncEventTime",
                                      "TethraCMSPort",
                                      "TethraAMSPort",
                                      "RemoteConfigurationNginxPort",
                                      "EnableDeviceAutoUpgrade",
                                      "UpgradeServerPort",
                                      "InitiativePromptClientUpdate",
                                      "ACSAlarmSoundFile"};

static_assert(std::size(kSystemColumns) == std::tuple_size_v<decltype(SystemParamStruct().StoredFields())>,
              "one column per stored field");

std::string InsertStatement()
{
    std::string columns;
    std::string placeholders;
    for (const char* column : kSystemColumns) {
        if (!columns.empty()) {
            columns += ", ";
            placeholders += ", ";
        }
        columns += column;
        placeholders += "?";
    }
    return "INSERT INTO System (" + columns + ") VALUES (" + placeholders + ")";
}

template <class Field>
Rowkeep::CSQLite3Value ToValue(const Field& field)
{
    if constexpr (std::is_enum_v<Field>)
        return static_cast<std::int64_t>(field);
    else if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>)
        return static_cast<std::int64_t>(field);
    else
        return field;
}

// Booleans are true for any stored value but 0.
template <class Field>
void ReadField(Rowkeep::CSQLite3Recordset& rs, int column, Field& field)
{
    if constexpr (std::is_same_v<Field, std::string>)
        field = rs.GetString(column);
    else if constexpr (std::is_same_v<Field, bool>)
        field = rs.GetInt64(column) != 0;
    else
        field = static_cast<Field>(rs.GetInt64(column));
}

}  // namespace

bool SystemSession::Query(SystemParamStruct& record)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM System ORDER BY rowid DESC LIMIT 1", rs);
    if (rs.IsEOF())
        return false;
    std::apply(
        [&rs](auto&... fields) {
            int column = 0;
            (ReadField(rs, column++, fields), ...);
        },
        record.StoredFields());
    return true;
}

bool SystemSession::ClearAndInsert(const SystemParamStruct& record)
{
    Rowkeep::CSQLite3Params params;
    std::apply([&params](const auto&... fields) { (params.push_back(ToValue(fields)), ...); }, record.StoredFields());
    static const std::string insert = InsertStatement();
    return SystemConn().Execute(insert, params) &&
           SystemConn().Execute("DELETE FROM System WHERE rowid < (SELECT MAX(rowid) FROM System)");
}

bool SystemSession::Remove()
{
    return SystemConn().Execute("DELETE FROM System");
}

bool SystemSession::Begin()
{
    return SystemConn().Begin();
}

bool SystemSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
