#include "ui/RecordSchedule/LocalRecordCfg.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include "RecordScheduleSite.h"

namespace local_record_cfg_test {

using namespace record_schedule_site;
using CorvaGUIToolkit::ScheduleData;
using CorvaGUIToolkit::ScheduleMap;
using Corvane::CLocalRecordCfg;
using Corvane::CRecordScheduleParameter;
using Segments = std::vector<ScheduleData>;
using simsite::Outcome;

constexpr int kContinuous = CorvaGUIToolkit::kContinuousSegment;
constexpr int kEvent = CorvaGUIToolkit::kEventSegment;
constexpr int kCommand = CorvaGUIToolkit::kCommandSegment;

ScheduleData Segment(int startHour, int startMinute, int endHour, int endMinute, int type)
{
    const QTime end = endHour == 24 ? QTime(23, 59, 59) : QTime(endHour, endMinute);
    return ScheduleData{QTime(startHour, startMinute), end, type, 0};
}

NVX_RECORDSCHED Slot(int startHour, int startMinute, int stopHour, int stopMinute, int code)
{
    NVX_RECORDSCHED slot{};
    slot.struRecordTime = NVX_SCHEDTIME{std::uint8_t(startHour), std::uint8_t(startMinute), std::uint8_t(stopHour),
                                        std::uint8_t(stopMinute)};
    slot.byRecordType = std::uint8_t(code);
    return slot;
}

corvane::CameraStruct Camera(int channel, const char* name, int login = kLogin)
{
    corvane::CameraStruct camera;
    camera.UserID = login;
    camera.ChannelNo = channel;
    camera.CameraName = name;
    return camera;
}

// A device whose schedule uses every kind of slot: Monday (day 0) recorded
// whole on motion with slots of its own behind the flag, Tuesday a motion, an
// alarm and a command slot, an empty slot and reserved bytes the device set,
// the other days nothing; a holiday of two slots.
NVX_RECORD_V40 MixedRecord()
{
    NVX_RECORD_V40 record{};
    record.dwSize = sizeof record;
    record.dwRecord = 1;
    record.struRecAllDay[0] = NVX_RECORDDAY{1, 1, {}};
    record.struRecordSched[0][0] = Slot(8, 0, 9, 0, 0);
    record.struRecordSched[1][0] = Slot(0, 0, 6, 0, 1);
    record.struRecordSched[1][1] = Slot(6, 0, 6, 0, 0);
    record.struRecordSched[1][2] = Slot(6, 30, 18, 0, 3);
    record.struRecordSched[1][3] = Slot(22, 0, 24, 0, 5);
    record.struRecordSched[1][2].byRes[4] = 0x5a;
    record.dwPreRecordTime = 5;
    record.dwPostRecordTime = 10;
    record.byAudioRec = 1;
    record.byRes[7] = 0x33;
    return record;
}

tagNVX_HOLIDAY_RECORD MixedHoliday()
{
    tagNVX_HOLIDAY_RECORD holiday{};
    holiday.dwSize = sizeof holiday;
    holiday.struRecordSched[0] = NVX_HOLIDAY_SCHED{{1, 0, 2, 0}, 6, {}};
    holiday.struRecordSched[1] = NVX_HOLIDAY_SCHED{{3, 0, 4, 0}, 0, {}};
    return holiday;
}

class LocalRecordCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { AddCamera(); }
    void TearDown() override
    {
        Site()->Reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

    // Reads channel 1 the way the page does and gives its schedule.
    ScheduleMap Load(int channel = 1)
    {
        EXPECT_TRUE(m_parameter.GetDeviceParameter(kLogin));
        EXPECT_TRUE(m_record.GetChannelRecordParameter(Camera(channel, "Gate")));
        m_record.IsEnableRecord();
        ScheduleMap schedule;
        m_record.GetScheduleTemplateData(schedule);
        return schedule;
    }

    void Save(const ScheduleMap& schedule, int channel = 1)
    {
        m_record.SetEnableRecord(true);
        m_record.SetScheduleTemplateData(schedule);
        ASSERT_TRUE(m_record.SaveParameter(Camera(channel, "Gate")));
    }

    CRecordScheduleParameter m_parameter;
    CLocalRecordCfg m_record{m_parameter};
};

TEST_F(LocalRecordCfgTest, SlotsReadAsSegmentsOfTheirRecordType)
{
    PutDeviceBlock(1008, 1, MixedRecord());
    const ScheduleMap schedule = Load();
    ASSERT_EQ(schedule.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6})) << "no holiday is enabled";
    EXPECT_EQ(schedule[0], Segments{Segment(0, 0, 24, 0, kEvent)}) << "the whole-day flag hides Monday's slots";
    EXPECT_EQ(schedule[1],
              (Segments{Segment(0, 0, 6, 0, kEvent), Segment(6, 30, 18, 0, kEvent), Segment(22, 0, 24, 0, kCommand)}))
        << "06:00 to 06:00 is no segment; 24:00 reads as 23:59:59";
    EXPECT_TRUE(schedule[2].empty());
    EXPECT_TRUE(m_record.IsEnableRecord());
    EXPECT_EQ(m_record.GetAdvanceParam().iPreRecordTime, 5);
    EXPECT_EQ(m_record.GetAdvanceParam().iPostRecordTime, 10);
    EXPECT_TRUE(m_record.GetAdvanceParam().bAudioRecord);
}

