#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"

#include <set>

#include <gtest/gtest.h>

#include "EventListing.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

namespace corvane::test {
namespace alarm_link_ability_convert_test {

using ACC::CAlarmLinkAbilityConvert;
using Names = std::map<int, QString>;
using Keywords = std::vector<std::string>;

QString Name(int iMainType, int iSubType)
{
    return Foundry::CSingleton<ACC::CACSAlarmDataConvert>::Instance()->GetAlarmName(iMainType, iSubType);
}

// The four maps of one call, by main type.
struct Maps
{
    Names byMainType[4];
};

Maps Convert(const Keywords& keywords, Maps maps = {})
{
    CAlarmLinkAbilityConvert::GetAbilityMaps(maps.byMainType[0], maps.byMainType[1], maps.byMainType[2],
                                             maps.byMainType[3], keywords);
    return maps;
}

// Typed from the keyword table, by main type, as it prints: code, then keyword.
const char* const kKeywordListings[4] = {
    R"part(0 "hostAntiDismantle"; 1 "OfflineEcentNearlyFull"; 2 "NetBroken"; 3 "NetRume"; 4 "LowBattery"; )part"
    R"part(5 "BatteryReume"; 6 "ACOff"; 7 "ACResume"; 8 "SDCardFull"; 9 "LinkageCapturePic"; )part"
    R"part(52 "ImageQualityLow"; 53 "FingerPrintQualityLow"; 58 "BatteryElectricLow"; )part"
    R"part(59 "BatteryElectricResume"; 62 "FireButtonTrigger"; 63 "FireButtonResume"; )part"
    R"part(64 "MaintenanceButtonTrigger"; 65 "MaintenanceButtonResume"; 66 "EmergencyButtonTrigger"; )part"
    R"part(67 "EmergencyButtonResume"; 70 "DistractControllerOnLine"; 71 "DistractControllerOffLine"; )part"
    R"part(72 "SubmarinebackCommBreak"; 73 "SubmarinebackCommResume"; 74 "RemoteActualGuard"; )part"
    R"part(75 "RemoteActualUnguard"; 79 "MacDetect"; 91 "ChannelControllerDesmantleAlarm"; )part"
    R"part(92 "ChannelControllerDesmantleResume"; 93 "ChannelControllerFireImportAlarm"; )part"
    R"part(94 "ChannelControllerFireImportResume"; 95 "MotorSensorException"; 96 "CanBusException"; )part"
    R"part(97 "CanBusResume"; 98 "GateTemperatureOverrun"; 99 "IREmitterException"; 100 "IREmitterResume"; )part"
    R"part(101 "LampBoardCommException"; 102 "LampBoardCommResume"; 103 "IRAdaptorBoardCommException"; )part"
    R"part(104 "IRAdaptorBoardCommResume".)part",
    R"part(0 "AlarminShortCircuit"; 1 "AlarminBrokenCircuit"; 2 "AlarminException"; 3 "AlarmResume"; )part"
    R"part(4 "CaseSensorAlarm"; 5 "CaseSensorResume".)part",
    R"part(0 "LeaderCardOpenBegin"; 1 "LeaderCardOpenStop"; 2 "AlwaysOpenBegin"; 3 "AlwaysOpenStop"; )part"
    R"part(4 "AlwaysCloseBegin"; 5 "AlwaysCloseStop"; 6 "LockOpen"; 7 "LockClose"; 8 "DoorButtonPress"; )part"
    R"part(9 "DoorButtonRelease"; 10 "DoorOpenNormal"; 11 "DoorCloseNormal"; 12 "DoorOpenAbnormal"; )part"
    R"part(13 "DoorOpenTimeout"; 14 "RemoteOpenDoor"; 15 "RemoteCloseDoor"; 16 "RemoteAlwaysOpen"; )part"
    R"part(17 "RemoteAlwaysClose"; 18 "NotBelongMultiCard"; 19 "InvalidMultiVerifyPeriod"; )part"
    R"part(20 "MultiVerifySuperRightFail"; 21 "MultiVerifyRemoteRightFail"; 22 "MultiVerifySuccess"; )part"
    R"part(23 "MultiVerifyNeedRemoteOpen"; 24 "MultiVerifySuperRightSuccess"; 25 "MultiVerifyRepeatFail"; )part"
    R"part(26 "MultiVerifyTimeout"; 27 "RemoteCapturePic"; 28 "DoorBellRing"; 41 "RemoteVisitorCallLadder"; )part"
    R"part(42 "RemoteHouseholdCallLadder"; 43 "CallLadderRelayBreak"; 44 "CallLadderRelayClose"; )part"
    R"part(45 "AutoKeyRelayBreak"; 46 "AutoKeyRelayClose"; 47 "KeyControlRelayBreak"; )part"
    R"part(48 "KeyControlRelayClose"; 49 "FirstCardAuthorizeBegin"; 50 "FirstCardAuthorizeEnd"; )part"
    R"part(51 "CallCenter"; 51 "FirstCardOpenWithoutAuthorize"; 52 "LegalMessage"; 53 "IllegalMessage"; )part"
    R"part(54 "SecurityMoudleDesmantleAlarm"; 58 "DoorLockInputShortCircuit"; 59 "DoorLockInputBrokenCircuit"; )part"
    R"part(60 "DoorLockInputException"; 61 "DoorContactInputShortCircuit"; 62 "DoorContactInputBrokenCircuit"; )part"
    R"part(63 "DoorContactInputException"; 64 "OpenButtonInputShortCircuit"; )part"
    R"part(65 "OpenButtonInputBrokenCircuit"; 66 "OpenButtonInputException"; 67 "DoorLockOpenException"; )part"
    R"part(68 "DoorLockOpenTimeout"; 72 "RemoteControlCloseDoor"; 73 "RemoteControlOpenDoor"; )part"
    R"part(74 "RemoteControlAlwaysOpenDoor"; 75 "Trailing"; 76 "ReverseAccess"; 77 "ForceAccess"; )part"
    R"part(78 "ClimbingOverGate"; 79 "PassingTimeout"; 80 "IntrusionAlarm"; 81 "FreeGatePassNotAuth"; )part"
    R"part(82 "DropArmBlock"; 83 "DropArmBlockResume".)part",
    R"part(0 "StressAlarm"; 1 "ReaderDesmantleAlarm"; 2 "LegalCardPass"; 3 "CardAndPasswdPass"; )part"
    R"part(4 "CardAndPasswdFail"; 5 "CardAndPasswdTimeout"; 7 "CardNoRight"; 8 "CardInvalidPeriod"; )part"
    R"part(9 "CardOutofDate"; 10 "InvalidCard"; 11 "AntiSneakFail"; 12 "InterlockDoorNotClose"; )part"
    R"part(13 "FingerprintComparePass"; 14 "FingerprintCompareFail"; 15 "CardFingerprintVerifyPass"; )part"
    R"part(16 "CardFingerprintVerifyFail"; 17 "CardFingerprintVerifyTimeout"; )part"
    R"part(18 "CardFingerprintPasswdVerifyPass"; 19 "CardFingerprintPasswdVerifyFail"; )part"
    R"part(20 "CardFingerprintPasswdVerifyTimeout"; 21 "FingerprintPasswdVerifyPass"; )part"
    R"part(22 "FingerprintPasswdVerifyFail"; 23 "FingerprintPasswdVerifyTimeout"; 24 "FingerprintInexistence"; )part"
    R"part(74 "CardMaxAuthenticateFail"; 78 "FaceAndFpVerifyPass"; 79 "FaceAndFpVerifyFail"; )part"
    R"part(80 "FaceAndFpVerifyTimeout"; 81 "FaceAndPwVerifyPass"; 82 "FaceAndPwVerifyFail"; )part"
    R"part(83 "FaceAndPwVerifyTimeout"; 84 "FaceAndCardVerifyPass"; 85 "FaceAndCardVerifyFail"; )part"
    R"part(86 "FaceAndCardVerifyTimeout"; 87 "FaceAndPwAndFpVerifyPass"; 88 "FaceAndPwAndFpVerifyFail"; )part"
    R"part(89 "FaceAndPwAndFpVerifyTimeout"; 90 "FaceAndCardAndFpVerifyPass"; 91 "FaceAndCardAndFpVerifyFail"; )part"
    R"part(92 "FaceAndCardAndFpVerifyTimeout"; 93 "EmployeeAndFpVerifyPass"; 94 "EmployeeAndFpVerifyFail"; )part"
    R"part(95 "EmployeeAndFpVerifyTimeout"; 96 "EmployeeAndFpAndPwVerifyPass"; )part"
    R"part(97 "EmployeeAndFpAndPwVerifyFail"; 98 "EmployeeAndFpAndPwVerifyTimeout"; 99 "FaceVerifyPass"; )part"
    R"part(100 "FaceVerifyFail"; 101 "EmployeeAndFaceVerifyPass"; 102 "EmployeeAndFaceVerifyFail"; )part"
    R"part(103 "EmployeeAndFaceVerifyTimeout"; 104 "FaceRecognizeFail"; 105 "EmployeeAndPwVerifyPass"; )part"
    R"part(106 "EmployeeAndPwVerifyFail"; 107 "EmployeeAndPwVerifyTimeout"; 108 "DoorOpenOrDormantFail"; )part"
    R"part(109 "AuthPlanDormantFail"; 110 "CardEncryptVerifyFail"; 111 "SubmarinebackReplyFail"; )part"
    R"part(113 "HumanDetectFail"; 117 "PeopleAndIdCardComparePass"; 118 "PeopleAndIdCardCompareFail".)part",
};

TEST(AlarmLinkAbilityConvertTest, EveryKeywordOfTheTableGivesItsOneSubType)
{
    const std::size_t keywordCounts[4] = {41, 6, 67, 62};
    for (int iMainType = 0; iMainType < 4; ++iMainType) {
        const auto entries = ListedEntries(kKeywordListings[iMainType]);
        ASSERT_EQ(keywordCounts[iMainType], entries.size()) << "the listing itself";
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.second);
            const Maps maps = Convert({entry.second});
            for (int other = 0; other < 4; ++other) {
                if (other == iMainType)
                    continue;
                EXPECT_TRUE(maps.byMainType[other].empty()) << "main type " << other;
            }
            const Names expected = {{entry.first, Name(iMainType, entry.first)}};
            EXPECT_EQ(Readable(expected), Readable(maps.byMainType[iMainType]));
            EXPECT_FALSE(Name(iMainType, entry.first).isEmpty());
        }
    }
}

