// Every factory whose report is one fixed record, against buffers of the
// wrong length: a short one is dropped and leaves one Error line per device
// and kind; a longer one is dropped by the factories that take only their
// record's size and read as its record by the others, never past it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/AUXAlarmResultFactory.h"
#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"
#include "logical/Alarm/AlarmCVRFactory.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmStorageDetectionFactory.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"
#include "logical/Alarm/CIDAlarmFactory.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Alarm/FaceDetectAlarmFactory.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"
#include "logical/Alarm/GPSAlarmFactory.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"
#include "logical/Alarm/LampAlarmFactory.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"
#include "logical/Alarm/RuleAlarmFactory.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/SensorAlarmFactory.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"
#include "logical/Alarm/SwitchAlarmFactory.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "logical/Alarm/VQDAlarmFactory.h"
#include "logical/Alarm/VQDExAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"
#include "logical/Alarm/VehicleDetectionAlarmFactory.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace fixed_record_factories_test {

using Bytes = std::vector<char>;

// How a factory takes a buffer longer than its record.
enum class Longer
{
    Dropped,  // it takes exactly its record's size
    ReadAsRecord,
    // as ReadAsRecord when the record's first field states the buffer's
    // length, as a device of this kind does
    ReadAsStated,
};

struct FactoryRow
{
    const char* name;
    std::function<std::unique_ptr<CBaseAlarmFactory>()> make;
    int command;
    Longer longer;
    // A record that raises an alarm on the fixture's device.
    Bytes record;
};

template <class Factory, class Record>
FactoryRow Row(const char* name, int command, void (*fill)(Record&), Longer longer = Longer::ReadAsRecord)
{
    Record record{};
    fill(record);
    const char* const bytes = reinterpret_cast<const char*>(&record);
    return {name, [] { return std::unique_ptr<CBaseAlarmFactory>(new Factory()); }, command, longer,
            Bytes(bytes, bytes + sizeof(Record))};
}

template <class Record>
void StateSize(Record& record)
{
    record.dwSize = sizeof(Record);
}