TEST_F(LocalRecordCfgTest, AScheduleSavedUnchangedReachesTheDeviceByteForByte)
{
    EnableHoliday(2);
    struct Case
    {
        const char* name;
        NVX_RECORD_V40 record;
        tagNVX_HOLIDAY_RECORD holiday;
    };
    tagNVX_HOLIDAY_RECORD wholeHoliday = DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1);
    wholeHoliday.byRecordType = 3;
    const Case cases[] = {
        {"a new device", DeviceBlock<NVX_RECORD_V40>(1008, 1), DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1)},
        {"a mixed device", MixedRecord(), MixedHoliday()},
        {"an alarm holiday recorded whole", MixedRecord(), wholeHoliday},
    };
    for (const Case& c : cases) {
        PutDeviceBlock(1008, 1, c.record);
        PutDeviceBlock(1252, 1, c.holiday);
        const ScheduleMap schedule = Load();
        EXPECT_TRUE(schedule.contains(7)) << c.name;
        Save(schedule);
        EXPECT_TRUE(SameBytes(DeviceBlock<NVX_RECORD_V40>(1008, 1), c.record)) << c.name;
        EXPECT_TRUE(SameBytes(DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1), c.holiday)) << c.name;
        EXPECT_FALSE(m_record.IsNeedReboot()) << c.name;
    }
}

TEST_F(LocalRecordCfgTest, UnchangedSlotsKeepTheDevicesRecordTypeAndNewEventSlotsAreEventRecording)
{
    PutDeviceBlock(1008, 1, MixedRecord());
    ScheduleMap schedule = Load();
    schedule[1].push_back(Segment(19, 0, 20, 0, kEvent));
    schedule[1][2] = Segment(22, 0, 24, 0, kContinuous);
    Save(schedule);

    const NVX_RECORD_V40 written = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    NVX_RECORDSCHED expected[NVX_MAX_TIMESEGMENT] = {MixedRecord().struRecordSched[1][0],
                                                     MixedRecord().struRecordSched[1][2], Slot(22, 0, 24, 0, 0),
                                                     Slot(19, 0, 20, 0, 13)};
    for (int i = 0; i < NVX_MAX_TIMESEGMENT; ++i)
        EXPECT_TRUE(SameBytes(written.struRecordSched[1][i], expected[i])) << "slot " << i;
    EXPECT_EQ(written.struRecordSched[1][0].byRecordType, 1) << "motion stays motion";
    EXPECT_EQ(written.struRecordSched[1][1].byRecordType, 3) << "alarm stays alarm";
    EXPECT_TRUE(SameBytes(written.struRecAllDay[0], MixedRecord().struRecAllDay[0])) << "Monday was not edited";
    EXPECT_TRUE(SameBytes(written.struRecordSched[0], MixedRecord().struRecordSched[0]));
}

