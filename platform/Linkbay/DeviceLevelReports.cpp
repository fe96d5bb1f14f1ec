#include "Linkbay/DeviceLevelReports.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <json/json.h>

#include "NuvexSDK/AlarmHostRecords.h"
#include "NuvexSDK/DeviceEventRecords.h"
#include "NuvexSDK/StorageAlarmRecords.h"
#include "SimulatedSite/SiteRecords.h"
#include "SiteFrames/PictureServer.h"

namespace lbx::sim {

namespace {

template <class Record>
AlarmReport DeviceRecordReport(int command, const Record& record)
{
    const char* const bytes = reinterpret_cast<const char*>(&record);
    return {command, std::vector<char>(bytes, bytes + sizeof record), static_cast<unsigned int>(sizeof record), {}};
}

AlarmReport TextReport(ReportRoute route, int command, const std::string& text)
{
    AlarmReport report{command, std::vector<char>(text.begin(), text.end()), static_cast<unsigned int>(text.size()),
                       {}};
    report.route = route;
    return report;
}

// Copies the text into the field, cut to fit, without a NUL when it fills it.
template <std::size_t N>
void SetField(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

tagNVX_TIME_EX DeviceTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    tagNVX_TIME_EX time{};
    time.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    time.byMonth = static_cast<std::uint8_t>(local.tm_mon + 1);
    time.byDay = static_cast<std::uint8_t>(local.tm_mday);
    time.byHour = static_cast<std::uint8_t>(local.tm_hour);
    time.byMinute = static_cast<std::uint8_t>(local.tm_min);
    time.bySecond = static_cast<std::uint8_t>(local.tm_sec);
    return time;
}

bool IsByte(int value, int lowest = 1)
{
    return value >= lowest && value <= 0xFF;
}

}  // namespace

std::optional<AlarmReport> MakeCvrReport(const simsite::DeviceInfo&, int fanNo)
{
    if (fanNo < 1)
        return std::nullopt;
    tagNVX_CVR_ALARM record{};
    SetField(record.szFirstType, "chassis");
    SetField(record.szFirstIndex, "1");
    SetField(record.szSecondType, "fan");
    SetField(record.szSecondIndex, std::to_string(fanNo));
    record.byStatus = 2;  // low speed
    record.byAlarmLevel = 2;
    return DeviceRecordReport(0x4005, record);
}

std::optional<AlarmReport> MakeCvrDeviceReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    tagNVX_ALARMINFO_DEV_V40 record{};
    record.dwAlarmType = 8;
    tagNVX_CVR_PATROL_VIDEOLOSS& loss = record.uAlarmInfo.struPatrolVideoLoss;
    loss.struPatrolStart = loss.struPatrolEnd = loss.struLossStart = loss.struLossEnd = DeviceTimeNow();
    SetField(loss.szIPAddress, device.address);
    loss.dwChannelNo = static_cast<std::uint32_t>(channelNo);
    loss.dwEncoderID = static_cast<std::uint32_t>(channelNo);
    SetField(loss.szEncoderName, device.name + " encoder " + std::to_string(channelNo));
    loss.dwLostNumber = 1;
    return DeviceRecordReport(0x4009, record);
}

std::optional<AlarmReport> MakeHotSpareReport(const simsite::DeviceInfo&, int)
{
    tagNVX_HOTSPARE_ALARM record{};
    record.dwSize = sizeof record;
    return DeviceRecordReport(0x4006, record);
}

std::optional<AlarmReport> MakeStorageDetectionReport(const simsite::DeviceInfo&, int channelNo)
{
    if (!IsByte(channelNo))
        return std::nullopt;
    tagNVX_STORAGE_DETECTION_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.byHealthState = 1;
    record.wBadSectorNumber = 12;
    record.wPowerFailureTimes = 2;
    return DeviceRecordReport(0x4015, record);
}

std::optional<AlarmReport> MakeClusterReport(const simsite::DeviceInfo&, int channelNo)
{
    Json::Value document;
    document["eventType"] = "sysStorFull";
    document["channelID"] = channelNo;
    document["clusterCapacityInfo"]["curCapacity"] = 950000;
    document["clusterCapacityInfo"]["restCapacity"] = 50000;
    return TextReport(ReportRoute::Device, 0x6020, Json::FastWriter().write(document));
}

std::optional<AlarmReport> MakeHostExceptionReport(const simsite::DeviceInfo&, int exceptionType)
{
    if (exceptionType < 0)
        return std::nullopt;
    tagNVX_ALARMHOST_EXCEPTION record{};
    record.dwSize = sizeof record;
    record.dwExceptionType = static_cast<std::uint32_t>(exceptionType);
    return DeviceRecordReport(0x1123, record);
}

