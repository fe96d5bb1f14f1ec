// How the channel, intelligent and device-level alarms take a repeat: which
// alarms count as the same alarm, and which pulses of a repeat each takes over.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AlarmSamples.h"
#include "logical/Alarm/ACSDeviceIntelAlarmPulse.h"
#include "logical/Alarm/DeviceInfoPulse.h"
#include "logical/Alarm/FerrantDeviceIntelAlarmPulse.h"
#include "logical/Alarm/IDSIntelAlarmPulse.h"
#include "logical/Alarm/IntelUrlAlarmPulse.h"
#include "logical/Alarm/ScreenControllerAlarmPulse.h"
#include "logical/Alarm/SkyletAlarmPulse.h"

namespace corvane::test {
namespace alarm_repeats_test {

using namespace alarm_samples;

// A pulse's time, number and text, to compare before and after a copy.
struct PulseState
{
    std::time_t time = 0;
    std::uint32_t number = 0;
    std::string text;

    bool operator==(const PulseState& other) const
    {
        return time == other.time && number == other.number && text == other.text;
    }
};

PulseState StateOf(const IAlarmPulse& pulse)
{
    PulseState state{pulse.GetTriggerTime(), pulse.GetPulseNo(), {}};
    if (const auto* info = dynamic_cast<const IDeviceInfoAlarmPulse*>(&pulse))
        state.text = info->GetDeviceInfo();
    if (const auto* url = dynamic_cast<const IIntelUrlAlarmPulse*>(&pulse))
        state.text = url->GetIntelUrlAlarmURL();
    return state;
}

template <class Pulse, class... Text>
std::unique_ptr<IAlarmPulse> NumberedPulse(std::time_t time, std::uint32_t number, const Text&... text)
{
    auto pulse = std::make_unique<Pulse>(time, text...);
    pulse->SetPulseNo(number);
    return pulse;
}

// A later pulse of every kind, each with its own time and number.
std::vector<std::unique_ptr<IAlarmPulse>> LaterPulses()
{
    std::vector<std::unique_ptr<IAlarmPulse>> pulses;
    pulses.push_back(NumberedPulse<CIDSIntelAlarmPulse>(2000, 10));
    pulses.push_back(NumberedPulse<CDeviceInfoPulse>(2001, 11, std::string("later info")));
    pulses.push_back(NumberedPulse<CScreenControllerAlarmPulse>(2002, 12));
    pulses.push_back(NumberedPulse<CACSDeviceIntelAlarmPulse>(2003, 13));
    pulses.push_back(NumberedPulse<CSkyletAlarmPulse>(2004, 14, std::string("http://cloud/later.jpg")));
    pulses.push_back(NumberedPulse<CFerrantDeviceIntelAlarmPulse>(2005, 15));
    pulses.push_back(NumberedPulse<CIntelUrlAlarmPulse>(2006, 16, std::string("http://10.0.0.9/later.jpg")));
    return pulses;
}

std::vector<Sample> AllSamples()
{
    std::vector<Sample> samples = ChannelSamples();
    for (const Sample& sample : DeviceLevelSamples())
        samples.push_back(sample);
    return samples;
}

TEST(AlarmRepeatsTest, AnAlarmTakesOnlyAPulseOfItsOwnKindAndThenTakesItWhole)
{
    const std::vector<std::unique_ptr<IAlarmPulse>> pulses = LaterPulses();
    for (const Sample& sample : AllSamples()) {
        SCOPED_TRACE(sample.name);
        {
            const AlarmPtr alarm = sample.make();
            EXPECT_FALSE(alarm->CopyAlarmPulse(nullptr));
        }
        for (const auto& given : pulses) {
            SCOPED_TRACE(given->GetPulseKind());
            const AlarmPtr alarm = sample.make();
            const IAlarmPulse* own = alarm->GetLastAlarmPulse();
            const bool fits = own != nullptr && own->GetPulseKind() == given->GetPulseKind();
            const PulseState before = own ? StateOf(*own) : PulseState();
            EXPECT_EQ(alarm->CopyAlarmPulse(given.get()), fits);
            const IAlarmPulse* after = alarm->GetLastAlarmPulse();
            EXPECT_EQ(after, own);
            if (after != nullptr) {
                EXPECT_EQ(StateOf(*after), fits ? StateOf(*given) : before);
            }
        }
    }
}

// A pulse that claims a kind but lacks that kind's interface, as a faulty
// producer could hand over.
class CKindOnlyPulse : public IAlarmPulse
{
public:
    explicit CKindOnlyPulse(int kind) : m_nKind(kind) {}
    int GetPulseKind() const override { return m_nKind; }
    std::time_t GetTriggerTime() const override { return 3000; }
    std::uint32_t GetPulseNo() const override { return 30; }

private:
    int m_nKind;
};

TEST(AlarmRepeatsTest, APulseWithoutItsKindsTextIsRefused)
{
    const CKindOnlyPulse urlKind(IAlarmPulse::IntelUrlPulse);
    const CKindOnlyPulse infoKind(IAlarmPulse::DeviceInfoPulse);
    for (const Sample& sample : AllSamples()) {
        SCOPED_TRACE(sample.name);
        const AlarmPtr alarm = sample.make();
        const IAlarmPulse* own = alarm->GetLastAlarmPulse();
        const PulseState before = own ? StateOf(*own) : PulseState();
        EXPECT_FALSE(alarm->CopyAlarmPulse(&urlKind));
        EXPECT_FALSE(alarm->CopyAlarmPulse(&infoKind));
        if (own != nullptr) {
            EXPECT_EQ(StateOf(*own), before);
        }
    }
}

TEST(AlarmRepeatsTest, TheOpenAlarmShowsTheUrlOfItsLatestRepeat)
{
    const auto urlAlarm = [](const std::string& url) {
        return std::make_unique<CChannelIntelUrlAlarm>(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred,
                                                       kChannelGUID, kChannelName, kPulseTime, url,
                                                       IntelAlarmInfoStruct());
    };
    const auto open = urlAlarm("http://10.0.0.9/first.jpg");
    open->SetPulseNo(1);
    const auto repeat = urlAlarm("http://10.0.0.9/second.jpg");
    repeat->SetPulseNo(2);
    ASSERT_TRUE(CBaseAlarm::CompairAlarms(repeat.get(), open.get()));
    ASSERT_TRUE(open->CopyAlarmPulse(repeat->GetLastAlarmPulse()));
    const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(open->GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), "http://10.0.0.9/second.jpg");
    EXPECT_EQ(pulse->GetPulseNo(), 2u);
}

AlarmPtr Channel(int type, const std::string& channelGUID = kChannelGUID)
{
    return AlarmPtr(new CChannelAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                      kPluginID, kOccurred, channelGUID, kChannelName, kNone, kNone));
}

