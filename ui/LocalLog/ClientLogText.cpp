// Texts of the client's own log entries: operation and system kinds, device
// categories and object kinds. The cloud device's text names the cloud service,
// put in after translation so that every language keeps its %1.

#include "ui/LocalLog/ClientLogText.h"

#include <QtGlobal>

#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/LocalLog/CodeTextTable.h"
#include "ui/Public/ClientObjects.h"

namespace com {
namespace {

using detail::CodeText;
using detail::IsAscending;

constexpr CodeText kOperationTypes[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Add device")},
    {1, QT_TRANSLATE_NOOP("QObject", "Modify device")},
    {2, QT_TRANSLATE_NOOP("QObject", "Remove device")},
    {4, QT_TRANSLATE_NOOP("QObject", "Add NVR")},
    {5, QT_TRANSLATE_NOOP("QObject", "Modify NVR")},
    {6, QT_TRANSLATE_NOOP("QObject", "Remove NVR")},
    {8, QT_TRANSLATE_NOOP("QObject", "Add MSM")},
    {9, QT_TRANSLATE_NOOP("QObject", "Modify MSM")},
    {10, QT_TRANSLATE_NOOP("QObject", "Remove MSM")},
    {11, QT_TRANSLATE_NOOP("QObject", "Add decoder")},
    {12, QT_TRANSLATE_NOOP("QObject", "Modify decoder")},
    {13, QT_TRANSLATE_NOOP("QObject", "Remove decoder")},
    {19, QT_TRANSLATE_NOOP("QObject", "Add Alarm Device")},
    {20, QT_TRANSLATE_NOOP("QObject", "Modify Alarm Device")},
    {21, QT_TRANSLATE_NOOP("QObject", "Remove Alarm Device")},
    {31, QT_TRANSLATE_NOOP("QObject", "Add TV Wall")},
    {32, QT_TRANSLATE_NOOP("QObject", "Modify TV Wall")},
    {33, QT_TRANSLATE_NOOP("QObject", "Remove TV Wall")},
    {34, QT_TRANSLATE_NOOP("QObject", "Config TV Wall")},
    {35, QT_TRANSLATE_NOOP("QObject", "Add Transport Third Party Device")},
    {36, QT_TRANSLATE_NOOP("QObject", "Modify Transport Third Party Device")},
    {37, QT_TRANSLATE_NOOP("QObject", "Delete Transport Third Party Device")},
    {38, QT_TRANSLATE_NOOP("QObject", "Add Transcoder")},
    {39, QT_TRANSLATE_NOOP("QObject", "Modify Transocder")},
    {40, QT_TRANSLATE_NOOP("QObject", "Remove Transcoder")},
    {44, QT_TRANSLATE_NOOP("QObject", "Add Upgrade Server")},
    {45, QT_TRANSLATE_NOOP("QObject", "Modify Upgrade Server")},
    {46, QT_TRANSLATE_NOOP("QObject", "Remove Upgrade Server")},
    {47, QT_TRANSLATE_NOOP("QObject", "Upgrading Success")},
    {48, QT_TRANSLATE_NOOP("QObject", "Upgrade Failed")},
    {100, QT_TRANSLATE_NOOP("QObject", "Add Group")},
    {101, QT_TRANSLATE_NOOP("QObject", "Modify Group")},
    {102, QT_TRANSLATE_NOOP("QObject", "Remove Group")},
    {103, QT_TRANSLATE_NOOP("QObject", "Import Stream")},
    {104, QT_TRANSLATE_NOOP("QObject", "Modify Stream")},
    {105, QT_TRANSLATE_NOOP("QObject", "Export Stream")},
    {200, QT_TRANSLATE_NOOP("QObject", "Start Preview")},
    {201, QT_TRANSLATE_NOOP("QObject", "Stop Preview")},
    {202, QT_TRANSLATE_NOOP("QObject", "Start Group Cycling")},
    {203, QT_TRANSLATE_NOOP("QObject", "Pause Group Cycling")},
    {204, QT_TRANSLATE_NOOP("QObject", "Preview Snapshot")},
    {205, QT_TRANSLATE_NOOP("QObject", "Start Preview Record")},
    {206, QT_TRANSLATE_NOOP("QObject", "Stop Preview Record")},
    {207, QT_TRANSLATE_NOOP("QObject", "Stop Group Cycling")},
    {208, QT_TRANSLATE_NOOP("QObject", "Recovery Group Cycling")},
    {209, QT_TRANSLATE_NOOP("QObject", "Start Custom View Cycling")},
    {210, QT_TRANSLATE_NOOP("QObject", "Pause Custom View Cycling")},
    {211, QT_TRANSLATE_NOOP("QObject", "Stop Custom View Cycling")},
    {212, QT_TRANSLATE_NOOP("QObject", "Recovery Custom View Cycling")},
    {213, QT_TRANSLATE_NOOP("QObject", "Start Default View Cycling")},
    {214, QT_TRANSLATE_NOOP("QObject", "Pause Default View Cycling")},
    {215, QT_TRANSLATE_NOOP("QObject", "Stop Default View Cycling")},
    {216, QT_TRANSLATE_NOOP("QObject", "Recovery Default View Cycling")},
    {300, QT_TRANSLATE_NOOP("QObject", "PTZ control")},
    {400, QT_TRANSLATE_NOOP("QObject", "Start Voice Talk")},
    {401, QT_TRANSLATE_NOOP("QObject", "Stop Voice Talk")},
    {500, QT_TRANSLATE_NOOP("QObject", "Automatic Synchronize Time")},
    {601, QT_TRANSLATE_NOOP("QObject", "Record Param config")},
    {610, QT_TRANSLATE_NOOP("QObject", "Event Param config")},
    {802, QT_TRANSLATE_NOOP("QObject", "Start Playback")},
    {803, QT_TRANSLATE_NOOP("QObject", "Stop Playback")},
    {804, QT_TRANSLATE_NOOP("QObject", "Start Playback Download")},
    {805, QT_TRANSLATE_NOOP("QObject", "Stop Playback Download")},
    {806, QT_TRANSLATE_NOOP("QObject", "Playback Snapshot")},
    {807, QT_TRANSLATE_NOOP("QObject", "Start Playback Clip")},
    {808, QT_TRANSLATE_NOOP("QObject", "Stop Playback Clip")},
    {900, QT_TRANSLATE_NOOP("QObject", "Preview Snapshot File")},
    {1100, QT_TRANSLATE_NOOP("QObject", "Snapshot File Backup")},
    {1101, QT_TRANSLATE_NOOP("QObject", "Record File Backup")},
    {1102, QT_TRANSLATE_NOOP("QObject", "Export Configuration File")},
    {1103, QT_TRANSLATE_NOOP("QObject", "Import Configuration File")},
    {1218, QT_TRANSLATE_NOOP("QObject", "Server Config")},
    {1300, QT_TRANSLATE_NOOP("QObject", "Log Search")},
    {1400, QT_TRANSLATE_NOOP("QObject", "Log Backup")},
    {1500, QT_TRANSLATE_NOOP("QObject", "Add Emap")},
    {1501, QT_TRANSLATE_NOOP("QObject", "Modify Emap")},
    {1502, QT_TRANSLATE_NOOP("QObject", "Remove Emap")},
    {1503, QT_TRANSLATE_NOOP("QObject", "Add Hotspot")},
    {1504, QT_TRANSLATE_NOOP("QObject", "Modify Hotspot")},
    {1505, QT_TRANSLATE_NOOP("QObject", "Remove Hotspot")},
    {1506, QT_TRANSLATE_NOOP("QObject", "Add HotZone")},
    {1507, QT_TRANSLATE_NOOP("QObject", "Modify HotZone")},
    {1508, QT_TRANSLATE_NOOP("QObject", "Remove HotZone")},
    {1509, QT_TRANSLATE_NOOP("QObject", "Add Region Hotspot")},
    {1510, QT_TRANSLATE_NOOP("QObject", "Modify Region Hotspot")},
    {1511, QT_TRANSLATE_NOOP("QObject", "Remove Region Hotspot")},
    {1512, QT_TRANSLATE_NOOP("QObject", "Add Door Hotspot")},
    {1513, QT_TRANSLATE_NOOP("QObject", "Modfiy Door Hotspot")},
    {1514, QT_TRANSLATE_NOOP("QObject", "Remove Door Hotspot")},
    {1600, QT_TRANSLATE_NOOP("QObject", "Email Send Success")},
    {1601, QT_TRANSLATE_NOOP("QObject", "Email Send Failed")},
    {1700, QT_TRANSLATE_NOOP("QObject", "Config Dynamic Decoding")},
    {1701, QT_TRANSLATE_NOOP("QObject", "Start Dynamic Decoding")},
    {1702, QT_TRANSLATE_NOOP("QObject", "Stop Dynamic Decoding")},
    {1703, QT_TRANSLATE_NOOP("QObject", "Config Cycle Decode")},
    {1704, QT_TRANSLATE_NOOP("QObject", "Start Cycle Decode")},
    {1705, QT_TRANSLATE_NOOP("QObject", "Stop Cycle Decode")},
    {1706, QT_TRANSLATE_NOOP("QObject", "Pause Cycle Decode")},
    {1707, QT_TRANSLATE_NOOP("QObject", "Resume Cycle Decode")},
    {1708, QT_TRANSLATE_NOOP("QObject", "Open DecodingSound")},
    {1709, QT_TRANSLATE_NOOP("QObject", "Stop DecodingSound")},
    {1713, QT_TRANSLATE_NOOP("QObject", "Open Float Window")},
    {1714, QT_TRANSLATE_NOOP("QObject", "Close Float Window")},
    {1716, QT_TRANSLATE_NOOP("QObject", "Combine Screen")},
    {1718, QT_TRANSLATE_NOOP("QObject", "Scatter Screen")},
    {1719, QT_TRANSLATE_NOOP("QObject", "Call Layout")},
    {1720, QT_TRANSLATE_NOOP("QObject", "Initialize Layout")},
    {1721, QT_TRANSLATE_NOOP("QObject", "Save Layout")},
    {1722, QT_TRANSLATE_NOOP("QObject", "Modify Layout")},
    {1723, QT_TRANSLATE_NOOP("QObject", "Start Passive Decoding")},
    {1724, QT_TRANSLATE_NOOP("QObject", "Stop Passive Decoding")},
    {1725, QT_TRANSLATE_NOOP("QObject", "Start All Decoding")},
    {1726, QT_TRANSLATE_NOOP("QObject", "Stop All Decoding")},
    {1800, QT_TRANSLATE_NOOP("QObject", "Local Param Config")},
    {1900, QT_TRANSLATE_NOOP("QObject", "Add User")},
    {1901, QT_TRANSLATE_NOOP("QObject", "Remove User")},
    {1902, QT_TRANSLATE_NOOP("QObject", "Modify User")},
    {2000, QT_TRANSLATE_NOOP("QObject", "Broadcast")},
    {2100, QT_TRANSLATE_NOOP("QObject", "Alarm On Guard")},
    {2101, QT_TRANSLATE_NOOP("QObject", "Alarm Off Guard")},
    {2201, QT_TRANSLATE_NOOP("QObject", "Lock")},
    {2202, QT_TRANSLATE_NOOP("QObject", "Unlock")},
    {2203, QT_TRANSLATE_NOOP("QObject", "Add Transcoder StreamID")},
    {2204, QT_TRANSLATE_NOOP("QObject", "Modify Transcoder StreamID")},
    {2205, QT_TRANSLATE_NOOP("QObject", "Remove Transcoder StreamID")},
    {3000, QT_TRANSLATE_NOOP("QObject", "Access Control Permission Configuration")},
    {3001, QT_TRANSLATE_NOOP("QObject", "Download Permission")},
    {3002, QT_TRANSLATE_NOOP("QObject", "Synchronization")},
    {3003, QT_TRANSLATE_NOOP("QObject", "Card Dispatcher")},
    {3004, QT_TRANSLATE_NOOP("QObject", "Fingerprint Collector")},
    {3005, QT_TRANSLATE_NOOP("QObject", "Manual Capture")},
    {3006, QT_TRANSLATE_NOOP("QObject", "Device Settings")},
    {3007, QT_TRANSLATE_NOOP("QObject", "Parameter Settings")},
    {3008, QT_TRANSLATE_NOOP("QObject", "Uploading Mode Settings")},
    {3009, QT_TRANSLATE_NOOP("QObject", "Network Center Settings")},
    {3010, QT_TRANSLATE_NOOP("QObject", "Wireless Communication Center Settings")},
    {3011, QT_TRANSLATE_NOOP("QObject", "Capture Linkage Settings")},
    {3012, QT_TRANSLATE_NOOP("QObject", "Department")},
    {3013, QT_TRANSLATE_NOOP("QObject", "Staff")},
    {3014, QT_TRANSLATE_NOOP("QObject", "Card")},
    {3015, QT_TRANSLATE_NOOP("QObject", "Card Management")},
    {3016, QT_TRANSLATE_NOOP("QObject", "Door Group")},
    {3019, QT_TRANSLATE_NOOP("QObject", "Data In Out")},
    {3021, QT_TRANSLATE_NOOP("QObject", "Event Alarm Linkage")},
    {3022, QT_TRANSLATE_NOOP("QObject", "Event Card Linkage")},
    {3023, QT_TRANSLATE_NOOP("QObject", "ACS cross device linkage")},
    {3024, QT_TRANSLATE_NOOP("QObject", "Shift Group")},
    {3025, QT_TRANSLATE_NOOP("QObject", "Attendance Rule")},
    {3026, QT_TRANSLATE_NOOP("QObject", "Normal Shift")},
    {3027, QT_TRANSLATE_NOOP("QObject", "Man-Hour Shift")},
    {3028, QT_TRANSLATE_NOOP("QObject", "Holiday Management")},
    {3029, QT_TRANSLATE_NOOP("QObject", "Shift Schedule Management")},
    {3030, QT_TRANSLATE_NOOP("QObject", "Attendance Management")},
    {3031, QT_TRANSLATE_NOOP("QObject", "Adjustment Reason")},
    {3032, QT_TRANSLATE_NOOP("QObject", "Adjustment Form")},
    {3033, QT_TRANSLATE_NOOP("QObject", "Swing Card Record")},
    {3034, QT_TRANSLATE_NOOP("QObject", "Access Control Type")},
    {3035, QT_TRANSLATE_NOOP("QObject", "Card Reader Autentication")},
    {3036, QT_TRANSLATE_NOOP("QObject", "Multiple Authentication")},
    {3037, QT_TRANSLATE_NOOP("QObject", "First Card")},
    {3038, QT_TRANSLATE_NOOP("QObject", "Anti-passing Back")},
    {3039, QT_TRANSLATE_NOOP("QObject", "Multi-door Interlocking")},
    {3040, QT_TRANSLATE_NOOP("QObject", "White List")},
    {3041, QT_TRANSLATE_NOOP("QObject", "Password Authentication")},
    {3042, QT_TRANSLATE_NOOP("QObject", "Week Plan")},
    {3043, QT_TRANSLATE_NOOP("QObject", "Holiday Group")},
    {3044, QT_TRANSLATE_NOOP("QObject", "Holiday Template")},
    {3045, QT_TRANSLATE_NOOP("QObject", "Template")},
    {3046, QT_TRANSLATE_NOOP("QObject", "Access Control Permission")},
    {3047, QT_TRANSLATE_NOOP("QObject", "Statistic Analysis")},
    {3048, QT_TRANSLATE_NOOP("QObject", "Attendance Configuration")},
    {3049, QT_TRANSLATE_NOOP("QObject", "RS485 Settings")},
    {3050, QT_TRANSLATE_NOOP("QObject", "Wiegand Settings")},
    {3051, QT_TRANSLATE_NOOP("QObject", "Auto Backup Configuration")},
    {3052, QT_TRANSLATE_NOOP("QObject", "Auto Backup")},
    {4000, QT_TRANSLATE_NOOP("QObject", "Open Door")},
    {4001, QT_TRANSLATE_NOOP("QObject", "Close Door")},
    {4002, QT_TRANSLATE_NOOP("QObject", "Normally Open")},
    {4003, QT_TRANSLATE_NOOP("QObject", "Normally Close")},
    {4004, QT_TRANSLATE_NOOP("QObject", "Capture")},
    {4100, QT_TRANSLATE_NOOP("QObject", "Import the certificate")},
    {4101, QT_TRANSLATE_NOOP("QObject", "Export the certificate")},
    {4150, QT_TRANSLATE_NOOP("QObject", "Multiple authentication remote authentication result: Open the door")},
    {4151, QT_TRANSLATE_NOOP("QObject", "Multiple authentication remote authentication result: Ignore the event")},
    {4152, QT_TRANSLATE_NOOP("QObject", "Multiple authentication remote authentication result: Event time out")},
    {4153, QT_TRANSLATE_NOOP("QObject", "Multiple authentication remote authentication result: Event exception")},
};
static_assert(IsAscending(kOperationTypes), "looked up by binary search");

constexpr CodeText kSystemTypes[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "User Login")},
    {1, QT_TRANSLATE_NOOP("QObject", "User Logout")},
    {2, QT_TRANSLATE_NOOP("QObject", "Lock")},
    {3, QT_TRANSLATE_NOOP("QObject", "UnLock")},
};
static_assert(IsAscending(kSystemTypes), "looked up by binary search");