namespace {

// A Contact-ID report of the four-digit code for the zone.
std::optional<AlarmReport> ContactIdReport(const simsite::DeviceInfo& device, int zoneNo, const char (&code)[5])
{
    if (zoneNo < 0 || zoneNo >= 0xFFFF)
        return std::nullopt;
    tagNVX_CID_ALARM record{};
    std::memset(&record, 0xFF, sizeof record);  // every field absent
    record.dwSize = sizeof record;
    std::memcpy(record.sCIDCode, code, sizeof record.sCIDCode);
    std::memset(record.sCenterAccount, 0, sizeof record.sCenterAccount);
    SetField(record.sCenterAccount, "000123");
    record.byReportType = 1;
    record.byUserType = 0;
    std::memset(record.sUserName, 0, sizeof record.sUserName);
    SetField(record.sUserName, "operator1");
    record.bySubSysNo = 1;
    record.wDefenceNo = static_cast<std::uint16_t>(zoneNo);
    std::memset(record.sDevSerialNo, 0, sizeof record.sDevSerialNo);
    SetField(record.sDevSerialNo, device.serialNo);
    std::memset(record.byRes1, 0, sizeof record.byRes1);
    std::memset(record.byRes2, 0, sizeof record.byRes2);
    std::memset(record.byRes3, 0, sizeof record.byRes3);
    return DeviceRecordReport(0x1127, record);
}

}  // namespace

std::optional<AlarmReport> MakeContactIdReport(const simsite::DeviceInfo& device, int zoneNo)
{
    return ContactIdReport(device, zoneNo, "1103");
}

std::optional<AlarmReport> MakeHelpCallReport(const simsite::DeviceInfo& device, int zoneNo)
{
    return ContactIdReport(device, zoneNo, "1129");
}

std::optional<AlarmReport> MakeHelpCallEndReport(const simsite::DeviceInfo& device, int zoneNo)
{
    return ContactIdReport(device, zoneNo, "3129");
}

std::optional<AlarmReport> MakeSensorReport(const simsite::DeviceInfo&, int sensorNo)
{
    if (!IsByte(sensorNo, 0))
        return std::nullopt;
    tagNVX_SENSOR_ALARM record{};
    record.dwSize = sizeof record;
    SetField(record.sSensorName, "Sensor " + std::to_string(sensorNo));
    record.bySensorChannel = static_cast<std::uint8_t>(sensorNo);
    record.byAlarmType = 1;
    return DeviceRecordReport(0x1121, record);
}

std::optional<AlarmReport> MakeSensorValueReport(const simsite::DeviceInfo&, int sensorNo)
{
    if (!IsByte(sensorNo, 0))
        return std::nullopt;
    tagNVX_SENSOR_VALUE_UPLOAD record{};
    record.dwSize = sizeof record;
    record.bySensorNo = static_cast<std::uint8_t>(sensorNo);
    record.fValue = 23.5f;
    return DeviceRecordReport(0x1120, record);
}

std::optional<AlarmReport> MakeSwitchReport(const simsite::DeviceInfo&, int switchNo)
{
    if (switchNo < 1 || switchNo > 0x10000)
        return std::nullopt;
    tagNVX_SWITCH_ALARM record{};
    record.dwSize = sizeof record;
    SetField(record.sName, "Switch " + std::to_string(switchNo));
    record.wSwitchChannel = static_cast<std::uint16_t>(switchNo - 1);
    record.byAlarmType = 1;
    return DeviceRecordReport(0x1122, record);
}

std::optional<AlarmReport> MakeExternalDeviceReport(const simsite::DeviceInfo&, int load)
{
    if (!IsByte(load, 0))
        return std::nullopt;
    tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE record{};
    record.dwSize = sizeof record;
    record.byDevType = 1;  // UPS
    record.byValue1 = 2;
    record.byValue2 = static_cast<std::uint8_t>(load);
    record.iValue3 = 380;
    return DeviceRecordReport(0x1128, record);
}

std::optional<AlarmReport> MakeDataUploadReport(const simsite::DeviceInfo&, int value)
{
    if (value == 0)
        return std::nullopt;
    tagNVX_ALARMHOST_DATA_UPLOAD record{};
    record.dwSize = sizeof record;
    record.byDataType = 1;
    record.byValue1 = 1;
    record.byValue2 = 2;
    record.iValues[4] = value;
    return DeviceRecordReport(0x1129, record);
}

