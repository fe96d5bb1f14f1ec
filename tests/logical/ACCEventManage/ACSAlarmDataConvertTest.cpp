#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

#include <future>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTranslator>

#include "EventListing.h"
#include "libFoundry/Singleton.h"
#include "support/BuildPaths.h"

namespace corvane::test {
namespace acs_alarm_data_convert_test {

using ACC::CACSAlarmDataConvert;
using Names = std::map<int, QString>;

CACSAlarmDataConvert& Dictionary()
{
    return *Foundry::CSingleton<CACSAlarmDataConvert>::Instance();
}

Names ParseNames(const char* listing)
{
    Names names;
    for (const auto& entry : ListedEntries(listing))
        names.emplace(entry.first, QString::fromStdString(entry.second));
    return names;
}

// Code ranges as the tables list them: "0-9, 52-53, 79".
std::set<int> ParseCodes(const std::string& listing)
{
    std::set<int> codes;
    static const std::regex range(R"re((\d+)(?:-(\d+))?)re");
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), range); it != std::sregex_iterator(); ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        for (int code = first; code <= last; ++code)
            codes.insert(code);
    }
    return codes;
}

std::set<int> Codes(const Names& names)
{
    std::set<int> codes;
    for (const auto& entry : names)
        codes.insert(entry.first);
    return codes;
}

struct MainTypeTable
{
    const char* what;
    int iMainType;
    const char* names;
    std::size_t nameCount;
    const char* linkable;
    std::size_t linkableCount;
    const char* leftOut;
};

