#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

#include <initializer_list>

#include <QCoreApplication>

namespace ACC {

namespace {

// Source texts of the event names, in the context their catalogue entries use.
// They are the built-in language: kept exactly, trailing blanks included.
constexpr char kContext[] = "CACSAlarmDataConvert";

struct NameEntry
{
    int iCode;
    const char* text;
};

struct CodeRange
{
    int iFirst;
    int iLast;
};

constexpr NameEntry kMainTypeNames[] = {
    {0, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Device Event")},
    {1, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Input Event")},
    {2, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Event")},
    {3, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Event")},
};

constexpr NameEntry kDeviceEventNames[] = {
    {0, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Device Tampering Alarm")},
    {1, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "No memory")},
    {2, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Network disconnected")},
    {3, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Network recovered")},
    {4, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Storage Battery with Low Voltage")},
    {5, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Storage Battery Voltage Recovery")},
    {6, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alternating Current Disconnected")},
    {7, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alternating Current Recovery")},
    {8, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "SD Card Full Alarm")},
    {9, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Capture Linkage Alarm")},
    {10, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Cold Startup")},
    {11, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restart")},
    {12, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Locally Restore Default Parameters")},
    {13, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Clear Data")},
    {14, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "External Power Supply of Control Box Power Off")},
    {15, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "External Power Supply of Control Box Power On")},
    {16, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Data Corruption")},
    {17, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Access Control Point Parameters Corruption")},
    {18, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Log Damaged")},
    {19, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "System Time Initialization")},
    {20, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "System Time Error")},
    {21, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Recover Anti-tamper Alarm")},
    {22, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Login")},
    {23, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Arming")},
    {24, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Disarming")},
    {25, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "RS485 Connection Exception")},
    {26, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "RS485 connection Recovery")},
    {27, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Reset Watchdog ")},
    {28, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Upgrade")},
    {29, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Logout")},
    {30, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Reboot")},
    {31, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Upgrade")},
    {32, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Export Configuration File")},
    {33, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Import Configuration File")},
    {34, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Enable Alarm Output Manually")},
    {35, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Disable Alarm Output Manually")},
    {36, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Manual Time Synchronization")},
    {37, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "NTP Auto Time Synchronization")},
    {38, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Clear Card No")},
    {39, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Arming")},
    {40, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Disarming")},
    {41, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Restore Default Parameters")},
    {42, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People Counting Alarm")},
    {43, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "QR Code Swiping")},
    {44, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify Network Center Configuration")},
    {45, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify GPS Center Configuration")},
    {46, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify Central Group Configuration")},
    {47, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Alarm")},
    {48, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Open Door Timeout Alarm")},
    {49, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Permitted")},
    {50, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Prohibited")},
    {51, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Center")},
    {52, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Face Image Quality")},
    {53, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Fingerprint Image Quality")},
    {54, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Indicator Off")},
    {55, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Indicator Resume")},
    {56, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel Controller Offline")},
    {57, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel Controller Resume")},
    {58, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Battery Electric")},
    {59, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Battery Electric Resume")},
    {60, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "POS Start Alarm")},
    {61, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "POS End Alarm")},
    {62, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire Button Trigger")},
    {63, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire Button Recovery")},
    {64, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Maintain Button Tigger")},
    {65, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Maintenance Button Recovery")},
    {66, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Emergency Button Trigger")},
    {67, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Emergency Button Recovery")},
    {68, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller Alarm")},
    {69, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller Alarm Recovery")},
    {70, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller OnLine")},
    {71, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller OffLine")},
    {72,
     QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Back to the server and anti submarine communication disconnection")},
    {73, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Back to the server and anti submarine communication recovery")},
    {74, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote real-time deployment")},
    {75, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote real-time operation")},
    {76, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login Lock")},
    {77, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login Unlock")},
    {78, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login")},
    {79, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mac Detect")},
    {80, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "ID card reader not connected")},
    {81, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "ID card reader connection recovery")},
    {82, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint module not connected")},
    {83, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint module connection recovery")},
    {84, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Camera not connected")},
    {85, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Camera connection recovery")},
    {86, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "COM port not connected")},
    {87, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "COM port connection recovery")},
    {88, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Equipment not authorized")},
    {89, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Online witness equipment")},
    {90, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Witness equipment offline")},
    {91, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller desmatle alarm")},
    {92, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller desmatle resume")},
    {93, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller fire input alarm")},
    {94, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller fire input resume")},
    {95, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Motor sensor exception")},
    {96, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Can bus exception")},
    {97, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Can bus resume")},
    {98, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Gate temperature over")},
    {99, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR emitter exception")},
    {100, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR emitter resume")},
    {101, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lamp board communication exception")},
    {102, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lamp board communication resume")},
    {103, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR adaptor board communication exception")},
    {104, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR adaptor board communication resume")},
};

constexpr NameEntry kAlarmInEventNames[] = {
    {0, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Short Circuited Alarm")},
    {1, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Disconnected Alarm")},
    {2, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Exception Alarm")},
    {3, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Alarm Stopped")},
    {4, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Input Alarm")},
    {5, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Input Alarm Recovery")},
    {6, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IO triggered:In")},
    {7, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IO triggered:Out")},
    {8, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "I/O Input Alarm Started")},
    {9, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "I/O Input Alarm Stopped")},
    {10, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Output On")},
    {11, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Output Off")},
};

constexpr NameEntry kDoorEventNames[] = {
    {0, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door remaining open when using first card status")},
    {1, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Stop door remaining open when using first card status")},
    {2, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Open Started")},
    {3, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Open Stopped")},
    {4, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Closed Started")},
    {5, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Closed Stopped")},
    {6, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door")},
    {7, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Door")},
    {8, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Press Button")},
    {9, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Release Door Button")},
    {10, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Normal Open")},
    {11, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Close Door")},
    {12, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The door is opened under external force")},
    {13, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door Timed Out")},
    {14, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Open Door via Software")},
    {15, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Close Door via Software")},
    {16, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Set Remain Open via Software")},
    {17, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Set Remain Closed via Software")},
    {18, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The card does not belong to multiple authentication group")},
    {19, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The card is not in the multiple authentication duration")},
    {20, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple authentication super password authentication failed")},
    {21, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple authentication remote authentication failed")},
    {22, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Pass Multiple Authentication")},
    {23, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Wait for Remotely Opening Door")},
    {24, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication: Super Password Authentication Passed")},
    {25, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication: Repeat Authentication")},
    {26, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication Timed Out")},
    {27, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Capture Alarm")},
    {28, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Bell Ring Alarm")},
    {29, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Failed")},
    {30, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door with Online Status Authentication")},
    {31, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door with Offline Status Authentication")},
    {32, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Passed")},
    {33, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Password to be Changed")},
    {34, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "You cannot log in")},
    {35, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Remain Open")},
    {36, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Closing Door Exception")},
    {37, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Secret Alarm")},
    {38, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Working Mode Changed")},
    {39, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire relay on the trigger gate often open")},
    {40, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire relay restore normal")},
    {41, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Visitor Call Ladder")},
    {42, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Household Call Ladder")},
    {43, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Ladder Relay Break")},
    {44, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Ladder Relay Close")},
    {45, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Auto Key Relay Break")},
    {46, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Auto Key Relay Close")},
    {47, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Key Control Relay Break")},
    {48, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Key Control Realy Close")},
    {49, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Authorize Begin")},
    {50, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Authorize End")},
    {51, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card open without authorize")},
    {52, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Legal Message")},
    {53, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Illegal Message")},
    {54, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Anti-Tamper")},
    {55, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restore Security Module Anti-Tamper")},
    {56, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Offline")},
    {57, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Online")},
    {58, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Short Circuited Alarm")},
    {59, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Break Alarm")},
    {60, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Exception Alarm")},
    {61, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Short Circuited Alarm")},
    {62, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Break Alarm")},
    {63, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Exception Alarm")},
    {64, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Short Circuited Alarm")},
    {65, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Break Alarm")},
    {66, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Exception Alarm")},
    {67, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door Exception")},
    {68, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door Timeout")},
    {71, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control not code operation failed")},
    {72, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control close door")},
    {73, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control open door")},
    {74, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control always open door")},
    {75, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Trailing")},
    {76, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Reverse access")},
    {77, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Force access")},
    {78, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Climbing over gate")},
    {79, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Passing timeout")},
    {80, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Intrusion alarm")},
    {81, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Free gate pass not auth")},
    {82, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swing arm block")},
    {83, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swing arm block resume")},
};

constexpr NameEntry kCardReaderEventNames[] = {
    {0, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door under Duress Alarm")},
    {1, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Anti-Tamper")},
    {2, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Legal Card Authenticated")},
    {3, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and Passcode Authenticated")},
    {4, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password authentication failed")},
    {5, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password authentication timed out")},
    {6, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password timed out")},
    {7, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission mismatches")},
    {8, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duration group error")},
    {9, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. timed out")},
    {10, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Invalid Card")},
    {11, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passback: Invalid Card Swiping")},
    {12, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The interlocking door is not closed")},
    {13, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint/Finger vein authentication passed")},
    {14, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint/Finger vein authentication failed")},
    {15, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint passed")},
    {16, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint failed")},
    {17, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint timed out")},
    {18, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password passed")},
    {19, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password failed")},
    {20, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password timed out")},
    {21, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password passed")},
    {22, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password failed")},
    {23, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password timed out")},
    {24, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint does not exist")},
    {25, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Main/Sub/Dual Card")},
    {26, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swipe Card when Remain Open")},
    {27, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Temporary Card")},
    {28, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Visitor Card")},
    {29, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Attendance Card")},
    {30, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Authentication Passed")},
    {31, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door is closed when using card and password")},
    {32, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Master Card")},
    {33, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swipe Card When Remain Closed")},
    {34, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Matched")},
    {35, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card for Disabled Person")},
    {36, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Special Card Matched")},
    {37, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passback With Card")},
    {38, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "AK Valid Card Swipe Device")},
    {39, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "AK The First Card Swipe Device")},
    {40, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Role Matching Error")},
    {41, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Passed")},
    {42, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Password Authentication Passed")},
    {43, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. Error")},
    {44, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "You need to enter the password, not the card number")},
    {45, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. length error")},
    {46, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. checking error")},
    {47, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mifare write back checking error")},
    {48, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Invalid Operation with Incorrect Super Password")},
    {49, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "No Password")},
    {50, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Status with Invalid Password")},
    {51, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restore Card Reader Anti-Tamper")},
    {52, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Offline Alarm")},
    {53, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Care Reader Offline Alarm Reset")},
    {54, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Holiday permission mismatches")},
    {55, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Master card and sub-card permission comparison failed")},
    {56, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Double card permission mismatched")},
    {57, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Permission Error")},
    {58, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password permission mismatched")},
    {59, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passing back certificate failed")},
    {60, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission denied")},
    {61, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The duress card permission does not match")},
    {62, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission denied")},
    {63, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Guest Card Permission Error")},
    {64, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duration of Patrol Card Error")},
    {65, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Black List")},
    {66, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door is not open when using card and password.")},
    {67, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The door is not opened when double door interlock.")},
    {68, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door by Legal Card ")},
    {69, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Authentication Passed")},
    {70, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open door with password")},
    {71, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Card")},
    {72, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duress card authentication passed")},
    {73, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duress Code")},
    {74, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card reading failure attempts reaches the upper limit")},
    {75, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Code")},
    {76, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Permitted")},
    {77, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Prohibited")},
    {78, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint passed")},
    {79, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint failed")},
    {80, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint timed out")},
    {81, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password passed")},
    {82, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password failed")},
    {83, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password timed out")},
    {84, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card passed")},
    {85, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card failed")},
    {86, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card timed out")},
    {87, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint passed")},
    {88, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint failed")},
    {89, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint timed out")},
    {90, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint passed")},
    {91, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint failed")},
    {92, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint timed out")},
    {93, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint passed")},
    {94, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint failed")},
    {95, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint timed out")},
    {96, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password passed")},
    {97, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password failed")},
    {98, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password timed out")},
    {99, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face passed")},
    {100, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face failed")},
    {101, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face passed")},
    {102, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face failed")},
    {103, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face timed out")},
    {104, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face not exist")},
    {105, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password passed")},
    {106, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password failed")},
    {107, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password timed out")},
    {108, QT_TRANSLATE_NOOP("CACSAlarmDataConvert",
                            "The status of the door is normally closed or dormant authentication fails")},
    {109, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Authentication scheme hibernate mode authentication failed")},
    {110, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card encryption check failed")},
    {111, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti submarine failure response back to the server")},
    {112, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Person in Blacklist")},
    {113, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Human dectect Failed")},
    {114, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Relieve Card")},
    {115, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Relieve Card Permission Error")},
    {116, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Black List Card Permission Error")},
    {117, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People and ID card compare passed")},
    {118, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People and ID card compare failed")},
};

// The sub-types a linkage may start from, by main type.
constexpr CodeRange kLinkDeviceEvents[] = {{0, 9}, {52, 53}, {58, 59}, {62, 67}, {70, 75}, {79, 79}, {91, 104}};
constexpr CodeRange kLinkAlarmInEvents[] = {{0, 5}};
constexpr CodeRange kLinkDoorEvents[] = {{0, 28}, {41, 55}, {58, 68}, {71, 83}};
constexpr CodeRange kLinkCardReaderEvents[] = {{0, 3}, {5, 24}, {58, 58}, {78, 111}, {113, 113}, {117, 118}};

template <std::size_t N>
void FillNames(std::map<int, QString>& names, const NameEntry (&entries)[N])
{
    for (const NameEntry& entry : entries)
        names.emplace(entry.iCode, QCoreApplication::translate(kContext, entry.text));
}

// A linkable entry shares the text of its name entry.
template <std::size_t N>
void FillLinkable(std::map<int, QString>& linkable, const std::map<int, QString>& names, const CodeRange (&ranges)[N])
{
    for (const CodeRange& range : ranges) {
        for (int iCode = range.iFirst; iCode <= range.iLast; ++iCode) {
            const auto found = names.find(iCode);
            if (found != names.end())
                linkable.emplace(iCode, found->second);
        }
    }
}

// The map of main type 0-3 among four, in main-type order; the fallback otherwise.
const std::map<int, QString>& ByMainType(int iMainType, std::initializer_list<const std::map<int, QString>*> maps,
                                         const std::map<int, QString>& fallback)
{
    return static_cast<unsigned>(iMainType) < maps.size() ? *maps.begin()[iMainType] : fallback;
}

}  // namespace

CACSAlarmDataConvert::CACSAlarmDataConvert()
{
    FillNames(m_mapMainType, kMainTypeNames);
    FillNames(m_mapDeviceEvent, kDeviceEventNames);
    FillLinkable(m_mapLinkDeviceEvent, m_mapDeviceEvent, kLinkDeviceEvents);
    FillNames(m_mapAlarmInEvent, kAlarmInEventNames);
    FillLinkable(m_mapLinkAlarmInEvent, m_mapAlarmInEvent, kLinkAlarmInEvents);
    FillNames(m_mapDoorEvent, kDoorEventNames);
    FillLinkable(m_mapLinkDoorEvent, m_mapDoorEvent, kLinkDoorEvents);
    FillNames(m_mapCardReaderEvent, kCardReaderEventNames);
    FillLinkable(m_mapLinkCardReaderEvent, m_mapCardReaderEvent, kLinkCardReaderEvents);
}

const std::map<int, QString>& CACSAlarmDataConvert::GetMainType()
{
    return m_mapMainType;
}

const std::map<int, QString>& CACSAlarmDataConvert::GetSubTypes(int iMainType)
{
    return Names(iMainType);
}

const std::map<int, QString>& CACSAlarmDataConvert::GetLinkSubTypes(int iMainType)
{
    return ByMainType(iMainType,
                      {&m_mapLinkDeviceEvent, &m_mapLinkAlarmInEvent, &m_mapLinkDoorEvent, &m_mapLinkCardReaderEvent},
                      m_mapEmpty);
}

QString CACSAlarmDataConvert::GetAlarmName(int iMainType, int iSubType) const
{
    return GetSubAlarmName(Names(iMainType), iSubType);
}

const std::map<int, QString>& CACSAlarmDataConvert::Names(int iMainType) const
{
    return ByMainType(iMainType, {&m_mapDeviceEvent, &m_mapAlarmInEvent, &m_mapDoorEvent, &m_mapCardReaderEvent},
                      m_mapEmpty);
}

QString GetSubAlarmName(const std::map<int, QString>& names, int iCode)
{
    const auto found = names.find(iCode);
    return found != names.end() ? found->second : QString("");
}

}  // namespace ACC