std::optional<AlarmReport> MakeMatrixFanReport(const simsite::DeviceInfo&, int fanNo)
{
    tagNVX_MATRIX_EXCEPTION_ALARM record{};
    if (fanNo < 1 || fanNo > int(sizeof record.byFan))
        return std::nullopt;
    record.dwSize = sizeof record;
    record.byExceptionType = 4;
    record.byFan[fanNo - 1] = 1;
    return DeviceRecordReport(0x1104, record);
}

std::optional<AlarmReport> MakeMatrixSubSystemReport(const simsite::DeviceInfo&, int subSystemNo)
{
    if (!IsByte(subSystemNo))
        return std::nullopt;
    tagNVX_MATRIX_EXCEPTION_ALARM record{};
    record.dwSize = sizeof record;
    record.byExceptionType = 5;
    record.byBoardNo = 1;
    record.bySubSystemNo[0] = static_cast<std::uint8_t>(subSystemNo);
    return DeviceRecordReport(0x1104, record);
}

std::optional<AlarmReport> MakeIntercomAlarmReport(const simsite::DeviceInfo& device, int alarmKind)
{
    if (alarmKind < 1 || alarmKind > 13)
        return std::nullopt;
    tagNVX_VIDEO_INTERCOM_ALARM record{};
    record.dwSize = sizeof record;
    record.struTime = DeviceTimeNow();
    SetField(record.byDevNumber, device.serialNo);
    record.byAlarmType = static_cast<std::uint8_t>(alarmKind);
    record.byZoneType = 11;  // gas
    return DeviceRecordReport(0x1133, record);
}

std::optional<AlarmReport> MakeIntercomUnlockReport(const simsite::DeviceInfo& device, int cardNo)
{
    if (cardNo < 0)
        return std::nullopt;
    tagNVX_VIDEO_INTERCOM_EVENT record{};
    record.dwSize = sizeof record;
    record.struTime = DeviceTimeNow();
    SetField(record.byDevNumber, device.serialNo);
    record.byEventType = 1;
    record.uEventInfo.struUnlock.byUnlockType = 3;  // by card
    SetField(record.uEventInfo.struUnlock.szControlSource, std::to_string(cardNo));
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(QColor(60, 90, 120));
    const QByteArray jpeg = simsite::JpegOf(frame);
    record.dwPicDataLen = static_cast<std::uint32_t>(jpeg.size());
    AlarmReport report = DeviceRecordReport(0x1132, record);
    report.blocks.push_back({offsetof(tagNVX_VIDEO_INTERCOM_EVENT, pPicData), std::vector<char>(jpeg.begin(), jpeg.end())});
    return report;
}

std::optional<AlarmReport> MakeGpsReport(const simsite::DeviceInfo&, int speed)
{
    if (speed < 0 || speed > 0xFFFF)
        return std::nullopt;
    tagNVX_GPSALARMINFO record{};
    record.struGpsTime = DeviceTimeNow();
    record.dwLongitude = 43206150;  // 120°1'1.5''
    record.dwLatitude = 10800000;   // 30°
    record.dwDirection = 9050;
    record.wSpeed = static_cast<std::uint16_t>(speed);
    record.cLongitudeType = 'E';
    record.cLatitudeType = 'N';
    return DeviceRecordReport(0x1202, record);
}

std::optional<AlarmReport> MakePirReport(const simsite::DeviceInfo&, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    tagNVX_AUX_ALARM_RESULT record{};
    record.dwSize = sizeof record;
    record.dwChannel = static_cast<std::uint32_t>(channelNo);
    record.byAlarmType = 1;
    return DeviceRecordReport(0x2820, record);
}

std::optional<AlarmReport> MakePanelZoneReport(const simsite::DeviceInfo& device, int zoneNo)
{
    if (device.family != simsite::DeviceFamily::AlarmPanel || device.id < 0 || zoneNo < 0)
        return std::nullopt;
    const std::string text = std::to_string(device.id) + "_1_" + std::to_string(zoneNo) + "#0_Zone " +
                             std::to_string(zoneNo) + " intrusion_" + std::to_string(std::time(nullptr));
    return TextReport(ReportRoute::AlarmPanel, 100, text);
}

std::optional<AlarmReport> MakeCloudMotionReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (device.family != simsite::DeviceFamily::Cloud || device.serialNo.empty() || channelNo < 1)
        return std::nullopt;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
    Json::Value document;
    document["alarmTime"] = time;
    document["alarmType"] = "10002";
    document["deviceSeril"] = device.serialNo;
    document["channelID"] = std::to_string(channelNo);
    document["alarmPicUrl"] = "https://cloud.example/alarm/" + device.serialNo + "/" + std::to_string(channelNo) + ".jpg";
    return TextReport(ReportRoute::Cloud, 0, Json::FastWriter().write(document));
}

}  // namespace lbx::sim