// Typed from the tables of the event names, each listing as they print it.
const MainTypeTable kTables[] = {
    {"device events", 0,
     R"part(0 "Device Tampering Alarm"; 1 "No memory"; 2 "Network disconnected"; 3 "Network recovered"; )part"
     R"part(4 "Storage Battery with Low Voltage"; 5 "Storage Battery Voltage Recovery"; )part"
     R"part(6 "Alternating Current Disconnected"; 7 "Alternating Current Recovery"; 8 "SD Card Full Alarm"; )part"
     R"part(9 "Capture Linkage Alarm"; 10 "Cold Startup"; 11 "Restart"; )part"
     R"part(12 "Locally Restore Default Parameters"; 13 "Clear Data"; )part"
     R"part(14 "External Power Supply of Control Box Power Off"; )part"
     R"part(15 "External Power Supply of Control Box Power On"; 16 "Data Corruption"; )part"
     R"part(17 "Access Control Point Parameters Corruption"; 18 "Event Log Damaged"; )part"
     R"part(19 "System Time Initialization"; 20 "System Time Error"; 21 "Recover Anti-tamper Alarm"; )part"
     R"part(22 "Remotely Login"; 23 "Remotely Arming"; 24 "Remotely Disarming"; )part"
     R"part(25 "RS485 Connection Exception"; 26 "RS485 connection Recovery"; 27 "Reset Watchdog "; )part"
     R"part(28 "Local Upgrade"; 29 "Remotely Logout"; 30 "Remotely Reboot"; 31 "Remotely Upgrade"; )part"
     R"part(32 "Remotely Export Configuration File"; 33 "Remotely Import Configuration File"; )part"
     R"part(34 "Remotely Enable Alarm Output Manually"; 35 "Remotely Disable Alarm Output Manually"; )part"
     R"part(36 "Remotely Manual Time Synchronization"; 37 "NTP Auto Time Synchronization"; )part"
     R"part(38 "Remotely Clear Card No"; 39 "Zone Arming"; 40 "Zone Disarming"; )part"
     R"part(41 "Remotely Restore Default Parameters"; 42 "People Counting Alarm"; 43 "QR Code Swiping"; )part"
     R"part(44 "Modify Network Center Configuration"; 45 "Modify GPS Center Configuration"; )part"
     R"part(46 "Modify Central Group Configuration"; 47 "Dismiss Alarm"; 48 "Dismiss Open Door Timeout Alarm"; )part"
     R"part(49 "Button Permitted"; 50 "Button Prohibited"; 51 "Call Center"; 52 "Low Face Image Quality"; )part"
     R"part(53 "Low Fingerprint Image Quality"; 54 "Indicator Off"; 55 "Indicator Resume"; )part"
     R"part(56 "Channel Controller Offline"; 57 "Channel Controller Resume"; 58 "Low Battery Electric"; )part"
     R"part(59 "Battery Electric Resume"; 60 "POS Start Alarm"; 61 "POS End Alarm"; 62 "Fire Button Trigger"; )part"
     R"part(63 "Fire Button Recovery"; 64 "Maintain Button Tigger"; 65 "Maintenance Button Recovery"; )part"
     R"part(66 "Emergency Button Trigger"; 67 "Emergency Button Recovery"; 68 "Distract Controller Alarm"; )part"
     R"part(69 "Distract Controller Alarm Recovery"; 70 "Distract Controller OnLine"; )part"
     R"part(71 "Distract Controller OffLine"; )part"
     R"part(72 "Back to the server and anti submarine communication disconnection"; )part"
     R"part(73 "Back to the server and anti submarine communication recovery"; )part"
     R"part(74 "Remote real-time deployment"; 75 "Remote real-time operation"; 76 "Local Login Lock"; )part"
     R"part(77 "Local Login Unlock"; 78 "Local Login"; 79 "Mac Detect"; 80 "ID card reader not connected"; )part"
     R"part(81 "ID card reader connection recovery"; 82 "Fingerprint module not connected"; )part"
     R"part(83 "Fingerprint module connection recovery"; 84 "Camera not connected"; )part"
     R"part(85 "Camera connection recovery"; 86 "COM port not connected"; 87 "COM port connection recovery"; )part"
     R"part(88 "Equipment not authorized"; 89 "Online witness equipment"; 90 "Witness equipment offline"; )part"
     R"part(91 "Channel controller desmatle alarm"; 92 "Channel controller desmatle resume"; )part"
     R"part(93 "Channel controller fire input alarm"; 94 "Channel controller fire input resume"; )part"
     R"part(95 "Motor sensor exception"; 96 "Can bus exception"; 97 "Can bus resume"; )part"
     R"part(98 "Gate temperature over"; 99 "IR emitter exception"; 100 "IR emitter resume"; )part"
     R"part(101 "Lamp board communication exception"; 102 "Lamp board communication resume"; )part"
     R"part(103 "IR adaptor board communication exception"; 104 "IR adaptor board communication resume".)part",
     105, "0-9, 52-53, 58-59, 62-67, 70-75, 79, 91-104", 41, "10-51, 54-57, 60-61, 68-69, 76-78, 80-90"},
    {"alarm input events", 1,
     R"part(0 "Zone Short Circuited Alarm"; 1 "Zone Disconnected Alarm"; 2 "Zone Exception Alarm"; )part"
     R"part(3 "Zone Alarm Stopped"; 4 "Event Input Alarm"; 5 "Event Input Alarm Recovery"; 6 "IO triggered:In"; )part"
     R"part(7 "IO triggered:Out"; 8 "I/O Input Alarm Started"; 9 "I/O Input Alarm Stopped"; )part"
     R"part(10 "Alarm Output On"; 11 "Alarm Output Off".)part",
     12, "0-5", 6, "6-11"},
    {"door events", 2,
     R"part(0 "Door remaining open when using first card status"; )part"
     R"part(1 "Stop door remaining open when using first card status"; 2 "Remain Open Started"; )part"
     R"part(3 "Remain Open Stopped"; 4 "Remain Closed Started"; 5 "Remain Closed Stopped"; 6 "Unlock Door"; )part"
     R"part(7 "Lock Door"; 8 "Press Button"; 9 "Release Door Button"; 10 "Normal Open"; 11 "Close Door"; )part"
     R"part(12 "The door is opened under external force"; 13 "Open Door Timed Out"; )part"
     R"part(14 "Remotely Open Door via Software"; 15 "Remotely Close Door via Software"; )part"
     R"part(16 "Remotely Set Remain Open via Software"; 17 "Remotely Set Remain Closed via Software"; )part"
     R"part(18 "The card does not belong to multiple authentication group"; )part"
     R"part(19 "The card is not in the multiple authentication duration"; )part"
     R"part(20 "Multiple authentication super password authentication failed"; )part"
     R"part(21 "Multiple authentication remote authentication failed"; 22 "Pass Multiple Authentication"; )part"
     R"part(23 "Wait for Remotely Opening Door"; )part"
     R"part(24 "Multiple Authentication: Super Password Authentication Passed"; )part"
     R"part(25 "Multiple Authentication: Repeat Authentication"; 26 "Multiple Authentication Timed Out"; )part"
     R"part(27 "Remote Capture Alarm"; 28 "Door Bell Ring Alarm"; 29 "Mobile Phone Authentication Failed"; )part"
     R"part(30 "Open Door with Online Status Authentication"; )part"
     R"part(31 "Open Door with Offline Status Authentication"; 32 "Mobile Phone Authentication Passed"; )part"
     R"part(33 "Super Password to be Changed"; 34 "You cannot log in"; 35 "Door Remain Open"; )part"
     R"part(36 "Closing Door Exception"; 37 "Door Secret Alarm"; 38 "Door Working Mode Changed"; )part"
     R"part(39 "Fire relay on the trigger gate often open"; 40 "Fire relay restore normal"; )part"
     R"part(41 "Remote Visitor Call Ladder"; 42 "Remote Household Call Ladder"; 43 "Call Ladder Relay Break"; )part"
     R"part(44 "Call Ladder Relay Close"; 45 "Auto Key Relay Break"; 46 "Auto Key Relay Close"; )part"
     R"part(47 "Key Control Relay Break"; 48 "Key Control Realy Close"; 49 "First Card Authorize Begin"; )part"
     R"part(50 "First Card Authorize End"; 51 "First Card open without authorize"; 52 "Legal Message"; )part"
     R"part(53 "Illegal Message"; 54 "Security Module Anti-Tamper"; 55 "Restore Security Module Anti-Tamper"; )part"
     R"part(56 "Security Module Offline"; 57 "Security Module Online"; 58 "Lock Input Short Circuited Alarm"; )part"
     R"part(59 "Lock Input Break Alarm"; 60 "Lock Input Exception Alarm"; )part"
     R"part(61 "Magnetometer Input Short Circuited Alarm"; 62 "Magnetometer Input Break Alarm"; )part"
     R"part(63 "Magnetometer Input Exception Alarm"; 64 "Button Input Short Circuited Alarm"; )part"
     R"part(65 "Button Input Break Alarm"; 66 "Button Input Exception Alarm"; 67 "Unlock Door Exception"; )part"
     R"part(68 "Unlock Door Timeout"; 71 "Remote control not code operation failed"; )part"
     R"part(72 "Remote control close door"; 73 "Remote control open door"; )part"
     R"part(74 "Remote control always open door"; 75 "Trailing"; 76 "Reverse access"; 77 "Force access"; )part"
     R"part(78 "Climbing over gate"; 79 "Passing timeout"; 80 "Intrusion alarm"; 81 "Free gate pass not auth"; )part"
     R"part(82 "Swing arm block"; 83 "Swing arm block resume".)part",
     82, "0-28, 41-55, 58-68, 71-83", 68, "29-40, 56-57"},
    {"card reader events", 3,
     R"part(0 "Open Door under Duress Alarm"; 1 "Card Reader Anti-Tamper"; 2 "Legal Card Authenticated"; )part"
     R"part(3 "Card and Passcode Authenticated"; 4 "Card and password authentication failed"; )part"
     R"part(5 "Card and password authentication timed out"; 6 "Card and password timed out"; )part"
     R"part(7 "Permission mismatches"; 8 "Duration group error"; 9 "Card No. timed out"; 10 "Invalid Card"; )part"
     R"part(11 "Anti-passback: Invalid Card Swiping"; 12 "The interlocking door is not closed"; )part"
     R"part(13 "Fingerprint/Finger vein authentication passed"; )part"
     R"part(14 "Fingerprint/Finger vein authentication failed"; 15 "Card and fingerprint passed"; )part"
     R"part(16 "Card and fingerprint failed"; 17 "Card and fingerprint timed out"; )part"
     R"part(18 "Card, fingerprint and password passed"; 19 "Card, fingerprint and password failed"; )part"
     R"part(20 "Card, fingerprint and password timed out"; 21 "Fingerprint and password passed"; )part"
     R"part(22 "Fingerprint and password failed"; 23 "Fingerprint and password timed out"; )part"
     R"part(24 "Fingerprint does not exist"; 25 "First Main/Sub/Dual Card"; 26 "Swipe Card when Remain Open"; )part"
     R"part(27 "Temporary Card"; 28 "Visitor Card"; 29 "Attendance Card"; )part"
     R"part(30 "Patrol Card Authentication Passed"; 31 "Door is closed when using card and password"; )part"
     R"part(32 "Master Card"; 33 "Swipe Card When Remain Closed"; 34 "First Card Matched"; )part"
     R"part(35 "Card for Disabled Person"; 36 "Special Card Matched"; 37 "Anti-passback With Card"; )part"
     R"part(38 "AK Valid Card Swipe Device"; 39 "AK The First Card Swipe Device"; 40 "Role Matching Error"; )part"
     R"part(41 "Mobile Phone Authentication Passed"; 42 "Super Password Authentication Passed"; )part"
     R"part(43 "Card No. Error"; 44 "You need to enter the password, not the card number"; )part"
     R"part(45 "Card No. length error"; 46 "Card No. checking error"; 47 "Mifare write back checking error"; )part"
     R"part(48 "Invalid Operation with Incorrect Super Password"; 49 "No Password"; )part"
     R"part(50 "Security Status with Invalid Password"; 51 "Restore Card Reader Anti-Tamper"; )part"
     R"part(52 "Card Reader Offline Alarm"; 53 "Care Reader Offline Alarm Reset"; )part"
     R"part(54 "Holiday permission mismatches"; 55 "Master card and sub-card permission comparison failed"; )part"
     R"part(56 "Double card permission mismatched"; 57 "Patrol Card Permission Error"; )part"
     R"part(58 "Card and password permission mismatched"; 59 "Anti-passing back certificate failed"; )part"
     R"part(60 "Permission denied"; 61 "The duress card permission does not match"; 62 "Permission denied"; )part"
     R"part(63 "Guest Card Permission Error"; 64 "Duration of Patrol Card Error"; 65 "Black List"; )part"
     R"part(66 "Door is not open when using card and password."; )part"
     R"part(67 "The door is not opened when double door interlock."; 68 "Open Door by Legal Card "; )part"
     R"part(69 "Patrol Card Authentication Passed"; 70 "Open door with password"; 71 "Super Card"; )part"
     R"part(72 "Duress card authentication passed"; 73 "Duress Code"; )part"
     R"part(74 "Card reading failure attempts reaches the upper limit"; 75 "Dismiss Code"; )part"
     R"part(76 "Card Reader Permitted"; 77 "Card Reader Prohibited"; 78 "Face and fingerprint passed"; )part"
     R"part(79 "Face and fingerprint failed"; 80 "Face and fingerprint timed out"; )part"
     R"part(81 "Face and password passed"; 82 "Face and password failed"; 83 "Face and password timed out"; )part"
     R"part(84 "Face and card passed"; 85 "Face and card failed"; 86 "Face and card timed out"; )part"
     R"part(87 "Face, password and fingerprint passed"; 88 "Face, password and fingerprint failed"; )part"
     R"part(89 "Face, password and fingerprint timed out"; 90 "Face, card and fingerprint passed"; )part"
     R"part(91 "Face, card and fingerprint failed"; 92 "Face, card and fingerprint timed out"; )part"
     R"part(93 "Job number and fingerprint passed"; 94 "Job number and fingerprint failed"; )part"
     R"part(95 "Job number and fingerprint timed out"; 96 "Job number, fingerprint and password passed"; )part"
     R"part(97 "Job number, fingerprint and password failed"; )part"
     R"part(98 "Job number, fingerprint and password timed out"; 99 "Face passed"; 100 "Face failed"; )part"
     R"part(101 "Job number and face passed"; 102 "Job number and face failed"; )part"
     R"part(103 "Job number and face timed out"; 104 "Face not exist"; 105 "Job number and password passed"; )part"
     R"part(106 "Job number and password failed"; 107 "Job number and password timed out"; )part"
     R"part(108 "The status of the door is normally closed or dormant authentication fails"; )part"
     R"part(109 "Authentication scheme hibernate mode authentication failed"; )part"
     R"part(110 "Card encryption check failed"; 111 "Anti submarine failure response back to the server"; )part"
     R"part(112 "Person in Blacklist"; 113 "Human dectect Failed"; 114 "Relieve Card"; )part"
     R"part(115 "Relieve Card Permission Error"; 116 "Black List Card Permission Error"; )part"
     R"part(117 "People and ID card compare passed"; 118 "People and ID card compare failed".)part",
     119, "0-3, 5-24, 58, 78-111, 113, 117-118", 62, "4, 25-57, 59-77, 112, 114-116"},
};