std::vector<FactoryRow> Rows()
{
    constexpr Longer kDropped = Longer::Dropped;
    return {
        Row<CAlarmFactory>(
            "CAlarmFactory", 0x1100, +[](NVX_ALARMINFO& r) { r.dwAlarmType = 7; }, kDropped),
        Row<CAlarmV30Factory>(
            "CAlarmV30Factory", 0x4000, +[](NVX_ALARMINFO_V30& r) { r.dwAlarmType = 7; }, kDropped),
        Row<CSceneChangeAlarmFactory>(
            "CSceneChangeAlarmFactory", 0x1130, +[](NVX_SCENECHANGE_ALARM& r) { r.byChannel = 1; }, kDropped),
        Row<CAudioExceptionAlarmFactory>(
            "CAudioExceptionAlarmFactory", 0x1150,
            +[](NVX_AUDIOEXCEPTION_ALARM& r) {
                r.byAlarmType = 1;
                r.byChannel = 1;
            },
            kDropped),
        Row<CDefocusAlarmFactory>(
            "CDefocusAlarmFactory", 0x1151, +[](NVX_DEFOCUS_ALARM& r) { r.byChannel = 1; }, kDropped),
        Row<CAUXAlarmResultFactory>(
            "CAUXAlarmResultFactory", 0x2820,
            +[](tagNVX_AUX_ALARM_RESULT& r) {
                StateSize(r);
                r.byAlarmType = 1;
                r.dwChannel = 2;
            },
            kDropped),
        Row<CMatrixAlarmResultFactory>(
            "CMatrixAlarmResultFactory", 0x1104, +[](tagNVX_MATRIX_EXCEPTION_ALARM&) {}, kDropped),
        Row<CVQDExAlarmFactory>(
            "CVQDExAlarmFactory", 0x1116,
            +[](NVX_VQD_DIAGNOSE_INFO& r) {
                r.byChannel = 2;
                r.nDiagnoseType = 3;
            },
            kDropped),
        Row<CVQDAlarmFactory>(
            "CVQDAlarmFactory", 0x6000, +[](NVX_VQD_ALARM& r) { r.nChannel = 3; }, kDropped),
        Row<CVCAAlarmFactory>(
            "CVCAAlarmFactory", 0x1102,
            +[](NVX_VCA_ALARM& r) {
                r.wEventType = 31;
                r.byChannel = 1;
            }),
        Row<CFaceContrastAlarmFactory>(
            "CFaceContrastAlarmFactory", 0x2902,
            +[](NVX_VCA_FACESNAP_MATCH_ALARM& r) {
                r.byChannelNo = 1;
                r.byPicTransType = 2;  // no pictures
            }),
        Row<CVanDalproofAlarmFactory>(
            "CVanDalproofAlarmFactory", 0x4013, +[](NVX_VANDALPROOF_ALARM& r) { r.byChannel = 1; }),
        Row<CFaceDetectAlarmFactory>(
            "CFaceDetectAlarmFactory", 0x1106, +[](NVX_FACEDETECT_ALARM& r) { r.byChannel = 2; }),
        Row<CRuleAlarmFactory>(
            "CRuleAlarmFactory", 0x1107,
            +[](NVX_RULE_ALARM& r) {
                r.byChannel = 1;
                r.byRuleCount = 1;
                r.struRules[0].dwEventBit = 0x1;
            }),
        Row<CFaceSnapAlarmResultFactory>(
            "CFaceSnapAlarmResultFactory", 0x1112, +[](NVX_FACESNAP_RESULT& r) { r.byChannel = 3; }),
        Row<CTPSAlarmFactory>(
            "CTPSAlarmFactory", 0x1113,
            +[](NVX_TPS_ALARM& r) {
                r.dwEventType = 1;
                r.byChannel = 3;
            }),
        Row<CAIDAlarmFactory>(
            "CAIDAlarmFactory", 0x1115,
            +[](NVX_AID_ALARM& r) {
                r.dwIncidentType = 4;
                r.byChannel = 2;
            }),
        Row<CVehicleDetectionAlarmResultFactory>(
            "CVehicleDetectionAlarmResultFactory", 0x3050, +[](NVX_VEHICLE_DETECT_RESULT&) {}),
        Row<CBlackWhiteListWithPicAlarmFactory>(
            "CBlackWhiteListWithPicAlarmFactory", 0x3059,
            +[](NVX_VEHICLE_LIST_ALARM& r) {
                r.byListFlag = 1;
                r.dwChannel = 2;
            }),
        Row<CFaceDetectWithPicAlarmFactory>(
            "CFaceDetectWithPicAlarmFactory", 0x4010, +[](NVX_FACEDETECT_WITHPIC_ALARM& r) { r.byChannel = 2; }),
        Row<CShipsDetectionAlarmFactory>(
            "CShipsDetectionAlarmFactory", 0x4521,
            +[](NVX_SHIPSDETECTION_ALARM& r) {
                r.byShipsNum = 1;
                r.byChannel = 2;
            }),
        Row<CFireDetectWithPicAlarmFactory>(
            "CFireDetectWithPicAlarmFactory", 0x4991, +[](NVX_FIREDETECTION_ALARM& r) { r.byChannel = 5; }),
        Row<CFaceThermometryAlarmFactory>(
            "CFaceThermometryAlarmFactory", 0x4994,
            +[](NVX_FACE_THERMOMETRY_ALARM& r) {
                r.dwChannel = 1;
                r.byDetectType = 1;
            }),
        Row<CTemperatureDiffAlarmFactory>(
            "CTemperatureDiffAlarmFactory", 0x5211, +[](NVX_THERMOMETRY_DIFF_ALARM& r) { r.dwChannel = 2; }),
        Row<CTemperatureAlarmFactory>(
            "CTemperatureAlarmFactory", 0x5212, +[](NVX_THERMOMETRY_ALARM& r) { r.dwChannel = 1; }),
        Row<CLampAlarmFactory>(
            "CLampAlarmFactory", 0x6002,
            +[](NVX_LAMP_ALARM& r) {
                r.byLampState = 1;
                r.byChannel = 4;
            }),
        Row<CFaceSnapMatchAlarmFactory>(
            "CFaceSnapMatchAlarmFactory", 0x2902,
            +[](NVX_VCA_FACESNAP_MATCH_ALARM& r) {
                r.byListType = 2;
                r.byChannelNo = 1;
            }),
        Row<CAlarmCVRFactory>(
            "CAlarmCVRFactory", 0x4005,
            +[](tagNVX_CVR_ALARM& r) {
                std::strncpy(r.szFirstType, "disk", sizeof r.szFirstType);
                r.byStatus = 1;
                r.byAlarmLevel = 1;
            }),
        Row<CAlarmCVRDeviceV40Factory>(
            "CAlarmCVRDeviceV40Factory", 0x4009, +[](tagNVX_ALARMINFO_DEV_V40& r) { r.dwAlarmType = 1; }),
        Row<CHotSpareExceptedAlarmFactory>(
            "CHotSpareExceptedAlarmFactory", 0x4006, +[](tagNVX_HOTSPARE_ALARM& r) { StateSize(r); },
            Longer::ReadAsStated),
        Row<CAlarmStorageDetectionFactory>(
            "CAlarmStorageDetectionFactory", 0x4015, +[](tagNVX_STORAGE_DETECTION_ALARM& r) { r.byChannel = 2; }),
        Row<CHostExceptionAlarmFactory>(
            "CHostExceptionAlarmFactory", 0x1123, +[](tagNVX_ALARMHOST_EXCEPTION&) {}),
        Row<CCIDAlarmFactory>(
            "CCIDAlarmFactory", 0x1127, +[](tagNVX_CID_ALARM&) {}),
        Row<CSensorValueUploadAlarmFactory>(
            "CSensorValueUploadAlarmFactory", 0x1120, +[](tagNVX_SENSOR_VALUE_UPLOAD&) {}),
        Row<CSensorAlarmFactory>(
            "CSensorAlarmFactory", 0x1121,
            +[](tagNVX_SENSOR_ALARM& r) {
                StateSize(r);
                r.byAlarmType = 1;
            }),
        Row<CSwitchAlarmFactory>(
            "CSwitchAlarmFactory", 0x1122,
            +[](tagNVX_SWITCH_ALARM& r) {
                StateSize(r);
                r.byAlarmType = 1;
            }),
        Row<CExternalDeviceAlarmFactory>(
            "CExternalDeviceAlarmFactory", 0x1128,
            +[](tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE& r) {
                StateSize(r);
                r.byDevType = 1;
            }),
        Row<CDataUploadAlarmFactory>(
            "CDataUploadAlarmFactory", 0x1129,
            +[](tagNVX_ALARMHOST_DATA_UPLOAD& r) {
                StateSize(r);
                r.byDataType = 1;
                r.byValue2 = 1;
            }),
        Row<CVideoIntercomUploadAlarmFactory>(
            "CVideoIntercomUploadAlarmFactory", 0x1132, +[](tagNVX_VIDEO_INTERCOM_EVENT&) {}),
        Row<CVideoIntercomAlarmFactory>(
            "CVideoIntercomAlarmFactory", 0x1133,
            +[](tagNVX_VIDEO_INTERCOM_ALARM& r) {
                StateSize(r);
                r.byAlarmType = 7;
            }),
        Row<CGPSAlarmFactory>(
            "CGPSAlarmFactory", 0x1202, +[](tagNVX_GPSALARMINFO&) {}),
    };
}

