#include "CorvaPlayWindow/ui/PlayWindow/CameraAlarmTypes.h"

#include <algorithm>

namespace CorvaPlayWindow {

// The tables' own names, apart from those of the other files of the library.
namespace camera_alarm_types {

using corvane::Alarm::AlarmType;

constexpr CameraAlarmTypeRule OwnNamed(int type)
{
    return {AlarmType(type), CameraAlarmKey::OwnCamera, true};
}

constexpr CameraAlarmTypeRule OwnUnnamed(int type)
{
    return {AlarmType(type), CameraAlarmKey::OwnCamera, false};
}

constexpr CameraAlarmTypeRule LinkedNamed(int type)
{
    return {AlarmType(type), CameraAlarmKey::LinkedCamera, true};
}

constexpr CameraAlarmTypeRule Untracked(int type)
{
    return {AlarmType(type), CameraAlarmKey::Untracked, true};
}

// Every camera alarm type, in ascending order. Rule region entrance and
// exiting (100002, 100003) keep no state, so windows are never told of them.
// clang-format off
constexpr std::array<CameraAlarmTypeRule, 104> kCameraAlarmTypeRules = {{
    // basic video and input alarms: alarm input, video loss, motion, tampering, video-quality diagnosis
    LinkedNamed(0), OwnNamed(2), OwnNamed(3), OwnNamed(6), OwnUnnamed(18),
    // auxiliary alarms: PIR, wireless detector, help call
    OwnNamed(801), LinkedNamed(802), LinkedNamed(803),
    // device behaviour analysis: line crossing, intrusion, face detection, defocus, scene change, region
    // entrance and exiting, loitering, fast moving, parking, people gathering, unattended baggage, object removal
    OwnNamed(901), OwnNamed(904), OwnNamed(1001), OwnNamed(1101), OwnNamed(1102), OwnNamed(1103), OwnNamed(1104),
    OwnNamed(1105), OwnNamed(1106), OwnNamed(1107), OwnNamed(1108), OwnNamed(1109), OwnNamed(1110),
    // audio exceptions: input exception, sudden rise and fall of intensity
    OwnNamed(1201), OwnNamed(1202), OwnNamed(1203),
    // rule events
    OwnNamed(100001), Untracked(100002), Untracked(100003), OwnNamed(100004), OwnNamed(100005), OwnNamed(100006),
    OwnNamed(100007), OwnNamed(100008), OwnNamed(100009), OwnNamed(100010), OwnNamed(100011), OwnNamed(100012),
    OwnNamed(100013), OwnNamed(100014), OwnNamed(100015), OwnNamed(100016), OwnNamed(100017), OwnNamed(100018),
    OwnNamed(100020), OwnNamed(100021), OwnNamed(100022), OwnNamed(100023), OwnNamed(100024), OwnNamed(100025),
    OwnNamed(100029), OwnNamed(100030), OwnNamed(100031), OwnNamed(100032), OwnNamed(100033), OwnNamed(100034),
    OwnNamed(100035), OwnNamed(100036), OwnNamed(100037), OwnNamed(100038), OwnNamed(100039), OwnUnnamed(100040),
    OwnNamed(100041), OwnNamed(100042),
    // faces and persons
    OwnNamed(100101), OwnNamed(100102), OwnNamed(100103), OwnNamed(100104), OwnNamed(100106), OwnNamed(100107),
    OwnNamed(100108), OwnNamed(100109), OwnUnnamed(100110), OwnNamed(100111), OwnNamed(100112), OwnNamed(100113),
    // cash machines
    OwnNamed(100201), OwnNamed(100202), OwnNamed(100301), OwnNamed(100302), OwnNamed(100303),
    // road traffic
    OwnNamed(100401), OwnNamed(100402), OwnNamed(100403), OwnNamed(100404), OwnNamed(100405), OwnNamed(100406),
    OwnNamed(100407), OwnNamed(100409), OwnNamed(100410), OwnNamed(100411),
    // vehicles, lists and queues
    OwnNamed(100501), OwnNamed(100502), OwnUnnamed(100503), OwnUnnamed(100504), OwnUnnamed(100505),
    OwnUnnamed(100506), OwnNamed(100507), OwnNamed(100508), OwnNamed(100509),
    // other detectors: lamp, fire and smoke, vandal-proof housing, memory card
    OwnUnnamed(100700), OwnUnnamed(100801), OwnUnnamed(100802), OwnUnnamed(100803), OwnUnnamed(100901),
    OwnUnnamed(100902),
}};
// clang-format on

constexpr bool RulesAscend()
{
    for (std::size_t i = 1; i < kCameraAlarmTypeRules.size(); ++i) {
        if (kCameraAlarmTypeRules[i - 1].type >= kCameraAlarmTypeRules[i].type)
            return false;
    }
    return true;
}
static_assert(RulesAscend(), "the look-up searches the rules by halves");

constexpr AlarmType T(int type)
{
    return AlarmType(type);
}

// Basic and auxiliary alarms first, then audio, device analysis, rule events,
// and the rule line crossing and intrusion and the face types last.
constexpr std::array<AlarmType, kReportedCameraAlarmTypeCount> kReportedCameraAlarmTypes = {{
    T(3),      T(2),      T(6),      T(0),      T(801),    T(802),    T(803),    T(1201),   T(1202),   T(1203),
    T(1101),   T(1001),   T(901),    T(904),    T(1102),   T(100005), T(100006), T(100007), T(100008), T(100009),
    T(100010), T(100011), T(100012), T(100013), T(100014), T(100015), T(100016), T(100017), T(100018), T(100020),
    T(100021), T(100022), T(100023), T(100024), T(100041), T(100042), T(100025), T(100029), T(100030), T(100031),
    T(100032), T(100033), T(100034), T(100035), T(100036), T(100037), T(100038), T(100201), T(100202), T(100301),
    T(100302), T(100303), T(100401), T(100402), T(100403), T(100404), T(100405), T(100406), T(100407), T(100409),
    T(100410), T(100411), T(100001), T(100004), T(100101), T(100102), T(100104), T(100103),
}};

}  // namespace camera_alarm_types

const CameraAlarmTypeRule* FindCameraAlarmTypeRule(corvane::Alarm::AlarmType type)
{
    const auto& rules = camera_alarm_types::kCameraAlarmTypeRules;
    const auto found = std::lower_bound(
        rules.begin(), rules.end(), type,
        [](const CameraAlarmTypeRule& rule, corvane::Alarm::AlarmType wanted) { return rule.type < wanted; });
    return found != rules.end() && found->type == type ? &*found : nullptr;
}

const std::array<corvane::Alarm::AlarmType, kReportedCameraAlarmTypeCount>& ReportedCameraAlarmTypes()
{
    return camera_alarm_types::kReportedCameraAlarmTypes;
}

}  // namespace CorvaPlayWindow