AlarmPtr ChannelIntel(int type)
{
    return AlarmPtr(new CChannelIntelAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                           kPluginID, kOccurred, kChannelGUID, kChannelName, kPulseTime, kPicID,
                                           kNone));
}

AlarmPtr ChannelUrl(int type)
{
    return AlarmPtr(new CChannelIntelUrlAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                              kPluginID, kOccurred, kChannelGUID, kChannelName, kPulseTime, "u",
                                              IntelAlarmInfoStruct()));
}

AlarmPtr FaceContrast(int type)
{
    return AlarmPtr(new CFaceContrastAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                           kPluginID, kOccurred, kChannelGUID, kChannelName, kPulseTime, "d", kPicID,
                                           {}, {}, IntelAlarmInfoStruct()));
}

AlarmPtr WholeDevice(int type, const std::string& deviceGUID = kDeviceGUID)
{
    return AlarmPtr(new CNoneObjectAlarm(static_cast<Alarm::AlarmType>(type), deviceGUID, kDeviceName, kCategory,
                                         kPluginID, kOccurred));
}

AlarmPtr ScreenController(int type)
{
    return AlarmPtr(new CScreenControllerAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                               kPluginID, kOccurred, kPulseTime, "d",
                                               static_cast<IScreenControllerAlarmDetails::BoardType>(-1), -1));
}

AlarmPtr DeviceInfo(int type)
{
    return AlarmPtr(new CDeviceInfoAlarm(static_cast<Alarm::AlarmType>(type), kDeviceGUID, kDeviceName, kCategory,
                                         kPluginID, kOccurred, "d", kNone, "", "", "", kNone, kNone, "", kNone));
}

AlarmPtr SignalInput(std::uint32_t inputNo)
{
    return AlarmPtr(new CSignalInputAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, inputNo,
                                          "Input", kPulseTime, "d"));
}

AlarmPtr AlarmInput(const std::string& inputGUID)
{
    return AlarmPtr(
        new CAlarmInputAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, inputGUID, "Input"));
}