// What a listener was told, less what differs between two runs of one
// report (IDs, pulse numbers, the client's clock).
std::string Told(const std::vector<AlarmEvent>& events)
{
    std::string text;
    for (const AlarmEvent& e : events)
        text += std::to_string(e.kind) + "|" + std::to_string(e.alarmType) + "|" + std::to_string(e.objectType) + "|" +
                e.objectGUID + "|" + e.objectName + "|" + e.deviceGUID + "|" + std::to_string(e.cameraID) + "|" +
                e.relatedHDDNames + "|" + e.url + "|" + std::to_string(e.objectID) + "|" + e.deviceName + "|" +
                e.details + "|" + e.extraInfo + "\n";
    return text;
}

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string Hex(int command)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned int>(command));
    return text;
}

class FixedRecordFactoriesTest : public AlarmSiteTest
{
protected:
    static constexpr const char* kDeviceName = "Mixed Recorder";

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        FillAlarmTranslations([](AlarmTextContext, const char* source) { return std::string(source); });
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    }

    // A device of its own for each login: the log remembers the devices it
    // named for the whole process, so each test names new ones.
    std::string AddDevice(int loginID)
    {
        simsite::DeviceInfo device;
        device.guid =
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(loginID);
        device.name = kDeviceName;
        for (int channel = 1; channel <= 8; ++channel)
            device.channels.push_back({"", channel, "Cam " + std::to_string(channel)});
        device.zones = {{"", 0, "Zone 0"}, {"", 1, "Zone 1"}};
        simsite::ElementInfo wireless{"", 2, "Wireless 2"};
        wireless.type = DevicePlugins::CMarbDeviceManager::kWirelessAlarmInputType;
        device.alarmInputs = {{"", 1, "Input 1"}, wireless};
        EXPECT_TRUE(m_site.AddDevice(loginID, device));
        return device.guid;
    }

    // What the listener was told for the first length bytes of the record,
    // or for the record and as many bytes behind it, in a buffer of just
    // that length; the alarms are ended afterwards.
    std::vector<AlarmEvent> Deliver(CBaseAlarmFactory& factory, int command, Bytes bytes, std::size_t length,
                                    int loginID, char tail = 0)
    {
        bytes.resize(length, tail);
        NVX_ALARMER sender = Sender(loginID);
        factory.ReceiveRawData(command, &sender, bytes.data(), static_cast<unsigned int>(length));
        std::vector<AlarmEvent> events = Cycle();
        Center().ClearAlarm();
        Center().RunCycle();
        m_listener.Take();
        return events;
    }

    static std::string DropLine(int command, const std::string& sender, std::size_t length, std::size_t size,
                                bool exact)
    {
        return "ERROR [AlarmFactory] Alarm report " + Hex(command) + " from " + sender +
               " dropped: " + std::to_string(length) + " bytes where its record needs " +
               (exact ? "exactly " : "at least ") + std::to_string(size) +
               ". Further reports of this kind from it that are dropped for their length "
               "are not logged.";
    }

    static std::string DeviceNamed(const std::string& guid)
    {
        return std::string("device \"") + kDeviceName + "\" (" + guid + ")";
    }
};