TEST(ACSAlarmDataConvertTest, EveryNameOfTheTablesIsEnteredExactly)
{
    for (const MainTypeTable& table : kTables) {
        SCOPED_TRACE(table.what);
        const Names expected = ParseNames(table.names);
        ASSERT_EQ(table.nameCount, expected.size()) << "the listing itself";
        EXPECT_EQ(Readable(expected), Readable(Dictionary().GetSubTypes(table.iMainType)));
        for (const auto& entry : expected)
            EXPECT_EQ(entry.second.toStdString(), Dictionary().GetAlarmName(table.iMainType, entry.first).toStdString())
                << entry.first;
    }
}

TEST(ACSAlarmDataConvertTest, LinkableSubTypesAreTheListedCodesWithTheirNames)
{
    for (const MainTypeTable& table : kTables) {
        SCOPED_TRACE(table.what);
        const std::set<int> linkable = ParseCodes(table.linkable);
        ASSERT_EQ(table.linkableCount, linkable.size()) << "the listing itself";
        const Names& links = Dictionary().GetLinkSubTypes(table.iMainType);
        EXPECT_EQ(linkable, Codes(links));
        for (const auto& entry : links)
            EXPECT_EQ(Dictionary().GetAlarmName(table.iMainType, entry.first), entry.second) << entry.first;
        // The codes left out and the linkable ones together are every named code, once.
        std::set<int> all = ParseCodes(table.leftOut);
        for (int code : linkable)
            EXPECT_TRUE(all.insert(code).second) << code << " is listed as left out too";
        EXPECT_EQ(all, Codes(Dictionary().GetSubTypes(table.iMainType)));
    }
}