constexpr CodeText kServerTypes[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "EncodeDevice")},
    {1, QT_TRANSLATE_NOOP("QObject", "DecodeDevice")},
    {2, QT_TRANSLATE_NOOP("QObject", "StorageServer")},
    {3, QT_TRANSLATE_NOOP("QObject", "StreamMediaServer")},
    {4, QT_TRANSLATE_NOOP("QObject", "CascadingServer")},
    {5, QT_TRANSLATE_NOOP("QObject", "EncodeSubsystem")},
    {6, QT_TRANSLATE_NOOP("QObject", "DeocdeSubsystem")},
    {7, QT_TRANSLATE_NOOP("QObject", "Transport Third Party Device")},
    {8, QT_TRANSLATE_NOOP("QObject", "Transcoder")},
    {9, QT_TRANSLATE_NOOP("QObject", "ScreenController")},
    {14, QT_TRANSLATE_NOOP("QObject", "Indoor Station/Master Station")},
    {15, QT_TRANSLATE_NOOP("QObject", "Outdoor Device")},
    {16, QT_TRANSLATE_NOOP("QObject", "Indoor Station/Master Station")},
    {17, QT_TRANSLATE_NOOP("QObject", "Analog Indoor Station")},
    {100, QT_TRANSLATE_NOOP("QObject", "Device on %1")},
    {101, QT_TRANSLATE_NOOP("QObject", "Alarm Host")},
    {102, QT_TRANSLATE_NOOP("QObject", "ACS Device")},
    {104, QT_TRANSLATE_NOOP("QObject", "Ferrant Control Panel")},
    {105, QT_TRANSLATE_NOOP("QObject", "Upgrade Server")},
};
static_assert(IsAscending(kServerTypes), "looked up by binary search");