// A device sending truncated records leaves one trace per kind, not one per
// report, and the factory never reads past the short buffer.
TEST_F(FixedRecordFactoriesTest, AShortRecordIsDroppedAndLoggedOnce)
{
    int loginID = 100;
    for (const FactoryRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::string guid = AddDevice(++loginID);
        const auto factory = row.make();
        const std::size_t size = row.record.size();
        LogCapture log;
        EXPECT_TRUE(Deliver(*factory, row.command, row.record, size - 1, loginID).empty());
        EXPECT_TRUE(Deliver(*factory, row.command, row.record, size - 1, loginID).empty());
        const std::string text = log.Text();
        EXPECT_EQ(CountOf(text, "[AlarmFactory]"), 1u) << text;
        EXPECT_EQ(
            CountOf(text, DropLine(row.command, DeviceNamed(guid), size - 1, size, row.longer == Longer::Dropped)), 1u)
            << text;
        EXPECT_FALSE(Deliver(*factory, row.command, row.record, size, loginID).empty()) << "the whole record";
    }
}

// Past its record a buffer is left unread: whatever follows the record, the
// alarms are those of the record alone. A factory of one exact size drops
// it, logged once.
TEST_F(FixedRecordFactoriesTest, ALongerBufferIsReadAsItsRecordOrDroppedAndLogged)
{
    int loginID = 100;
    for (const FactoryRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::string guid = AddDevice(++loginID);
        const auto factory = row.make();
        const std::size_t size = row.record.size();
        const std::size_t longer = size + 64;
        Bytes record = row.record;
        if (row.longer == Longer::ReadAsStated) {
            const auto stated = static_cast<std::uint32_t>(longer);
            std::memcpy(record.data(), &stated, sizeof stated);
        }
        const std::string alone = Told(Deliver(*factory, row.command, row.record, size, loginID));
        ASSERT_FALSE(alone.empty());
        LogCapture log;
        const std::string zeros = Told(Deliver(*factory, row.command, record, longer, loginID, '\0'));
        const std::string ones = Told(Deliver(*factory, row.command, record, longer, loginID, '\xFF'));
        const std::string text = log.Text();
        if (row.longer == Longer::Dropped) {
            EXPECT_EQ(zeros, "");
            EXPECT_EQ(ones, "");
            EXPECT_EQ(CountOf(text, "[AlarmFactory]"), 1u) << text;
            EXPECT_EQ(CountOf(text, DropLine(row.command, DeviceNamed(guid), longer, size, true)), 1u) << text;
        } else {
            EXPECT_EQ(zeros, alone);
            EXPECT_EQ(ones, alone);
            EXPECT_EQ(CountOf(text, "[AlarmFactory]"), 0u) << text;
        }
    }
}

