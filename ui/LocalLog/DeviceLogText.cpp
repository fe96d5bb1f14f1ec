// Texts of a recorder's or camera's own log entries. The major type chooses
// the table of the minor type; the operation table has a file of its own.

#include "ui/LocalLog/DeviceLogText.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <QtGlobal>

#include "NuvexSDK/LogRecords.h"
#include "ui/LocalLog/CodeTextTable.h"
#include "ui/LocalLog/DeviceOperationLogText.h"

namespace com {
namespace {

using detail::CodeText;
using detail::IsAscending;

constexpr CodeText kDeviceMajorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Exception")},
    {3, QT_TRANSLATE_NOOP("QObject", "Operation")},
    {4, QT_TRANSLATE_NOOP("QObject", "Information")},
};
static_assert(IsAscending(kDeviceMajorTypes), "looked up by binary search");

constexpr CodeText kDeviceAlarmMinorTypes[] = {
    {0x1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {0x2, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {0x3, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {0x4, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {0x5, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {0x6, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {0x7, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {0x8, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {0x9, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {0xA, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {0xE, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Start")},
    {0xF, QT_TRANSLATE_NOOP("QObject", "Wireless Alarm Stop")},
    {0x10, QT_TRANSLATE_NOOP("QObject", "PIR Alarm Start")},
    {0x11, QT_TRANSLATE_NOOP("QObject", "PIR Alarm Stop")},
    {0x12, QT_TRANSLATE_NOOP("QObject", "Call Help Alarm Start")},
    {0x13, QT_TRANSLATE_NOOP("QObject", "Call Help Alarm Stop")},
    {0x14, QT_TRANSLATE_NOOP("QObject", "IP Channel AlarmIn Start")},
    {0x15, QT_TRANSLATE_NOOP("QObject", "IP Channel AlarmIn Stop")},
    {0x16, QT_TRANSLATE_NOOP("QObject", "Detect Face Alarm Start")},
    {0x17, QT_TRANSLATE_NOOP("QObject", "Detect Face Alarm Stop")},
    {0x18, QT_TRANSLATE_NOOP("QObject", "VQD Alarm Starts")},
    {0x19, QT_TRANSLATE_NOOP("QObject", "VQD Alarm Stops")},
    {0x1A, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection")},
    {0x1B, QT_TRANSLATE_NOOP("QObject", "Region Exiting Start")},
    {0x1C, QT_TRANSLATE_NOOP("QObject", "Region Exiting End")},
    {0x1D, QT_TRANSLATE_NOOP("QObject", "Loitering Start")},
    {0x1E, QT_TRANSLATE_NOOP("QObject", "Loitering End")},
    {0x20, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Line Detection Start")},
    {0x21, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Line Detection Stop")},
    {0x22, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Intrude Start")},
    {0x23, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Intrude Stop")},
    {0x24, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Audio Input")},
    {0x25, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Audio Abnormal")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "VCA Defocus Detection Start")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "VCA Defocus Detection Stop")},
    {0x28, QT_TRANSLATE_NOOP("QObject", "IP Camera Ext Alarm")},
    {0x29, QT_TRANSLATE_NOOP("QObject", "Face Detection Alarm Started")},
    {0x2A, QT_TRANSLATE_NOOP("QObject", "Region Entrance Start")},
    {0x2B, QT_TRANSLATE_NOOP("QObject", "Region Entrance End")},
    {0x2C, QT_TRANSLATE_NOOP("QObject", "People Gathering Start")},
    {0x2D, QT_TRANSLATE_NOOP("QObject", "People Gathering End")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Fast Moving Start")},
    {0x2F, QT_TRANSLATE_NOOP("QObject", "Fast Moving End")},
    {0x30, QT_TRANSLATE_NOOP("QObject", "Face Detection Alarm Stopped")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection Starts")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Scene Change Detection Stops")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "Audio Input Exception Starts")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "Audio Input Exception Stops")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Sudden Change of Sound Intensity Starts")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Sudden Change of Sound Intensity Stops")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "Lecture Start")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Lecture End")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Sound Intensity Steep Drop")},
    {0x3A, QT_TRANSLATE_NOOP("QObject", "Answering Questions Start")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "Answering Questions End")},
    {0x3C, QT_TRANSLATE_NOOP("QObject", "Parking Start")},
    {0x3D, QT_TRANSLATE_NOOP("QObject", "Parking End")},
    {0x3E, QT_TRANSLATE_NOOP("QObject", "Unattendid Baggage Start")},
    {0x3F, QT_TRANSLATE_NOOP("QObject", "Unattendid Baggage End")},
    {0x40, QT_TRANSLATE_NOOP("QObject", "Object Removal Start")},
    {0x41, QT_TRANSLATE_NOOP("QObject", "Object Removal End")},
    {0x46, QT_TRANSLATE_NOOP("QObject", "Vehicle Detection Start")},
    {0x47, QT_TRANSLATE_NOOP("QObject", "Vehicle Detection End")},
    {0x48, QT_TRANSLATE_NOOP("QObject", "Fire Source Detection")},
    {0x55, QT_TRANSLATE_NOOP("QObject", "Face Picture Comparison Alarm Started")},
    {0x56, QT_TRANSLATE_NOOP("QObject", "Face Picture Comparison Alarm Ended")},
    {0x57, QT_TRANSLATE_NOOP("QObject", "Stranger Detection Alarm Started")},
    {0x58, QT_TRANSLATE_NOOP("QObject", "Stranger Detection Alarm Ended")},
    {0x5A, QT_TRANSLATE_NOOP("QObject", "Ships Detection")},
    {0x5B, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Pre-alarm Start")},
    {0x5C, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Pre-alarm End")},
    {0x5D, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Alarm Start")},
    {0x5E, QT_TRANSLATE_NOOP("QObject", "Temperature Measurement Alarm End")},
    {0x5F, QT_TRANSLATE_NOOP("QObject", "Temperature Different Alarm Start")},
    {0x60, QT_TRANSLATE_NOOP("QObject", "Temperature Different Alarm End")},
    {0x63, QT_TRANSLATE_NOOP("QObject", "Body Thermometry Alarm")},
    {0x72, QT_TRANSLATE_NOOP("QObject", "No Safety Helmet Alarm Started")},
    {0x73, QT_TRANSLATE_NOOP("QObject", "No Safety Helmet Alarm Ended")},
    {0x74, QT_TRANSLATE_NOOP("QObject", "Frequently Appeared Person Alarm Started")},
    {0x75, QT_TRANSLATE_NOOP("QObject", "Frequently Appeared Person Alarm Stopped")},
    {0x86, QT_TRANSLATE_NOOP("QObject", "Target Capture Alarm Start")},
    {0x87, QT_TRANSLATE_NOOP("QObject", "Target Capture Alarm End")},
    {0x88, QT_TRANSLATE_NOOP("QObject", "Student Standing Alarm Starts")},
    {0x89, QT_TRANSLATE_NOOP("QObject", "Student Standing Alarm Stops")},
    {0x8A, QT_TRANSLATE_NOOP("QObject", "Regional People Counting Alarm")},
    {0x8B, QT_TRANSLATE_NOOP("QObject", "Face Snap Alarm Started")},
    {0x8C, QT_TRANSLATE_NOOP("QObject", "Face Snap Alarm Ended")},
    {0x8F, QT_TRANSLATE_NOOP("QObject", "Perimeter Capture Alarm Started")},
    {0x90, QT_TRANSLATE_NOOP("QObject", "Perimeter Capture Alarm Ended")},
    {0x420, QT_TRANSLATE_NOOP("QObject", "Person Density Detection Start")},
    {0x421, QT_TRANSLATE_NOOP("QObject", "Person Density Detection End")},
    {0x4004, QT_TRANSLATE_NOOP("QObject", "Memory Card Defective")},
    {0x4005, QT_TRANSLATE_NOOP("QObject", "Memory Card Damaged")},
};
static_assert(IsAscending(kDeviceAlarmMinorTypes), "looked up by binary search");

constexpr CodeText kDeviceExceptionMinorTypes[] = {
    {0x21, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {0x22, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {0x23, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {0x24, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {0x25, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {0x28, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {0x29, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {0x2A, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {0x2B, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {0x2C, QT_TRANSLATE_NOOP("QObject", "Smart Analysis Area Exception")},
    {0x2D, QT_TRANSLATE_NOOP("QObject", "Capture Error")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Video Out Standard Mismatch")},
    {0x2F, QT_TRANSLATE_NOOP("QObject", "Input/recording resolution mismatch")},
    {0x30, QT_TRANSLATE_NOOP("QObject", "Decode Subsystem Device Abnormal")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Fan Abnormal")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Fan Resume")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "Subsystem reboot abnormal")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "Start Buzzer")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Net Abnormal")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Memory Abnormal")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "File Abnormal")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Pannel Abnormal")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Pannel Resume")},
    {0x3A, QT_TRANSLATE_NOOP("QObject", "RS485 Device Abnormal")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "RS485 Device Revert")},
    {0x53, QT_TRANSLATE_NOOP("QObject", "Synchronize IPC Password  Exception")},
    {0x54, QT_TRANSLATE_NOOP("QObject", "Skylet Offline Exception")},
    {0x57, QT_TRANSLATE_NOOP("QObject", "Extended circuit board error")},
    {0x58, QT_TRANSLATE_NOOP("QObject", "KMS Extension HDD lost")},
    {0x59, QT_TRANSLATE_NOOP("QObject", "Port Abnormal")},
    {0x60, QT_TRANSLATE_NOOP("QObject", "Camera Image Exception")},
    {0x61, QT_TRANSLATE_NOOP("QObject", "Data HDD Error")},
    {0x62, QT_TRANSLATE_NOOP("QObject", "Smart System Abnormal")},
    {0x70, QT_TRANSLATE_NOOP("QObject", "Device in cluster is offline")},
    {0x71, QT_TRANSLATE_NOOP("QObject", "Configuring NVR in cluster failed")},
    {0x72, QT_TRANSLATE_NOOP("QObject", "Cluster disaster recovery systems is abnormal")},
    {0x73, QT_TRANSLATE_NOOP("QObject", "Cluster HDD is full")},
    {0x74, QT_TRANSLATE_NOOP("QObject", "Cluster Version Exception")},
    {0x75, QT_TRANSLATE_NOOP("QObject", "Number of offline NVR in cluster exceeds the limit")},
    {0x76, QT_TRANSLATE_NOOP("QObject", "Remaining storage period of cluster is insufficient")},
    {0x77, QT_TRANSLATE_NOOP("QObject", "IPC migration failed")},
    {0x78, QT_TRANSLATE_NOOP("QObject", "IP Conflict exception")},
};
static_assert(IsAscending(kDeviceExceptionMinorTypes), "looked up by binary search");

constexpr CodeText kDeviceInformationMinorTypes[] = {
    {0xA1, QT_TRANSLATE_NOOP("QObject", "HDD Information")},
    {0xA2, QT_TRANSLATE_NOOP("QObject", "SMART Information")},
    {0xA3, QT_TRANSLATE_NOOP("QObject", "Start Recording")},
    {0xA4, QT_TRANSLATE_NOOP("QObject", "Stop Recording")},
    {0xA5, QT_TRANSLATE_NOOP("QObject", "Recording Timeout")},
    {0xA6, QT_TRANSLATE_NOOP("QObject", "Device Connect the front-end(IPC,etc.)")},
    {0xA7, QT_TRANSLATE_NOOP("QObject", "Device Disconnect the front-end(IPC,etc.)")},
    {0xA8, QT_TRANSLATE_NOOP("QObject", "Network HDD Information")},
    {0xA9, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
    {0xAA, QT_TRANSLATE_NOOP("QObject", "Server Status Information")},
    {0xAE, QT_TRANSLATE_NOOP("QObject", "ANR Record Started")},
    {0xAF, QT_TRANSLATE_NOOP("QObject", "ANR Record Stopped")},
    {0xB0, QT_TRANSLATE_NOOP("QObject", "Add IP Camera ANR time segment")},
    {0xB1, QT_TRANSLATE_NOOP("QObject", "Delete IP Camera ANR time segment")},
    {0xB3, QT_TRANSLATE_NOOP("QObject", "Start Capture")},
    {0xB4, QT_TRANSLATE_NOOP("QObject", "Stop Capture")},
    {0xB5, QT_TRANSLATE_NOOP("QObject", "Delete Expired Picture Files")},
    {0xC6, QT_TRANSLATE_NOOP("QObject", "Accessories message")},
    {0xC7, QT_TRANSLATE_NOOP("QObject", "KMS Extension HDD Inserting")},
    {0xC9, QT_TRANSLATE_NOOP("QObject", "Smart Board Status")},
    {0xCC, QT_TRANSLATE_NOOP("QObject", "Skylet Operation")},
    {0xCD, QT_TRANSLATE_NOOP("QObject", "Bring NVR in Cluster 0nline")},
    {0xCE, QT_TRANSLATE_NOOP("QObject", "Start Cluster Management Service")},
    {0xCF, QT_TRANSLATE_NOOP("QObject", "Migrate Cluster Business")},
    {0xD0, QT_TRANSLATE_NOOP("QObject", "Cluster Status")},
    {0xD1, QT_TRANSLATE_NOOP("QObject", "Cluster CS Status")},
    {0xD2, QT_TRANSLATE_NOOP("QObject", "Cluster CM Status")},
};
static_assert(IsAscending(kDeviceInformationMinorTypes), "looked up by binary search");

// A field of the SDK record, which need not end in a NUL within its width.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    const void* end = std::memchr(field, '\0', N);
    return std::string(field, end ? static_cast<const char*>(end) : field + N);
}

}  // namespace

QString GetLogTime(NVX_TIME time)
{
    // Wide enough for six values of any 32-bit size.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", int(time.dwYear), int(time.dwMonth),
                  int(time.dwDay), int(time.dwHour), int(time.dwMinute), int(time.dwSecond));
    return QString::fromLatin1(text);
}

QString GetLogMajorType(int major)
{
    return detail::CodeToText(kDeviceMajorTypes, major);
}

QString GetLogMinorType(int major, int minor)
{
    // Indexed by the major type.
    constexpr detail::MinorTypeText kByMajor[] = {nullptr, GetAlarmLogMinorType, GetExceptionLogMinorType,
                                                  GetOperationLogMinorType, GetInformaionLogMinorType};
    return detail::MinorTypeOf(kByMajor, major, minor);
}

QString GetAlarmLogMinorType(int minor)
{
    return detail::CodeToText(kDeviceAlarmMinorTypes, minor);
}

QString GetExceptionLogMinorType(int minor)
{
    return detail::CodeToText(kDeviceExceptionMinorTypes, minor);
}

QString GetInformaionLogMinorType(int minor)
{
    return detail::CodeToText(kDeviceInformationMinorTypes, minor);
}

std::string GetRemoteHostAddr(const NVX_LOG_V30* record)
{
    if (!record)
        return std::string();
    const std::string ipv4 = FieldText(record->sRemoteHostIPv4);
    if (!ipv4.empty() && ipv4 != "0.0.0.0")
        return ipv4;
    const std::string ipv6 = FieldText(record->sRemoteHostIPv6);
    if (ipv6 == "::" || ipv6 == "0:0:0:0:0:0:0:0")
        return std::string();
    return ipv6;
}

}  // namespace com
