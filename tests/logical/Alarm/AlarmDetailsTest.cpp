#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "logical/Alarm/ACSAlarmDetails.h"
#include "logical/Alarm/BlackWhiteListAlarmDetails.h"
#include "logical/Alarm/DeviceInfoAlarmDetails.h"
#include "logical/Alarm/FaceContrastAlarmDetails.h"
#include "logical/Alarm/FaceSnapAlarmDetails.h"
#include "logical/Alarm/FaceSnapBlackWhiteListAlarmDetails.h"
#include "logical/Alarm/FaceThermometryAlarmDetails.h"
#include "logical/Alarm/FerrantAlarmDetails.h"
#include "logical/Alarm/HighFrequencyAlarmDetails.h"
#include "logical/Alarm/HumanSnapAlarmDetails.h"
#include "logical/Alarm/LampAlarmDetails.h"
#include "logical/Alarm/MixedTrafficDetectionAlarmDetails.h"
#include "logical/Alarm/PanoramicLinkageAlarmDetails.h"
#include "logical/Alarm/PeopleCountAlarmDetails.h"
#include "logical/Alarm/PersonDensityDetails.h"
#include "logical/Alarm/ScreenControllerAlarmDetails.h"
#include "logical/Alarm/ShipsDetectionAlarmDetails.h"
#include "logical/Alarm/SkyletAlarmDetails.h"
#include "logical/Alarm/SmokeForeDetecionAlarmDetails.h"
#include "logical/Alarm/StandUpAlarmDetails.h"
#include "logical/Alarm/StorageAlarmDetails.h"
#include "logical/Alarm/TemperatureAlarmDetails.h"
#include "logical/Alarm/TemperatureDiffAlarmDetails.h"
#include "logical/Alarm/VQDAlarmDetails.h"
#include "logical/Alarm/VehicleDetectionAlarmDetails.h"