TEST(ACSAlarmDataConvertTest, NamesKeepTheirBlanksAndMarkersForUnknownPairs)
{
    const struct
    {
        const char* what;
        int iMainType;
        int iSubType;
        const char* name;
    } cases[] = {
        {"trailing blank of device code 27", 0, 27, "Reset Watchdog "},
        {"trailing blank of card reader code 68", 3, 68, "Open Door by Legal Card "},
        {"full stop of card reader code 66", 3, 66, "Door is not open when using card and password."},
        {"door code 51", 2, 51, "First Card open without authorize"},
        {"card reader 30 shares its text", 3, 30, "Patrol Card Authentication Passed"},
        {"with card reader 69", 3, 69, "Patrol Card Authentication Passed"},
        {"card reader 60 shares its text", 3, 60, "Permission denied"},
        {"with card reader 62", 3, 62, "Permission denied"},
        {"door code 69 has no name", 2, 69, ""},
        {"door code 70 has no name", 2, 70, ""},
        {"past the last device code", 0, 105, ""},
        {"negative sub-type", 1, -1, ""},
        {"main type 4", 4, 0, ""},
        {"main type -1", -1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = Dictionary().GetAlarmName(c.iMainType, c.iSubType);
        EXPECT_EQ(QString::fromLatin1(c.name), name);
        EXPECT_FALSE(name.isNull());
    }
}

TEST(ACSAlarmDataConvertTest, MainTypesInCodeOrderAndOneEmptyMapOutsideThem)
{
    const Names expected = {{0, "Device Event"}, {1, "Alarm Input Event"}, {2, "Door Event"}, {3, "Card Reader Event"}};
    EXPECT_EQ(Readable(expected), Readable(Dictionary().GetMainType()));
    EXPECT_EQ(&Dictionary().GetMainType(), &Dictionary().GetMainType()) << "a reference, not a copy";

    const Names& empty = Dictionary().GetSubTypes(4);
    EXPECT_TRUE(empty.empty());
    for (int iMainType : {-1, 4, 1000}) {
        SCOPED_TRACE(iMainType);
        EXPECT_EQ(&empty, &Dictionary().GetSubTypes(iMainType));
        EXPECT_EQ(&empty, &Dictionary().GetLinkSubTypes(iMainType));
    }
}

TEST(ACSAlarmDataConvertTest, SubAlarmNameLooksUpAnyMap)
{
    const Names names = {{3, "three"}, {7, "seven"}};
    EXPECT_EQ("seven", ACC::GetSubAlarmName(names, 7));
    EXPECT_EQ("", ACC::GetSubAlarmName(names, 4));
    EXPECT_FALSE(ACC::GetSubAlarmName(names, 4).isNull());
    EXPECT_EQ("", ACC::GetSubAlarmName(Names(), 0));
}

TEST(ACSAlarmDataConvertTest, ThreadsAskingAtOnceShareOneDictionary)
{
    auto first = std::async(std::launch::async, [] { return Foundry::CSingleton<CACSAlarmDataConvert>::Instance(); });
    auto second = std::async(std::launch::async, [] { return Foundry::CSingleton<CACSAlarmDataConvert>::Instance(); });
    EXPECT_EQ(first.get(), second.get());
}

TEST(ACSAlarmDataConvertTest, ATranslatorInstalledLaterChangesNoText)
{
    Dictionary();
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("ACSAlarmDataConvertTest"), TestTranslationDir()));
    QCoreApplication::installTranslator(&french);
    // The catalogue itself answers, so the dictionary could have taken it.
    EXPECT_EQ(QString::fromUtf8("Événement de porte"),
              QCoreApplication::translate("CACSAlarmDataConvert", "Door Event"));
    EXPECT_EQ("Door Event", Dictionary().GetMainType().at(2));
    EXPECT_EQ("Reset Watchdog ", Dictionary().GetAlarmName(0, 27));
    EXPECT_EQ("Open Door Timed Out", Dictionary().GetLinkSubTypes(2).at(13));
    QCoreApplication::removeTranslator(&french);
}

}  // namespace acs_alarm_data_convert_test
}  // namespace corvane::test
