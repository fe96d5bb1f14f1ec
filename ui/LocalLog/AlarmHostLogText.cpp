// Texts of an alarm host's own log entries. Alarm hosts number their types
// apart from recorders: the same minor code reads differently by major type.

#include "ui/LocalLog/AlarmHostLogText.h"

#include <QtGlobal>

#include "ui/LocalLog/CodeTextTable.h"

namespace com {
namespace {

using detail::CodeText;
using detail::IsAscending;

constexpr CodeText kHostMajorTypes[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "Exception")},
    {3, QT_TRANSLATE_NOOP("QObject", "Operation")},
    {4, QT_TRANSLATE_NOOP("QObject", "Event")},
};
static_assert(IsAscending(kHostMajorTypes), "looked up by binary search");

constexpr CodeText kHostAlarmMinorTypes[] = {
    {0x1, QT_TRANSLATE_NOOP("QObject", "Short-circuits Alarm")},
    {0x2, QT_TRANSLATE_NOOP("QObject", "Break-circuits Alarm")},
    {0x3, QT_TRANSLATE_NOOP("QObject", "Alarm Reset")},
    {0x4, QT_TRANSLATE_NOOP("QObject", "Alarm Recovery")},
    {0x5, QT_TRANSLATE_NOOP("QObject", "Incorrect Password")},
    {0x6, QT_TRANSLATE_NOOP("QObject", "Illegal Card ID")},
    {0x7, QT_TRANSLATE_NOOP("QObject", "Keyboard Tampering")},
    {0x8, QT_TRANSLATE_NOOP("QObject", "Keyboard Tampering Reset")},
    {0x9, QT_TRANSLATE_NOOP("QObject", "Device Tampering")},
    {0xA, QT_TRANSLATE_NOOP("QObject", "Device Tampering Reset")},
    {0xB, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit1")},
    {0xC, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit2")},
    {0xD, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit3")},
    {0xE, QT_TRANSLATE_NOOP("QObject", "Analog signal is below alarm limit4")},
    {0xF, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit1")},
    {0x10, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit2")},
    {0x11, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit3")},
    {0x12, QT_TRANSLATE_NOOP("QObject", "Analog signal is above alarm limit4")},
    {0x13, QT_TRANSLATE_NOOP("QObject", "Press the Emergency Button")},
    {0x14, QT_TRANSLATE_NOOP("QObject", "Reset the Emergency Button")},
    {0x15, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Bandit Alarm")},
    {0x16, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Fire Alarm")},
    {0x17, QT_TRANSLATE_NOOP("QObject", "Virtual Zone Emergency")},
    {0x18, QT_TRANSLATE_NOOP("QObject", "Motion Detection Alarm Starts")},
    {0x19, QT_TRANSLATE_NOOP("QObject", "Motion Detection Alarm Ends")},
    {0x1A, QT_TRANSLATE_NOOP("QObject", "Video Tampering Alarm Starts")},
    {0x1B, QT_TRANSLATE_NOOP("QObject", "Video Tampering Alarm Stops")},
    {0x1C, QT_TRANSLATE_NOOP("QObject", "UPS Alarm")},
    {0x1D, QT_TRANSLATE_NOOP("QObject", "Coulombmeter Alarm")},
    {0x1E, QT_TRANSLATE_NOOP("QObject", "SMPS Alarm")},
    {0x1F, QT_TRANSLATE_NOOP("QObject", "Gas Detection System Alarm")},
    {0x20, QT_TRANSLATE_NOOP("QObject", "Transformer Temperatrue Sensor Alarm")},
    {0x21, QT_TRANSLATE_NOOP("QObject", "Temperature-Humidity Sensor Alarm")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Detector Tamper-proof")},
    {0x2F, QT_TRANSLATE_NOOP("QObject", "Detector Tamper-proof Recovery")},
    {0x30, QT_TRANSLATE_NOOP("QObject", "Emergency Call Help Alarm")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Emergency Call Help Alarm Restore")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "Zone Module Remove")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Zone Module Reset")},
};
static_assert(IsAscending(kHostAlarmMinorTypes), "looked up by binary search");

constexpr CodeText kHostExceptionMinorTypes[] = {
    {0x1, QT_TRANSLATE_NOOP("QObject", "Power On")},
    {0x2, QT_TRANSLATE_NOOP("QObject", "Power Off")},
    {0x3, QT_TRANSLATE_NOOP("QObject", "WDT Reset")},
    {0x4, QT_TRANSLATE_NOOP("QObject", "Battery Voltage Low")},
    {0x5, QT_TRANSLATE_NOOP("QObject", "AC Power Outage")},
    {0x6, QT_TRANSLATE_NOOP("QObject", "AC Recovery")},
    {0x7, QT_TRANSLATE_NOOP("QObject", "RTC Exception")},
    {0x8, QT_TRANSLATE_NOOP("QObject", "Network Disconnection")},
    {0x9, QT_TRANSLATE_NOOP("QObject", "Network Connection Recovery")},
    {0xA, QT_TRANSLATE_NOOP("QObject", "Telephone Disconnection")},
    {0xB, QT_TRANSLATE_NOOP("QObject", "Telephone Connection Recovery")},
    {0xC, QT_TRANSLATE_NOOP("QObject", "Expansion Bus Module Disconnection")},
    {0xD, QT_TRANSLATE_NOOP("QObject", "Expansion Bus Module Connection Recovery")},
    {0xE, QT_TRANSLATE_NOOP("QObject", "Keyboard Bus Module Disconnection")},
    {0xF, QT_TRANSLATE_NOOP("QObject", "Keyboard Bus Module Connection Recovery")},
    {0x10, QT_TRANSLATE_NOOP("QObject", "Analog Signal Sensor Fault")},
    {0x11, QT_TRANSLATE_NOOP("QObject", "Analog Signal Sensor Recovery")},
    {0x12, QT_TRANSLATE_NOOP("QObject", "RS485 Disconnection")},
    {0x13, QT_TRANSLATE_NOOP("QObject", "RS485 Connection Recovery")},
    {0x14, QT_TRANSLATE_NOOP("QObject", "Battery Voltage Recovery")},
    {0x15, QT_TRANSLATE_NOOP("QObject", "Wired Network Exception")},
    {0x16, QT_TRANSLATE_NOOP("QObject", "Wired Network Recovery")},
    {0x17, QT_TRANSLATE_NOOP("QObject", "GPRS Communication Exception")},
    {0x18, QT_TRANSLATE_NOOP("QObject", "GPRS Communication Recovery")},
    {0x19, QT_TRANSLATE_NOOP("QObject", "3G Communication Exception")},
    {0x1A, QT_TRANSLATE_NOOP("QObject", "3G Communication Recovery")},
    {0x1B, QT_TRANSLATE_NOOP("QObject", "SIM Card Exception")},
    {0x1C, QT_TRANSLATE_NOOP("QObject", "SIM Card Recovery")},
    {0x1D, QT_TRANSLATE_NOOP("QObject", "Video Signal Lost")},
    {0x1E, QT_TRANSLATE_NOOP("QObject", "Illegal Login")},
    {0x1F, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {0x20, QT_TRANSLATE_NOOP("QObject", "HD Error")},
    {0x22, QT_TRANSLATE_NOOP("QObject", "IP Address Conflicted")},
    {0x23, QT_TRANSLATE_NOOP("QObject", "Network Disconnected")},
    {0x24, QT_TRANSLATE_NOOP("QObject", "Record Error")},
    {0x25, QT_TRANSLATE_NOOP("QObject", "Video Exception")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD Error")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "USB Communication Exception")},
    {0x28, QT_TRANSLATE_NOOP("QObject", "USB Communication Recovery")},
    {0x29, QT_TRANSLATE_NOOP("QObject", "Printer Exception")},
    {0x2A, QT_TRANSLATE_NOOP("QObject", "Printer Recovery")},
    {0x2B, QT_TRANSLATE_NOOP("QObject", "Partition Communication Error")},
    {0x2C, QT_TRANSLATE_NOOP("QObject", "IPC Disconnected")},
    {0x2D, QT_TRANSLATE_NOOP("QObject", "IPC IP Address Conflicted")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Video Standard Mismatch")},
    {0x30, QT_TRANSLATE_NOOP("QObject", "GPRS module fault")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Telephone module fault")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Wifi abnormal")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "Wifi restore")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "RF abnormal")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "RF restore")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Detector Online")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "Detector Offline")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Detector battery normal")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Detector battery low")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "Zone module loss")},
    {0x3C, QT_TRANSLATE_NOOP("QObject", "Zone module restore")},
};
static_assert(IsAscending(kHostExceptionMinorTypes), "looked up by binary search");

constexpr CodeText kHostOperationMinorTypes[] = {
    {0x1, QT_TRANSLATE_NOOP("QObject", "Arm")},
    {0x2, QT_TRANSLATE_NOOP("QObject", "Disarm")},
    {0x3, QT_TRANSLATE_NOOP("QObject", "Bypass")},
    {0x4, QT_TRANSLATE_NOOP("QObject", "Hostage")},
    {0x5, QT_TRANSLATE_NOOP("QObject", "Local Reboot")},
    {0x6, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {0x7, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {0x8, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {0x9, QT_TRANSLATE_NOOP("QObject", "Restore Default Settings")},
    {0xA, QT_TRANSLATE_NOOP("QObject", "Control Trigger")},
    {0xB, QT_TRANSLATE_NOOP("QObject", "Open The Door")},
    {0xC, QT_TRANSLATE_NOOP("QObject", "Close The Door")},
    {0xD, QT_TRANSLATE_NOOP("QObject", "Turn On The Siren")},
    {0xE, QT_TRANSLATE_NOOP("QObject", "Turn Off The Siren")},
    {0xF, QT_TRANSLATE_NOOP("QObject", "Edit Zone Settings")},
    {0x10, QT_TRANSLATE_NOOP("QObject", "Edit Trigger Settings")},
    {0x11, QT_TRANSLATE_NOOP("QObject", "Edit Analog Quantity Settings")},
    {0x12, QT_TRANSLATE_NOOP("QObject", "Edit RS485 Settings")},
    {0x13, QT_TRANSLATE_NOOP("QObject", "Edit Dailing Settings")},
    {0x14, QT_TRANSLATE_NOOP("QObject", "Add Administrator")},
    {0x15, QT_TRANSLATE_NOOP("QObject", "Edit Administrator Parameters")},
    {0x16, QT_TRANSLATE_NOOP("QObject", "Delete Administrator")},
    {0x17, QT_TRANSLATE_NOOP("QObject", "Add Back-end Operator")},
    {0x18, QT_TRANSLATE_NOOP("QObject", "Edit Back-end Operator Parameters")},
    {0x19, QT_TRANSLATE_NOOP("QObject", "Delete Back-end Operator")},
    {0x1A, QT_TRANSLATE_NOOP("QObject", "Add Front-end Operator")},
    {0x1B, QT_TRANSLATE_NOOP("QObject", "Edit Front-end Operator Paramaters")},
    {0x1C, QT_TRANSLATE_NOOP("QObject", "Delete Front-end Operator")},
    {0x1D, QT_TRANSLATE_NOOP("QObject", "Add Keyboard/Card-Reader User")},
    {0x1E, QT_TRANSLATE_NOOP("QObject", "Delete Keyboard/Card-Reader User")},
    {0x1F, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {0x20, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {0x21, QT_TRANSLATE_NOOP("QObject", "Remote Arming")},
    {0x22, QT_TRANSLATE_NOOP("QObject", "Remote Disarming")},
    {0x23, QT_TRANSLATE_NOOP("QObject", "Edit Host Settings")},
    {0x24, QT_TRANSLATE_NOOP("QObject", "Bypass Recovery")},
    {0x25, QT_TRANSLATE_NOOP("QObject", "Turn On The Trigger")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "Turn Off The Trigger")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "Edit Partition Setting")},
    {0x28, QT_TRANSLATE_NOOP("QObject", "Array ByPass")},
    {0x29, QT_TRANSLATE_NOOP("QObject", "Array ByPass Resume")},
    {0x2A, QT_TRANSLATE_NOOP("QObject", "Edit GPRS Parameters")},
    {0x2B, QT_TRANSLATE_NOOP("QObject", "Edit Network-report Parameters")},
    {0x2C, QT_TRANSLATE_NOOP("QObject", "Edit Uploading Mode Setting")},
    {0x2D, QT_TRANSLATE_NOOP("QObject", "Edit Access Control Parameters")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Start Recording Remotely")},
    {0x2F, QT_TRANSLATE_NOOP("QObject", "Remote Stop Recording")},
    {0x30, QT_TRANSLATE_NOOP("QObject", "Start Transmission")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Stop Transmission")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Start Talking")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "Stop Talking")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "Remote Playback By File")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Remote Playback By Time")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Remote PTZ Control")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Remote File Locking")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Remote File Unlocking")},
    {0x3A, QT_TRANSLATE_NOOP("QObject", "Remote File Export")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "Remote Parameter Import")},
    {0x3C, QT_TRANSLATE_NOOP("QObject", "Remote Export Record File")},
    {0x3D, QT_TRANSLATE_NOOP("QObject", "InsideAlarm")},
    {0x3E, QT_TRANSLATE_NOOP("QObject", "Instant Arm")},
    {0x3F, QT_TRANSLATE_NOOP("QObject", "Automatic Arming")},
    {0x40, QT_TRANSLATE_NOOP("QObject", "Automatic Disarming")},
    {0x41, QT_TRANSLATE_NOOP("QObject", "Keyswitch Zone Arming")},
    {0x42, QT_TRANSLATE_NOOP("QObject", "Keyswitch Zone Disarming")},
    {0x43, QT_TRANSLATE_NOOP("QObject", "Clear Alarm")},
    {0x44, QT_TRANSLATE_NOOP("QObject", "Edit System Fault Setting")},
    {0x45, QT_TRANSLATE_NOOP("QObject", "Edit Event-triggered Trigger Setting")},
    {0x46, QT_TRANSLATE_NOOP("QObject", "Search External Module")},
    {0x47, QT_TRANSLATE_NOOP("QObject", "Re-register External Module")},
    {0x48, QT_TRANSLATE_NOOP("QObject", "Turn off Keyboard Alarm Sound")},
    {0x49, QT_TRANSLATE_NOOP("QObject", "Edit 3G Parameters")},
    {0x4A, QT_TRANSLATE_NOOP("QObject", "Edit Printer Parameter")},
    {0x4D, QT_TRANSLATE_NOOP("QObject", "Scheduled Arming/Disarming Parameters Configuration")},
    {0x4E, QT_TRANSLATE_NOOP("QObject", "Mobilephone Arming")},
    {0x4F, QT_TRANSLATE_NOOP("QObject", "Mobilephone Stay Arming")},
    {0x50, QT_TRANSLATE_NOOP("QObject", "Mobilephone Instant Arming")},
    {0x51, QT_TRANSLATE_NOOP("QObject", "Mobilephone Disarming")},
    {0x52, QT_TRANSLATE_NOOP("QObject", "Mobilephone Alarm Clearing")},
    {0x53, QT_TRANSLATE_NOOP("QObject", "Whitelist Configuration")},
    {0x54, QT_TRANSLATE_NOOP("QObject", "Scheduled Turning on/off Trigger Configuration")},
    {0x55, QT_TRANSLATE_NOOP("QObject", "Capture Configuration")},
    {0x56, QT_TRANSLATE_NOOP("QObject", "Zone Tamper-proof Configuration")},
    {0x57, QT_TRANSLATE_NOOP("QObject", "Remote keyboard upgrade")},
    {0x58, QT_TRANSLATE_NOOP("QObject", "OneTouch away arming")},
    {0x59, QT_TRANSLATE_NOOP("QObject", "OneTouch stay arming")},
    {0x5A, QT_TRANSLATE_NOOP("QObject", "Single partition arming or disarming")},
    {0x5B, QT_TRANSLATE_NOOP("QObject", "Card configuration")},
    {0x5C, QT_TRANSLATE_NOOP("QObject", "Card arming or arming")},
    {0x5D, QT_TRANSLATE_NOOP("QObject", "Expending netcenter configuration")},
    {0x5E, QT_TRANSLATE_NOOP("QObject", "Netcard configuration")},
    {0x5F, QT_TRANSLATE_NOOP("QObject", "DDNS configuration")},
    {0x60, QT_TRANSLATE_NOOP("QObject", "RS485 bus configuration")},
    {0x61, QT_TRANSLATE_NOOP("QObject", "RS485 bus reconfiguration")},
    {0x62, QT_TRANSLATE_NOOP("QObject", "Remote Open Electric Lock")},
    {0x63, QT_TRANSLATE_NOOP("QObject", "Remote Close Electric Lock")},
    {0x64, QT_TRANSLATE_NOOP("QObject", "Local Open Electric Lock")},
    {0x65, QT_TRANSLATE_NOOP("QObject", "Local Close Electric Lock")},
    {0x66, QT_TRANSLATE_NOOP("QObject", "Open Alarm Lamp")},
    {0x67, QT_TRANSLATE_NOOP("QObject", "Close Alarm Lamp")},
    {0x6F, QT_TRANSLATE_NOOP("QObject", "Zone Add Detector")},
    {0x70, QT_TRANSLATE_NOOP("QObject", "Zone Delete Detector")},
    {0x71, QT_TRANSLATE_NOOP("QObject", "Query Detector Signal")},
    {0x72, QT_TRANSLATE_NOOP("QObject", "Query Detector Battery")},
    {0x73, QT_TRANSLATE_NOOP("QObject", "Set Detector Guard")},
    {0x74, QT_TRANSLATE_NOOP("QObject", "Set Detector UnGuard")},
    {0x75, QT_TRANSLATE_NOOP("QObject", "Set Wifi Parameter")},
    {0x76, QT_TRANSLATE_NOOP("QObject", "Open Voice")},
    {0x77, QT_TRANSLATE_NOOP("QObject", "Close Voice")},
    {0x78, QT_TRANSLATE_NOOP("QObject", "Enable Function Key")},
    {0x79, QT_TRANSLATE_NOOP("QObject", "Disable Function Key")},
    {0x7A, QT_TRANSLATE_NOOP("QObject", "Read card")},
    {0x7B, QT_TRANSLATE_NOOP("QObject", "Start broadcast")},
    {0x7C, QT_TRANSLATE_NOOP("QObject", "Stop broadcast")},
    {0x7D, QT_TRANSLATE_NOOP("QObject", "Remote Zone Module Upgrade")},
    {0x7E, QT_TRANSLATE_NOOP("QObject", "Network Module Extend")},
    {0x7F, QT_TRANSLATE_NOOP("QObject", "Add Controller")},
    {0x80, QT_TRANSLATE_NOOP("QObject", "Delete Controller")},
    {0x81, QT_TRANSLATE_NOOP("QObject", "Net work module update")},
    {0xF0, QT_TRANSLATE_NOOP("QObject", "Local Set Device Active")},
    {0xF1, QT_TRANSLATE_NOOP("QObject", "Remote Set Device Active")},
    {0xF2, QT_TRANSLATE_NOOP("QObject", "Local Para Factory Default")},
    {0xF3, QT_TRANSLATE_NOOP("QObject", "Remote Para Factory Default")},
};
static_assert(IsAscending(kHostOperationMinorTypes), "looked up by binary search");

constexpr CodeText kHostEventMinorTypes[] = {
    {0x1, QT_TRANSLATE_NOOP("QObject", "B Code Synchronization")},
    {0x2, QT_TRANSLATE_NOOP("QObject", "SDK Synchronization")},
    {0x3, QT_TRANSLATE_NOOP("QObject", "Timing Self-inspection Synchronization")},
    {0x6, QT_TRANSLATE_NOOP("QObject", "Auto Arming")},
    {0x7, QT_TRANSLATE_NOOP("QObject", "Auto Disarming")},
    {0x8, QT_TRANSLATE_NOOP("QObject", "Turn On the Trigger according to the Schedule")},
    {0x9, QT_TRANSLATE_NOOP("QObject", "Turn Off the Trigger according to the Schedule")},
    {0xA, QT_TRANSLATE_NOOP("QObject", "Failed to automatically arm.")},
    {0xB, QT_TRANSLATE_NOOP("QObject", "Failed to automatically disarm.")},
    {0xC, QT_TRANSLATE_NOOP("QObject", "Failed to turn on the trigger according to the schedule.")},
    {0xD, QT_TRANSLATE_NOOP("QObject", "Failed to turn off the trigger according to the schedule.")},
    {0xE, QT_TRANSLATE_NOOP("QObject", "Mandatory Arming")},
    {0xF, QT_TRANSLATE_NOOP("QObject", "Keyboard locked")},
};
static_assert(IsAscending(kHostEventMinorTypes), "looked up by binary search");

}  // namespace

QString GetAlarmHostLogMajorType(int major)
{
    return detail::CodeToText(kHostMajorTypes, major);
}

QString GetAlarmHostLogMinorType(int major, int minor)
{
    // Indexed by the major type.
    constexpr detail::MinorTypeText kByMajor[] = {nullptr, GetAlarmHostAlarmLogMinorType,
                                                  GetAlarmHostExceptionLogMinorType, GetAlarmHostOperationLogMinorType,
                                                  GetAlarmHostEventLogMinorType};
    return detail::MinorTypeOf(kByMajor, major, minor);
}

QString GetAlarmHostAlarmLogMinorType(int minor)
{
    return detail::CodeToText(kHostAlarmMinorTypes, minor);
}

QString GetAlarmHostExceptionLogMinorType(int minor)
{
    return detail::CodeToText(kHostExceptionMinorTypes, minor);
}

QString GetAlarmHostOperationLogMinorType(int minor)
{
    return detail::CodeToText(kHostOperationMinorTypes, minor);
}

QString GetAlarmHostEventLogMinorType(int minor)
{
    return detail::CodeToText(kHostEventMinorTypes, minor);
}

}  // namespace com