namespace corvane::test {
namespace alarm_details_test {

// Each details class built with a text, and whether it is its kind's interface.
struct DetailsCase
{
    const char* what;
    std::function<std::unique_ptr<IAlarmDetails>(const std::string&)> make;
    std::function<bool(const IAlarmDetails&)> isOwnInterface;
    int kind;
};

template <class Details, class Interface>
DetailsCase TextCase(const char* what, int kind)
{
    return {what, [](const std::string& text) { return std::unique_ptr<IAlarmDetails>(new Details(text)); },
            [](const IAlarmDetails& details) { return dynamic_cast<const Interface*>(&details) != nullptr; }, kind};
}

template <class Details, class Interface, class... Args>
DetailsCase ValueCase(const char* what, int kind, Args... args)
{
    return {what, [=](const std::string& text) { return std::unique_ptr<IAlarmDetails>(new Details(text, args...)); },
            [](const IAlarmDetails& details) { return dynamic_cast<const Interface*>(&details) != nullptr; }, kind};
}

std::vector<DetailsCase> AllDetailsClasses()
{
    const float temperature = 38.5f;
    return {
        ValueCase<CScreenControllerAlarmDetails, IScreenControllerAlarmDetails>(
            "screen controller", 0, static_cast<IScreenControllerAlarmDetails::BoardType>(2), 7),
        ValueCase<CDeviceInfoAlarmDetails, IDeviceInfoAlarmDetails>("device information", 1, 3u, std::string("zone"),
                                                                    std::string("chan"), std::string("1130"), 1u, 2u,
                                                                    std::string("admin"), 9u),
        TextCase<CFaceSnapAlarmDetails, IFaceSnapAlarmDetails>("face snap", 2),
        TextCase<CVehicleDetectionAlarmDetails, IVehicleDetectionAlarmDetails>("vehicle detection", 3),
        TextCase<CMixedTrafficDetectionAlarmDetails, IMixedTrafficDetectionAlarmDetails>("mixed traffic", 4),
        TextCase<CVQDAlarmDetails, IVQDAlarmDetails>("video quality", 5),
        TextCase<CLampAlarmDetails, ILampAlarmDetails>("lamp", 6),
        TextCase<CStorageAlarmDetails, IStorageAlarmDetails>("storage", 8),
        TextCase<CBlackWhiteListAlarmDetails, IBlackWhiteAlarmDetails>("black/white list", 9),
        TextCase<CACSAlarmDetails, IACSDetails>("access control", 10),
        TextCase<CSmokeForeDetecionAlarmDetails, ISmokeFireDetecionAlarmDetails>("smoke and fire", 11),
        ValueCase<CTemperatureAlarmDetails, ITemperatureAlarmDetails>("temperature", 12, 1u, 2u, std::time_t{3},
                                                                      std::string("41.2")),
        TextCase<CTemperatureDiffAlarmDetails, ITemperatureDiffAlarmDetails>("temperature difference", 13),
        TextCase<CShipsDetectionAlarmDetails, IShipsDetectionAlarmDetails>("ships", 14),
        TextCase<CSkyletAlarmDetails, ISkyletAlarmDetails>("cloud service", 15),
        TextCase<CFaceSnapBlackWhiteListAlarmDetails, IFaceSnapBlackWhiteAlarmDetails>("face snap list", 16),
        TextCase<CHumanSnapAlarmDetails, IHumanSnapAlarmDetails>("human snap", 17),
        TextCase<CFerrantAlarmDetails, IFerrantDetails>("panel brand", 18),
        TextCase<CFaceContrastAlarmDetails, IFaceContrastAlarmDetails>("face contrast", 19),
        TextCase<CPanoramicLinkageAlarmDetails, IPanoramicLinkageAlarmDetails>("panoramic linkage", 20),
        TextCase<CPersonDensityDetails, IPersonDensityDetails>("person density", 21),
        TextCase<CStandUpAlarmDetails, IStandUpAlarmDetails>("stand up", 22),
        TextCase<CPeopleCountAlarmDetails, IPeopleCountAlarmDetails>("people count", 23),
        ValueCase<CFaceThermometryAlarmDetails, IFaceThermometryAlarmDetails>("face thermometry", 24, temperature,
                                                                              temperature),
        TextCase<CHighFrequencyAlarmDetails, IHighFrequencyAlarmDetails>("high frequency", 26),
    };
}

TEST(AlarmDetailsTest, KindAndTextOfEveryDetailsClass)
{
    std::set<int> kinds;
    for (const DetailsCase& c : AllDetailsClasses()) {
        SCOPED_TRACE(c.what);
        for (const std::string text : {"Disk 1 is abnormal.", ""}) {
            std::unique_ptr<IAlarmDetails> details = c.make(text);
            EXPECT_EQ(details->GetDetailsKind(), c.kind);
            EXPECT_EQ(details->GetDetails(), text);
            EXPECT_TRUE(c.isOwnInterface(*details));
        }
        EXPECT_TRUE(kinds.insert(c.kind).second) << "kind answered twice";
    }
    EXPECT_EQ(kinds.count(7), 0u);
    EXPECT_EQ(kinds.count(25), 0u);
}

TEST(AlarmDetailsTest, DeviceInfoDetailsAnswerEveryField)
{
    const CDeviceInfoAlarmDetails details("Zone Alarm", 5, "zone-guid", "channel-guid", "1130", 2, 1, "operator", 8);
    const IDeviceInfoAlarmDetails& read = details;
    EXPECT_EQ(read.GetDetails(), "Zone Alarm");
    EXPECT_EQ(read.GetRegionNo(), 5u);
    EXPECT_EQ(read.GetAbsRegionGUID(), "zone-guid");
    EXPECT_EQ(read.GetChannelGUID(), "channel-guid");
    EXPECT_EQ(read.GetCIDCode(), "1130");
    EXPECT_EQ(read.GetSubSysNo(), 2u);
    EXPECT_EQ(read.GetUserType(), 1u);
    EXPECT_EQ(read.GetUserName(), "operator");
    EXPECT_EQ(read.GetKeyUserNo(), 8u);
}

TEST(AlarmDetailsTest, DeviceInfoDetailsKeepNoneValues)
{
    const CDeviceInfoAlarmDetails details("", 0xFFFFFFFF, "", "", "", 0xFFFFFFFF, 0xFFFFFFFF, "", 0xFFFFFFFF);
    EXPECT_EQ(details.GetRegionNo(), 0xFFFFFFFFu);
    EXPECT_EQ(details.GetSubSysNo(), 0xFFFFFFFFu);
    EXPECT_EQ(details.GetUserType(), 0xFFFFFFFFu);
    EXPECT_EQ(details.GetKeyUserNo(), 0xFFFFFFFFu);
    EXPECT_TRUE(details.GetAbsRegionGUID().empty());
    EXPECT_TRUE(details.GetUserName().empty());
}

TEST(AlarmDetailsTest, TemperatureAndScreenControllerDetailsAnswerTheirValues)
{
    const CTemperatureAlarmDetails temperature("Temperature", 4, 6, 1700000000, "41.2");
    EXPECT_EQ(temperature.GetPreset(), 4u);
    EXPECT_EQ(temperature.GetRegionID(), 6u);
    EXPECT_EQ(temperature.GetTime(), 1700000000);
    EXPECT_EQ(temperature.GetCurThmp(), "41.2");

    const auto board = static_cast<IScreenControllerAlarmDetails::BoardType>(3);
    const CScreenControllerAlarmDetails screen("Board fault", board, -2);
    EXPECT_EQ(screen.GetBoardType(), board);
    EXPECT_EQ(screen.GetSubExceptionType(), -2);
}

}  // namespace alarm_details_test
}  // namespace corvane::test