TEST(AlarmLinkAbilityConvertTest, TheWholeTableFillsEachMapWithItsPairsOnce)
{
    Keywords all;
    for (const char* listing : kKeywordListings) {
        for (const auto& entry : ListedEntries(listing))
            all.push_back(entry.second);
    }
    const Maps maps = Convert(all);
    // Door code 51 has two keywords: 175 pairs from 176 keywords.
    const std::size_t pairCounts[4] = {41, 6, 66, 62};
    for (int iMainType = 0; iMainType < 4; ++iMainType) {
        SCOPED_TRACE(iMainType);
        EXPECT_EQ(pairCounts[iMainType], maps.byMainType[iMainType].size());
        for (const auto& entry : maps.byMainType[iMainType])
            EXPECT_EQ(Name(iMainType, entry.first), entry.second) << entry.first;
    }
}

TEST(AlarmLinkAbilityConvertTest, KeywordListsGiveTheirMaps)
{
    const Names filled = {{1, "stale"}, {200, "stale"}};
    const struct
    {
        const char* what;
        Keywords keywords;
        std::set<int> codes[4];
    } cases[] = {
        {"an empty list empties maps that held entries", {}, {}},
        {"a door event alone", {"DoorOpenTimeout"}, {{}, {}, {13}, {}}},
        {"lower case matches nothing", {"dooropentimeout"}, {}},
        {"a blank before matches nothing", {" DoorOpenTimeout"}, {}},
        {"a blank after matches nothing", {"DoorOpenTimeout "}, {}},
        {"a separator entry matches nothing", {";"}, {}},
        {"two keywords of door code 51 give one entry",
         {"CallCenter", "FirstCardOpenWithoutAuthorize"},
         {{}, {}, {51}, {}}},
        {"a repeated keyword gives one entry", {"NetBroken", "NetBroken"}, {{2}, {}, {}, {}}},
        {"a card reader event the editor does not list at first", {"CardMaxAuthenticateFail"}, {{}, {}, {}, {74}}},
        {"unknown keywords among known ones", {"Unknown", "AlarmResume", "", "StressAlarm"}, {{}, {3}, {}, {0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Maps before;
        for (Names& names : before.byMainType)
            names = filled;
        const Maps maps = Convert(c.keywords, before);
        for (int iMainType = 0; iMainType < 4; ++iMainType) {
            Names expected;
            for (int code : c.codes[iMainType])
                expected.emplace(code, Name(iMainType, code));
            EXPECT_EQ(Readable(expected), Readable(maps.byMainType[iMainType])) << "main type " << iMainType;
        }
    }
}

TEST(AlarmLinkAbilityConvertTest, KeywordsTakeTheDictionarysNames)
{
    const Maps maps = Convert({"DoorOpenTimeout", "CallCenter", "CardMaxAuthenticateFail"});
    EXPECT_EQ("Open Door Timed Out", maps.byMainType[2].at(13));
    EXPECT_EQ("First Card open without authorize", maps.byMainType[2].at(51));
    EXPECT_EQ("Card reading failure attempts reaches the upper limit", maps.byMainType[3].at(74));
    // Offered for such a device although the dictionary's linkable list lacks it.
    EXPECT_EQ(0u, Foundry::CSingleton<ACC::CACSAlarmDataConvert>::Instance()->GetLinkSubTypes(3).count(74));
}

}  // namespace alarm_link_ability_convert_test
}  // namespace corvane::test