AlarmPtr SubSystem(std::uint32_t number, const std::string& address = "10.0.0.4")
{
    return AlarmPtr(new CSubSystemAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, number,
                                        "Sub-system", address));
}

AlarmPtr ExtraInfo(const std::string& text)
{
    return AlarmPtr(new CExtraInfoAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, text));
}

template <class AlarmClass>
AlarmPtr Numbered(std::uint32_t number)
{
    return AlarmPtr(new AlarmClass(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, number, "Part"));
}

AlarmPtr BlackList()
{
    return NewFixedType<CBlackListIntelAlarm>(kPicID);
}

AlarmPtr WhiteList()
{
    return NewFixedType<CWhiteListIntelAlarm>(kPicID);
}

struct MergeCase
{
    const char* what;
    std::function<AlarmPtr()> repeat;
    std::function<AlarmPtr()> open;
    bool same;
};

TEST(AlarmRepeatsTest, WhichAlarmsOfTheseClassesRepeatEachOther)
{
    const MergeCase cases[] = {
        {"two channel alarms of one channel", [] { return Channel(3); }, [] { return Channel(3); }, true},
        {"channel alarms of two channels", [] { return Channel(3); }, [] { return Channel(3, "other"); }, false},
        {"channel alarms of two types", [] { return Channel(3); }, [] { return Channel(2); }, false},
        {"a plain and an intelligent channel alarm", [] { return ChannelIntel(15); }, [] { return Channel(15); }, true},
        {"a channel alarm and a URL alarm of one channel", [] { return ChannelUrl(15); }, [] { return Channel(15); },
         false},
        {"two URL alarms", [] { return ChannelUrl(15); }, [] { return ChannelUrl(15); }, true},
        {"a face comparison and a URL alarm", [] { return FaceContrast(15); }, [] { return ChannelUrl(15); }, true},
        {"two stand-up alarms", [] { return NewFixedType<CStandUpAlarm>(kPicID); },
         [] { return NewFixedType<CStandUpAlarm>(kPicID); }, true},
        {"black-list and white-list alarms", BlackList, WhiteList, false},
        {"two whole-device alarms", [] { return WholeDevice(7); }, [] { return WholeDevice(7); }, true},
        {"whole-device alarms of two devices", [] { return WholeDevice(7); }, [] { return WholeDevice(7, "dev-2"); },
         false},
        {"a screen-controller and a whole-device alarm", [] { return ScreenController(7); },
         [] { return WholeDevice(7); }, true},
        {"a device-information and a whole-device alarm", [] { return DeviceInfo(7); }, [] { return WholeDevice(7); },
         false},
        {"two identical device-information alarms", [] { return DeviceInfo(110000); },
         [] { return DeviceInfo(110000); }, false},
        {"two identical signal-input alarms", [] { return SignalInput(8); }, [] { return SignalInput(8); }, false},
        {"two alarms of one alarm input", [] { return AlarmInput("in-1"); }, [] { return AlarmInput("in-1"); }, true},
        {"alarms of two alarm inputs", [] { return AlarmInput("in-1"); }, [] { return AlarmInput("in-2"); }, false},
        {"two alarms of one sub-system", [] { return SubSystem(4); }, [] { return SubSystem(4, "10.0.0.5"); }, true},
        {"alarms of two sub-systems", [] { return SubSystem(4); }, [] { return SubSystem(5); }, false},
        {"a board and a fan of one number", [] { return Numbered<CSubBoardAlarm>(2); },
         [] { return Numbered<CFanAlarm>(2); }, false},
        {"two sensors of one number", [] { return Numbered<CSensorAlarm>(2); },
         [] { return Numbered<CSensorAlarm>(2); }, true},
        {"switches of two numbers", [] { return Numbered<CSwitchAlarm>(1); }, [] { return Numbered<CSwitchAlarm>(2); },
         false},
        {"extra-information alarms of one text", [] { return ExtraInfo("fan 1"); }, [] { return ExtraInfo("fan 1"); },
         true},
        {"extra-information alarms of two texts", [] { return ExtraInfo("fan 1"); }, [] { return ExtraInfo("fan 2"); },
         false},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AlarmPtr repeat = c.repeat();
        const AlarmPtr open = c.open();
        EXPECT_EQ(CBaseAlarm::CompairAlarms(repeat.get(), open.get()), c.same);
    }
}

}  // namespace alarm_repeats_test
}  // namespace corvane::test