TEST_F(LocalRecordCfgTest, WholeDaysFollowTheDevicesAllDayFlags)
{
    NVX_RECORD_V40 flagsOff{};
    flagsOff.dwRecord = 1;
    NVX_RECORD_V40 mondayFlag = flagsOff;
    mondayFlag.struRecAllDay[0] = NVX_RECORDDAY{1, 1, {}};
    mondayFlag.struRecordSched[0][0] = Slot(8, 0, 9, 0, 1);

    ScheduleMap allContinuous;
    for (int day = 0; day < NVX_MAX_DAYS; ++day)
        allContinuous[day] = Segments{Segment(0, 0, 24, 0, kContinuous)};

    PutDeviceBlock(1008, 1, flagsOff);
    Load();
    Save(allContinuous);
    NVX_RECORD_V40 written = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        EXPECT_EQ(written.struRecAllDay[day].byAllDayRecord, 0) << day;
        EXPECT_TRUE(SameBytes(written.struRecordSched[day][0], Slot(0, 0, 24, 0, 0))) << day;
    }

    PutDeviceBlock(1008, 1, mondayFlag);
    Load();
    Save(allContinuous);
    written = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    EXPECT_EQ(written.struRecAllDay[0].byAllDayRecord, 1);
    EXPECT_EQ(written.struRecAllDay[0].byRecordType, 0) << "Monday records continuously now";
    EXPECT_TRUE(SameBytes(written.struRecordSched[0][0], Slot(8, 0, 9, 0, 1))) << "Monday's own slots stay";

    ScheduleMap partMonday = allContinuous;
    partMonday[0] = Segments{Segment(0, 0, 12, 0, kContinuous)};
    Load();
    Save(partMonday);
    written = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    EXPECT_EQ(written.struRecAllDay[0].byAllDayRecord, 0) << "a day no longer whole loses its flag";
    EXPECT_TRUE(SameBytes(written.struRecordSched[0][0], Slot(0, 0, 12, 0, 0)));
    EXPECT_TRUE(SameBytes(written.struRecordSched[0][1], NVX_RECORDSCHED{}));
}

TEST_F(LocalRecordCfgTest, AScheduleWithoutItsHolidayClearsTheHoliday)
{
    EnableHoliday(0);
    tagNVX_HOLIDAY_RECORD holiday = MixedHoliday();
    holiday.wAllDayRecord = 1;
    PutDeviceBlock(1252, 1, holiday);
    ScheduleMap schedule = Load();
    schedule.remove(7);
    Save(schedule);
    const tagNVX_HOLIDAY_RECORD written = DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1);
    EXPECT_EQ(written.wAllDayRecord, 0);
    for (const NVX_HOLIDAY_SCHED& slot : written.struRecordSched)
        EXPECT_TRUE(SameBytes(slot, NVX_HOLIDAY_SCHED{}));
}

TEST_F(LocalRecordCfgTest, ChangesCountOnlyWhileRecordingIsOn)
{
    NVX_RECORD_V40 disabled = MixedRecord();
    disabled.dwRecord = 0;
    PutDeviceBlock(1008, 1, disabled);
    ScheduleMap schedule = Load();
    ScheduleMap edited = schedule;
    edited[2].push_back(Segment(1, 0, 2, 0, kContinuous));

    EXPECT_FALSE(m_record.IsChanged(false, edited)) << "recording stays off";
    EXPECT_TRUE(m_record.IsChanged(true, schedule)) << "recording switched on";

    PutDeviceBlock(1008, 1, MixedRecord());
    schedule = Load();
    EXPECT_FALSE(m_record.IsChanged(true, schedule));
    EXPECT_TRUE(m_record.IsChanged(true, edited));
    Corvane::RecordAdvanceParam advance = m_record.GetAdvanceParam();
    m_record.SetAdvanceParam(advance);
    EXPECT_FALSE(m_record.IsChanged(true, schedule)) << "the same values are no change";
    advance.iPreRecordTime = 2;
    m_record.SetAdvanceParam(advance);
    EXPECT_TRUE(m_record.IsChanged(true, schedule));
}

