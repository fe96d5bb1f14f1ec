#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "logical/Alarm/ACSDeviceIntelAlarmPulse.h"
#include "logical/Alarm/DeviceInfoPulse.h"
#include "logical/Alarm/FerrantDeviceIntelAlarmPulse.h"
#include "logical/Alarm/IDSIntelAlarmPulse.h"
#include "logical/Alarm/IntelUrlAlarmPulse.h"
#include "logical/Alarm/ScreenControllerAlarmPulse.h"
#include "logical/Alarm/SkyletAlarmPulse.h"

namespace corvane::test {
namespace alarm_pulse_test {

constexpr std::time_t kTrigger = 1700000000;
constexpr std::uint32_t kUnnumbered = 0xFFFFFFFF;

// Each pulse class, built the way its alarm builds it, with a way to number it.
struct PulseCase
{
    const char* what;
    std::function<std::unique_ptr<IAlarmPulse>()> make;
    std::function<void(IAlarmPulse&, std::uint32_t)> number;
    int kind;
    std::uint32_t firstPulseNo;
};

template <class Pulse, class... Args>
PulseCase Case(const char* what, int kind, std::uint32_t firstPulseNo, Args... args)
{
    return {what, [=] { return std::unique_ptr<IAlarmPulse>(new Pulse(kTrigger, args...)); },
            [](IAlarmPulse& pulse, std::uint32_t no) { dynamic_cast<Pulse&>(pulse).SetPulseNo(no); }, kind,
            firstPulseNo};
}

TEST(AlarmPulseTest, KindTimeAndNumberOfEveryPulseClass)
{
    const std::string url = "http://10.0.0.5/pic/1.jpg";
    const PulseCase cases[] = {
        Case<CIDSIntelAlarmPulse>("intelligent", 0, 0),
        Case<CDeviceInfoPulse>("device information", 1, 0, std::string("disk full")),
        Case<CScreenControllerAlarmPulse>("screen controller", 2, 0),
        Case<CACSDeviceIntelAlarmPulse>("access control", 3, 0),
        Case<CSkyletAlarmPulse>("cloud service", 4, kUnnumbered, url),
        Case<CFerrantDeviceIntelAlarmPulse>("panel brand", 5, 0),
        Case<CIntelUrlAlarmPulse>("intelligent URL", 6, kUnnumbered, url),
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IAlarmPulse> pulse = c.make();
        EXPECT_EQ(pulse->GetPulseKind(), c.kind);
        EXPECT_EQ(pulse->GetTriggerTime(), kTrigger);
        EXPECT_EQ(pulse->GetPulseNo(), c.firstPulseNo);
        c.number(*pulse, 42);
        EXPECT_EQ(pulse->GetPulseNo(), 42u);
        EXPECT_EQ(pulse->GetPulseKind(), c.kind);
        EXPECT_EQ(pulse->GetTriggerTime(), kTrigger);
    }
}

TEST(AlarmPulseTest, TextPulsesAnswerTheirText)
{
    const CDeviceInfoPulse info(kTrigger, "fan stopped");
    const CSkyletAlarmPulse cloud(kTrigger, "https://cloud/pic");
    const CIntelUrlAlarmPulse intel(kTrigger, "");
    EXPECT_EQ(info.GetDeviceInfo(), "fan stopped");
    EXPECT_EQ(cloud.GetSkyletPicURL(), "https://cloud/pic");
    EXPECT_TRUE(intel.GetIntelUrlAlarmURL().empty());
}

TEST(AlarmPulseTest, AssignmentTakesOverNumberTimeAndText)
{
    CSkyletAlarmPulse held(kTrigger, "first");
    held.SetPulseNo(1);
    CSkyletAlarmPulse later(kTrigger + 30, "second");
    later.SetPulseNo(2);
    held = later;
    EXPECT_EQ(held.GetPulseNo(), 2u);
    EXPECT_EQ(held.GetTriggerTime(), kTrigger + 30);
    EXPECT_EQ(held.GetSkyletPicURL(), "second");
}

}  // namespace alarm_pulse_test
}  // namespace corvane::test