// The trace is kept per device and per kind: another device, or another
// kind from the same device, is logged again; a login of no known device is
// named by its number.
TEST_F(FixedRecordFactoriesTest, EachDeviceAndKindIsLoggedOnce)
{
    const std::string first = AddDevice(201);
    const std::string second = AddDevice(202);
    CGPSAlarmFactory gps;
    CAlarmFactory basic;
    const Bytes fix(sizeof(tagNVX_GPSALARMINFO));
    const Bytes alarm(sizeof(NVX_ALARMINFO));
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        Deliver(gps, 0x1202, fix, 10, 201);
        Deliver(gps, 0x1202, fix, 20, 202);
        Deliver(basic, 0x1100, alarm, 300, 201);
        Deliver(gps, 0x1202, fix, 30, 299);
    }
    const std::string text = log.Text();
    EXPECT_EQ(CountOf(text, "[AlarmFactory]"), 4u) << text;
    EXPECT_EQ(CountOf(text, DropLine(0x1202, DeviceNamed(first), 10, 76, false)), 1u) << text;
    EXPECT_EQ(CountOf(text, DropLine(0x1202, DeviceNamed(second), 20, 76, false)), 1u) << text;
    EXPECT_EQ(CountOf(text, DropLine(0x1100, DeviceNamed(first), 300, 216, true)), 1u) << text;
    EXPECT_EQ(CountOf(text, DropLine(0x1202, "login 299 of no known device", 30, 76, false)), 1u) << text;
}

// No sender or no buffer is nothing a device can be told by: dropped
// without a line.
TEST_F(FixedRecordFactoriesTest, NoSenderOrNoBufferIsDroppedSilently)
{
    AddDevice(211);
    CGPSAlarmFactory gps;
    tagNVX_GPSALARMINFO fix{};
    NVX_ALARMER sender = Sender(211);
    LogCapture log;
    gps.ReceiveRawData(0x1202, nullptr, reinterpret_cast<char*>(&fix), 10);
    gps.ReceiveRawData(0x1202, &sender, nullptr, 10);
    EXPECT_TRUE(Cycle().empty());
    EXPECT_EQ(CountOf(log.Text(), "[AlarmFactory]"), 0u) << log.Text();
}

}  // namespace fixed_record_factories_test
}  // namespace corvane::test