TEST_F(LocalRecordCfgTest, AdvancedValuesAreWrittenOnlyWhenChanged)
{
    PutDeviceBlock(1008, 1, MixedRecord());
    const ScheduleMap schedule = Load();
    Corvane::RecordAdvanceParam advance = m_record.GetAdvanceParam();
    advance.iRecordDuration = 30;
    advance.bRedundancy = true;
    m_record.SetAdvanceParam(advance);
    Save(schedule);
    const NVX_RECORD_V40 written = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    EXPECT_EQ(written.dwRecorderDuration, 30u);
    EXPECT_EQ(written.byRedundancyRec, 1);
    EXPECT_EQ(written.dwPreRecordTime, 5u);
    EXPECT_FALSE(m_record.IsChanged(true, schedule)) << "saved values are the new reference";
}

TEST_F(LocalRecordCfgTest, StreamTypeChangesRebootEachDeviceOnce)
{
    Load();
    Corvane::RecordAdvanceParam advance = m_record.GetAdvanceParam();
    advance.iStreamType = 1;
    m_record.SetAdvanceParam(advance);
    ASSERT_TRUE(m_record.CopyParameter({Camera(1, "Gate"), Camera(2, "Yard")}));
    ASSERT_TRUE(m_record.IsNeedReboot());

    QStringList failed;
    m_record.Reboot(failed);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 1);
    EXPECT_FALSE(m_record.IsNeedReboot());

    ASSERT_TRUE(m_record.CopyParameter({Camera(3, "Hall")}));
    Site()->ScriptOutcome("NVX_RebootDVR", Outcome::Failure(17));
    m_record.Reboot(failed);
    EXPECT_EQ(failed, QStringList{"Hall"});
}

TEST_F(LocalRecordCfgTest, FailuresKeepTheDevicesErrorText)
{
    Load();
    const QString deviceError =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfoByCode(
            1, NVX_ERR_UNKNOWN_LOGIN);
    ASSERT_FALSE(deviceError.isEmpty());

    EXPECT_FALSE(m_record.CopyParameter({Camera(1, "Gate", 9), Camera(2, "Yard"), Camera(3, "Hall", 8)}));
    EXPECT_EQ(m_record.m_strLastError, "\nGate: " + deviceError + "\nHall: " + deviceError);

    EXPECT_FALSE(m_record.SaveParameter(Camera(1, "Gate", 9)));
    EXPECT_EQ(m_record.m_strLastError, deviceError);
    EXPECT_FALSE(m_record.GetChannelRecordParameter(Camera(1, "Gate", 9)));
    EXPECT_EQ(m_record.m_strLastError, deviceError);
}

TEST_F(LocalRecordCfgTest, TheDeviceTellsItsSlotsADay)
{
    EXPECT_EQ(m_record.GetTimeSlotNum(), 8) << "before any capability is read";
    simsite::DeviceInfo device = *Site()->FindDevice(kLogin);
    Site()->RemoveDevice(kLogin);
    device.capabilities["RecordAbility"] = "<RecordAbility><timeSlotNum>6</timeSlotNum></RecordAbility>";
    Site()->AddDevice(kLogin, device);
    Load();
    EXPECT_EQ(m_record.GetTimeSlotNum(), 6);
}

// The device record's type decides what the advanced settings offer: the PC
// recorder edition (2301) records neither without a pre-record limit nor audio.
TEST_F(LocalRecordCfgTest, TheAdvancedSettingsFollowTheDeviceType)
{
    const struct
    {
        const char* what;
        std::uint16_t type;
        bool offersNoLimit;
        bool offersAudio;
    } cases[] = {{"a recorder of another type", 0, true, true},
                 {"the PC recorder edition", NVX_DEVICE_TYPE_STORNIX, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_DEVICECFG_V40 device{};
        device.dwSize = sizeof device;
        device.wDevType = c.type;
        PutDeviceBlock(1100, -1, device);
        Load();
        bool noLimit = false;
        bool audio = false;
        CorvaGUIToolkit::CDialogScript::Push(
            {QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                 noLimit = shown.findChild<QComboBox*>("m_pcomboBox_PreRecord")->findText("No Limit") >= 0;
                 audio = !shown.findChild<QComboBox*>("m_pcomboBox_AudioRecord")->isHidden();
             }});
        m_record.AdvanceParamCfg(nullptr);
        EXPECT_EQ(noLimit, c.offersNoLimit);
        EXPECT_EQ(audio, c.offersAudio);
        EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0) << "the settings were shown";
    }
}

}  // namespace local_record_cfg_test