constexpr CodeText kObjectTypes[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Camera")},
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("QObject", "Decode Output")},
    {7, QT_TRANSLATE_NOOP("QObject", "User")},
    {8, QT_TRANSLATE_NOOP("QObject", "EMap")},
    {9, QT_TRANSLATE_NOOP("QObject", "HotZone")},
    {10, QT_TRANSLATE_NOOP("QObject", "Camera HotSpot")},
    {11, QT_TRANSLATE_NOOP("QObject", "Alarm Input HotSpot")},
    {12, QT_TRANSLATE_NOOP("QObject", "Default View")},
    {13, QT_TRANSLATE_NOOP("QObject", "Group")},
    {14, QT_TRANSLATE_NOOP("QObject", "TV Wall")},
    {15, QT_TRANSLATE_NOOP("QObject", "Float Window")},
    {16, QT_TRANSLATE_NOOP("QObject", "Screen")},
    {17, QT_TRANSLATE_NOOP("QObject", "Layout")},
    {18, QT_TRANSLATE_NOOP("QObject", "Region Input HotSpot")},
    {19, QT_TRANSLATE_NOOP("QObject", "Door HotSpot")},
    {20, QT_TRANSLATE_NOOP("QObject", "SubBoard")},
    {21, QT_TRANSLATE_NOOP("QObject", "Fan")},
    {22, QT_TRANSLATE_NOOP("QObject", "SubSystem")},
    {23, QT_TRANSLATE_NOOP("QObject", "Optical")},
    {30, QT_TRANSLATE_NOOP("QObject", "Source Name")},
    {40, QT_TRANSLATE_NOOP("QObject", "Zone")},
    {50, QT_TRANSLATE_NOOP("QObject", "ACS Device")},
    {51, QT_TRANSLATE_NOOP("QObject", "Door")},
    {52, QT_TRANSLATE_NOOP("QObject", "ACS Alarm Input")},
    {53, QT_TRANSLATE_NOOP("QObject", "Card Reader")},
    {54, QT_TRANSLATE_NOOP("QObject", "ACS Region Input")},
    {55, QT_TRANSLATE_NOOP("QObject", "Ferrant Control Panel")},
    {56, QT_TRANSLATE_NOOP("QObject", "Ferrant Control Panel Zone")},
    {57, QT_TRANSLATE_NOOP("QObject", "Channel Controller")},
};
static_assert(IsAscending(kObjectTypes), "looked up by binary search");

}  // namespace

QString OperationTypeToString(std::int32_t type)
{
    return detail::CodeToText(kOperationTypes, type);
}

QString SystemTypeToString(std::int32_t type)
{
    return detail::CodeToText(kSystemTypes, type);
}

QString ServerTypeToString(std::int32_t category)
{
    const QString text = detail::CodeToText(kServerTypes, category);
    if (category != corvane::Device::CloudDevice)
        return text;
    // Before the start has made the controller there is no service name to give.
    const CPublicClientController* controller = Corvane::PublicController();
    return text.arg(controller ? controller->GetSkyletTrans() : QString());
}

QString ObjectTypeToString(std::int32_t type)
{
    return detail::CodeToText(kObjectTypes, type);
}

}  // namespace com
